// The battle's field, display and effects on the stage, showing a wave with two enemies and a gimmick.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "assets/support/asset_fixtures.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"
#include "engine/input/hit_test.h"
#include "engine/layout/layouts.h"
#include "engine/layout/template.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {

// Tests set Count() as the completion handler of an effect, start it and call SecondsToComplete.
// The root and the counter belong to the fixture, so each test begins with a newly built scene and
// a count of zero.
class EffectStage : public testing::Test {
 protected:
  static constexpr const char* Scene = R"xml(
    <group component="RecordingScreen InGameResourceContainer" style="status-icons">
      <group bind="RecordingScreen:content">
        <include file="battle/field/field.xml"/>
        <include file="battle/field/input.xml"/>
        <include file="battle/hud/hud.xml"/>
        <include file="battle/effects/overlays.xml"/>
      </group>
      <group component="PayloadRendererContainer"><include file="battle/field/renderers.xml"/></group>
    </group>)xml";

  void SetUp() override {
    for (const char* missingModel : {"Not Found Model:", "Not Found Gimmick "}) AllowLoggedError(missingModel);
    // Tests pick these enemies with front() and back() of the list, so their number and order
    // matter.
    sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {3, 7}).Enemy(Sortie::Giant, {5, 1}).Gimmick(Sortie::Tower, {1, 1});
    start = sortie.Start();
    root = Layouts::Build(Scene);
    root->AddComponent<TestSessionHolder>();
    Find<Field>()->Initialize();
    Find<HitpointGauges>()->Initilaize();
    Find<InGameFooter>()->Initialize();
    Find<BlockInputBoard>()->Initialize();
    Find<InGameStartPayloadRenderer>()->Render(start);
  }

  template <class T>
  Ref<T> Find() const {
    return root->GetComponentInChildren<T>();
  }

  // The whole text must match: "3" does not find "3COMBO".
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& visible) { return visible.Text == text; });
  }

  Handler<> Count() {
    return [this] { ++completions; };
  }

  // Lets time pass until something that was given Count() reports, and expects no second report to follow.
  float SecondsToComplete() {
    // Stays 0 if the report came before any frame ran. The limit of 200 frames makes an effect
    // that never reports fail the check below instead of hanging the test.
    int frames = 0;
    for (; completions == 0 && frames < 200; ++frames) RunFrames();
    // These two long steps give a second report the chance to arrive, which would raise the count
    // to 2. The scene has moved on by them when the method returns.
    Stage::Step(1);
    Stage::Step(1);
    // Taking the count and clearing it in one go lets the next measurement start from zero, even
    // after a failed check.
    EXPECT_EQ(std::exchange(completions, 0), 1);
    // A report during the 30th pass gives 30 * TestFrameSeconds; the two long steps are not
    // included.
    return static_cast<float>(frames) * TestFrameSeconds;
  }

  Sortie sortie;
  std::shared_ptr<InGameStartPayload> start;
  Ref<Node> root;
  int completions = 0;
};

}  // namespace Vantle
