/*
 * Checks the mandate page from its rows up to the reward popup, using the real scene with its
 * server request switched off. Mandates built in the tests go straight to the list, the result
 * renderer or the popup, and the checks read the labels and active flags that follow. The renderer
 * tests share one payload across calls, since each collected reward changes the count and the
 * balloon's words for the next. The popup is a single instance that is opened again and again, so
 * what one call leaves in it can be seen by the next.
 */
#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "base/format.h"
#include "core/texts/mandates.h"
#include "domain/support/domain_fixtures.h"
#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "outgame/mandate/mandate_list_view.h"
#include "outgame/mandate/mandate_renderers.h"
#include "outgame/mandate/mandate_reward_receive_popup.h"
#include "outgame/mandate/mandate_screen.h"
#include "ui/framework/ui_icon_base.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

// Progress holds the goal first and then the amount done, so {3, 1} is shown as 1/3. It is the
// same for every status, which means that the status alone decides what a row offers. Rewards are
// numbered from 1 with counts of 10, 20 and so on.
std::shared_ptr<MandateInformation> Mandate(int id, MandateStatus status, int rewards) {
  auto mandate = Share(MandateInformation{.Id = id, .Name = "order", .Status = status, .Progress = {3, 1}});
  for (int i = 1; i <= rewards; ++i) {
    mandate->RewaordItems.push_back(
        Share(MandateRewardInformation{.ItemId = i, .CategoryId = 2, .Count = i * 10, .Name = "reward " + ToText(i)}));
  }
  return mandate;
}

class MandatePage : public testing::Test {
 protected:
  MandatePage() {
    PlaceMainScene();
    // Items 1 to 3 share one bundle that is already in the cache, so the reward icons find their
    // picture without a download.
    AddCachedBundle(1, {{"sprite/file1.svg", SquareSvg(10)}});
    for (int id = 1; id <= 3; ++id) MasterItemRepository().Add(MasterItemDto{.id = id, .assetbundleId = 1});
    root = Scenes::LoadNow("MandateScene");
    list = root->Find("RegularList")->GetComponent<MandateListView>();
    root->GetComponent<MandateScene>()->SetEnabled(false);  // Or it would ask the server.
    // Called by hand because the disabled scene does not set up its list. The handler then records
    // the ids of collected mandates in place of a request.
    list->Initialize();
    list->OnReceveHandler = [this](const std::shared_ptr<MandateInformation>& mandate) {
      collected.push_back(mandate->Id);
    };
  }

  // The index is the list's own order, which can differ from the order on screen, as the insertion
  // test shows.
  Ref<MandateListViewItem> Row(int index) const { return list->GetChildAt(index)->GetComponent<MandateListViewItem>(); }
  bool Shows(int index, std::string_view name) const { return Row(index)->GetNode()->Find(name)->IsActive(); }
  std::string PopupText(std::string_view name) const {
    return MandateRewardReceivePopup::GetInstance()->GetNode()->Find(name)->GetComponent<Label>()->Text;
  }

  Ref<Node> root;
  Ref<MandateListView> list;
  std::vector<int> collected;
};

// The mark for several rewards starts at three: the row with two lacks it, the row with three has
// it. A mandate without rewards shows no icon at all.
TEST_F(MandatePage, MarksSeveralRewardsFromThreeAndOnlyCompletedOnesCollect) {
  list->Render({Mandate(1, MandateStatus::New, 2), Mandate(2, MandateStatus::Completed, 3),
                Mandate(3, MandateStatus::InProgress, 0), Mandate(4, MandateStatus::Received, 1)});
  RunFrames();
  EXPECT_FALSE(Shows(0, "itemMultiple"));
  EXPECT_TRUE(Shows(1, "itemMultiple"));
  EXPECT_TRUE(Shows(0, "newLabel"));
  EXPECT_TRUE(Shows(1, "clearLabel"));
  EXPECT_FALSE(Shows(2, "hintLabel"));
  EXPECT_FALSE(Shows(2, "itemIcon"));
  EXPECT_EQ(Row(0)->GetNode()->Find("progress")->GetComponent<Label>()->Text, "進行度 1/3");

  // Taps all four rows, and only the completed mandate, id 2, reports itself.
  for (int index = 0; index < 4; ++index) Row(index)->OnItemIconClick();
  EXPECT_EQ(collected, std::vector{2});
  // The icon covers part of the row and answers a tap as the row does.
  Row(1)->GetNode()->Find("itemIcon")->GetComponent<UIIconBase>()->OnClickHandler();
  EXPECT_EQ(collected, (std::vector{2, 2}));

  // Removing the received mandate 4 leaves three rows. The one inserted at position 0 is last in
  // the list's own order, at index 3, yet comes first among its siblings and so is drawn at the
  // top.
  list->RemoveReceivedItem();
  EXPECT_EQ(list->ListCount(), 3);
  list->Insert(Mandate(5, MandateStatus::InProgress, 1), 0);
  EXPECT_EQ(list->GetChildAt(3)->GetNode()->SiblingIndex(), 0);
}

// The badge counts the rewards still to collect: a follow-up that arrives completed keeps it up.
TEST_F(MandatePage, CollectingLowersTheBadgeUnlessTheNextMandateIsAlreadyCompleted) {
  const auto renderer = root->GetComponentInChildren<ReceiveMandateRewardResultPayloadRenderer>();
  const auto badge = root->Find("RegularBadge");
  const auto player = Share(Player{});
  MandateListPayload payload{.RegularAchievementCount = 1};
  root->GetComponentInChildren<MandateListPayloadRenderer>()->SetBadge(MandateCategory::Regular, 1);

  // Collecting takes one off and a follow-up that is already completed adds one: 1 - 1 + 1 = 1. In
  // the second call the follow-up is still in progress, so 1 - 1 = 0 and the badge goes down.
  renderer->Render({Mandate(1, MandateStatus::Received, 1), player, Mandate(2, MandateStatus::Completed, 1)}, payload);
  EXPECT_EQ(payload.RegularAchievementCount, 1);
  EXPECT_TRUE(badge->IsActive());

  renderer->Render({Mandate(2, MandateStatus::Received, 1), player, Mandate(3, MandateStatus::InProgress, 1)}, payload);
  EXPECT_EQ(payload.RegularAchievementCount, 0);
  EXPECT_FALSE(badge->IsActive());
}

// The guide speaks of rewards to collect only while one is left: collecting the last turns the words to what is left.
TEST_F(MandatePage, CollectingTheLastRewardChangesTheGuidesWords) {
  const auto renderer = root->GetComponentInChildren<ReceiveMandateRewardResultPayloadRenderer>();
  const auto balloon = root->Find("Balloon")->GetComponentInChildren<Label>();
  const auto player = Share(Player{});
  const auto first = Mandate(1, MandateStatus::Completed, 1), second = Mandate(2, MandateStatus::Completed, 1);
  for (const auto& mandate : {first, second, Mandate(3, MandateStatus::InProgress, 1)})
    MandateInformationRepository().Set(mandate);
  MandateListPayload payload{.RegularAchievementCount = 2};
  root->GetComponentInChildren<MandateListPayloadRenderer>()->Render(
      {.BalloonMessage = GameString::MandateBalloonMessageReceivableReward});

  // After the first is collected, the second is still completed and the words stay. Once that is
  // received too, only mandate 3 in progress is left, and both the balloon and the payload change.
  first->Status = MandateStatus::Received;
  renderer->Render({first, player, nullptr}, payload);
  EXPECT_EQ(balloon->Text, GameString::MandateBalloonMessageReceivableReward);
  second->Status = MandateStatus::Received;
  renderer->Render({second, player, nullptr}, payload);
  EXPECT_EQ(balloon->Text, GameString::MandateBalloonMessageNotAchievedAndNotReceivableReward);
  EXPECT_EQ(payload.BalloonMessage, balloon->Text);
}

// All three mandates are received, so the mode passed to Open picks the message, not the status.
// With more than one reward the first name gets a suffix, and of the four slots only as many as
// there are rewards stay active.
TEST_F(MandatePage, ThePopupNamesTheFirstRewardAndHidesTheSpareSlots) {
  MandateRewardReceivePopup::Open(*Mandate(1, MandateStatus::Received, 2), MandateRewardReceivePopup::ViewOnly);
  RunFrames();
  EXPECT_EQ(PopupText("message"), "報酬は受け取り済みです");
  EXPECT_EQ(PopupText("itemName"), "reward 1  など");
  const auto popup = MandateRewardReceivePopup::GetInstance()->GetNode();
  const auto slots = popup->GetComponentsInChildren<MandateRewardItemIcon>();
  ASSERT_EQ(slots.size(), 4U);
  EXPECT_TRUE(slots[1]->GetNode()->IsActive());
  EXPECT_FALSE(slots[2]->GetNode()->IsActive());

  MandateRewardReceivePopup::Open(*Mandate(2, MandateStatus::Received, 1), MandateRewardReceivePopup::Received);
  EXPECT_EQ(PopupText("message"), "達成報酬を受け取りました");
  EXPECT_EQ(PopupText("itemName"), "reward 1");
  // A mandate without rewards has no name to show, so the label keeps the one from the call
  // before.
  MandateRewardReceivePopup::Open(*Mandate(3, MandateStatus::Received, 0), MandateRewardReceivePopup::Received);
  EXPECT_EQ(PopupText("itemName"), "reward 1");
}

}  // namespace
}  // namespace Vantle
