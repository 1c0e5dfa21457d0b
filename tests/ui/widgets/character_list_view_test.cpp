/*
 * Checks how members are picked in a grid: the order and numbering of picks, the limit, the
 * filters, the batch choice and the badges on the cards. A test fills the list with Add, then
 * calls Build, which hands that list to the grid, and then picks by id. Members must therefore be
 * added before Build.
 */
#include "ui/widgets/character_list_view.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

using MemberIds = std::vector<int>;

class MemberGridTest : public testing::Test {
 protected:
  // Members are numbered from 1, in the order added.
  MemberPayload& Add(int rarity = 1, int category = 1, Attribute attribute = Attribute::Spade) {
    auto member = std::make_shared<MemberInformation>();
    member->UserCharacterId = static_cast<int>(members.size()) + 1;
    member->MaxLevel = 10;
    member->Rarity = static_cast<Rarity>(rarity);
    member->CharacterCategoryId = category;
    member->Attribute = attribute;
    // The reference is to the shared payload, not to the list's slot, so it stays usable while
    // later calls grow the list.
    return *members.emplace_back(std::make_shared<MemberPayload>(MemberPayload{member}));
  }

  void Build(const std::string& condition) {
    // The condition is pasted into the tag as its attributes, so each test sets the grid's limits
    // and filters as layout text.
    grid = Layouts::Build(Format("<MemberGrid {0}/>", condition))->GetComponent<CharacterListView>();
    grid->Initialize();
    grid->CreateChildlen(members);
  }

  void Pick(const MemberIds& ids) {
    for (const int id : ids) grid->SetSelectItem(grid->GetItem(id));
  }

  // Gives the name of the card's badge, or an empty string when the member isn't picked.
  std::string BadgeOf(int id) {
    const auto badge = grid->GetItem(id)->SelectIcon();
    return badge ? badge->GetNode()->Name : "";
  }

  SharedList<MemberPayload> members;
  Ref<CharacterListView> grid;
};

TEST_F(MemberGridTest, NumbersCloseUpAndUnpickingTheBaseClearsEverything) {
  for (int i = 0; i < 5; ++i) Add();
  Build(R"(baseSelect="true" count="4")");
  Pick({3, 1, 5, 2, 4});
  // The base counts towards the limit of 4, so the fifth pick, member 4, is refused.
  EXPECT_EQ(grid->GetSelectUserCharacterIds(false), (MemberIds{3, 1, 5, 2}));

  grid->DeselectItem(grid->GetItem(5));
  EXPECT_EQ(BadgeOf(3), "BaseBadge");
  // The numbers start after the base: 1, 5 and 2 were Pick1 to Pick3, and with 5 gone member 2
  // moves up to Pick2.
  EXPECT_EQ(BadgeOf(2), "Pick2");
  EXPECT_EQ(BadgeOf(5), "");

  grid->DeselectItem(grid->GetItem(3));
  EXPECT_EQ(grid->SelectedCount(), 0);
  EXPECT_EQ(BadgeOf(1), "");
}

TEST_F(MemberGridTest, KeepsProtectedSupportAndTeamMembersOutOfAnyPick) {
  Add().MemberInformation->IsProtected = true;
  Add().Supported = true;
  Add().Organized = true;
  Add(3);
  Add(2);
  Build(R"(partyMember="false" protectedMember="false")");
  Pick({1, 2, 3});
  grid->BatchSelect();
  // Only 4 and 5 pass the filters, and the batch takes rarity 2 before rarity 3.
  EXPECT_EQ(grid->GetSelectUserCharacterIds(false), (MemberIds{5, 4}));
}

TEST_F(MemberGridTest, RecommendsMaterialsOfTheBaseAttributeFirstAndKeepsTheBaseAfterRemovingThem) {
  Add(1);
  Add(4);
  Add(5, 2, Attribute::Heart);
  Add(2, 2);
  Add(3, 2);
  Add(2);
  Build(R"(baseSelect="true" count="5")");
  Pick({1});
  grid->BatchSelect();
  // The base is a Spade of category 1. Members 5 and 4 are Spades of category 2, 3 is a Heart of
  // category 2, and 6 shares the base's category. With the base these four fill the count of 5, so
  // member 2 is left out.
  EXPECT_EQ(grid->GetSelectUserCharacterIds(true), (MemberIds{5, 4, 3, 6}));

  grid->RemoveSelectCharacters(true);
  EXPECT_EQ(grid->AllListCount(), 2);
  EXPECT_EQ(grid->GetSelectUserCharacterIds(false), MemberIds{1});
  EXPECT_EQ(BadgeOf(1), "BaseBadge");
}

// The number stands beside the label, and the pick's frame behind it.
TEST_F(MemberGridTest, APickedNewMemberShowsItsNewLabelWhole) {
  Add().MemberInformation->IsNew = true;
  Build(R"(count="4")");
  Pick({1});
  RunSeconds(0.1f);
  const Ref<Node> card = grid->GetItem(1)->GetNode();
  const Ref<Node> newLabel = card->Find("labelNew");
  const Ref<Node> number = card->Find("Pick1")->Find("Badge");
  ASSERT_TRUE(newLabel && number);
  ASSERT_TRUE(newLabel->IsActiveInHierarchy());
  // Only the number's own rectangle is compared, because the frame around it may overlap the
  // label.
  EXPECT_TRUE(newLabel->WorldRect().Intersection(number->WorldRect()).IsEmpty())
      << "NEW at " << newLabel->WorldRect().x << "+" << newLabel->WorldRect().width << ", number at "
      << number->WorldRect().x;
  EXPECT_LT(card->Find("Pick1")->SiblingIndex(), card->Find("memberLabel")->SiblingIndex());
}

}  // namespace
}  // namespace Vantle
