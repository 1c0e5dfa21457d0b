/*
 * Checks two parts of the detail pages for state left over from an earlier call, by using the same
 * panel twice and reading what it ends up showing.
 */
#include "outgame/member/detail_parts.h"

#include <gtest/gtest.h>

#include "domain/skill/skill_information.h"
#include "engine/layout/layouts.h"
#include "engine/scene/canvas_group.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

TEST(DetailPartsTest, ShowingAPanelStopsItsRunningHide) {
  const auto node =
      Layouts::Build(R"(<group bind="canvasGroup" component="PlayerDetailTabAndContent" HidePoxitionX="-410"/>)");
  const auto panel = node->GetComponent<SlidingDetailPanel>();
  panel->Hide();
  RunSeconds(0.1f);
  // The hide is still running after 0.1 seconds. Unless it is stopped, it would go on changing the
  // panel during the second that follows.
  panel->Show(false);
  RunSeconds(1);
  EXPECT_TRUE(node->IsActive());
  EXPECT_EQ(node->AnchoredPosition.x, 0);
  EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha, 1);
}

TEST(DetailPartsTest, ASubjectWithoutChargeSkillsDoesNotShowThoseOfTheLast) {
  const auto build = [] {
    return Layouts::Build(R"(<ChargeSkillTabContent component="PlayerChargeSkillContent"/>)")
        ->GetComponent<ChargeSkillTabContent>();
  };
  const auto first = build();
  const auto second = build();
  const auto name = first->GetNode()->Find("skillName")->GetComponent<Label>();
  std::vector skills{std::make_shared<PlayerChargeSkillInformation>()};
  skills[0]->SkillName = "一閃";
  ShowChargeSkills(skills, *first, *second);
  EXPECT_EQ(name->Text, "一閃");

  // With no skills there is nothing to write over the old name, so it has to be cleared
  // explicitly.
  skills.clear();
  ShowChargeSkills(skills, *first, *second);
  EXPECT_EQ(name->Text, "");
}

}  // namespace
}  // namespace Vantle
