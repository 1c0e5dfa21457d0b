/*
 * Fills a team frame once with a single member among empty slots and reads the result back from
 * the labels by node path. It covers the team's totals, the texts of the filled slot and the
 * hiding of the values in an empty one.
 */
#include "outgame/organization/organization_team_frame.h"

#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

// The path has to lead to a node with a Label, since neither lookup is checked.
std::string TextOf(const Ref<Node>& root, std::string_view path) {
  return root->Find(path)->GetComponent<Label>()->Text;
}

TEST(OrganizationTeamFrameTest, TotalsIncludeTheProtagonistAndEmptySlotsShowNothing) {
  const auto node = Layouts::Build("<OrganizationTeamFrame/>");
  const auto frame = node->GetComponent<OrganizationTeamFrame>();
  frame->Initialize();
  std::vector<int> tapped;
  frame->OnSelectCharacterHandler = [&tapped](int slot) { tapped.push_back(slot); };

  auto member = Share(MemberInformation{.UserCharacterId = 5, .Level = 3, .MaxLevel = 3, .Luck = 12});
  member->Hitpoint = 400;
  member->Defence = 17;
  // The member is second in the list, so its values belong under Member2, and Member1 is an empty
  // slot.
  OrganizationPayload team{.OrganizationInformation = Share(OrganizationInformation{.SetNumber = 3}),
                           .Hitpoint = 400,
                           .Luck = 12,
                           .MemberInformations = {nullptr, member, nullptr, nullptr}};
  frame->SetParameter(team, OrganizationPlayerPayload{.PlayerHitpoint = 250});

  EXPECT_EQ(TextOf(node, "teamName"), "チーム3");
  // The member's 400 and the player's 250.
  EXPECT_EQ(TextOf(node, "teamTotalHitpoint"), "650");
  EXPECT_EQ(TextOf(node, "LabelteamRankCorrectionLuck"), "");
  EXPECT_EQ(TextOf(node, "Member2/defence"), "17");
  // Level 3 equals the member's MaxLevel, so the label names the maximum instead of the number.
  EXPECT_EQ(TextOf(node, "Member2/level"), "Lv.MAX");
  EXPECT_EQ(TextOf(node, "Member1/hitpoint"), "");
  EXPECT_FALSE(node->Find("Member1/level")->IsActive());
  EXPECT_FALSE(node->Find("Member1/hitpoint")->IsActiveInHierarchy()) << "an empty slot names no values";
  EXPECT_TRUE(node->Find("Member2/hitpoint")->IsActiveInHierarchy());
  EXPECT_EQ(node->Find("Member2")->GetComponent<OrganizationTeamMemberFrame>()->UserCharacterId(), 5);
}

}  // namespace
}  // namespace Vantle
