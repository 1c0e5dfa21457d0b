/*
 * Plays the battle's announcements on the shared stage and checks how long each takes to report
 * completion and which texts are on screen before and after. Play hooks the fixture's counter to
 * an effect, starts it and measures the time until the report; effects whose handlers or timing
 * need closer control are driven by hand instead. SecondsToComplete sets the counter back to zero,
 * so several effects can be measured one after another within one test.
 */
#include "battle/view/effects/charge_skill_effect.h"
#include "battle/view/effects/cut_in_effects.h"
#include "battle/view/effects/effect_stage.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/skill_combo_count_effect.h"
#include "battle/view/effects/telop_effects.h"
#include "battle/view/effects/wave_change_effect.h"

namespace Vantle {
namespace {

class Announcements : public EffectStage {
 protected:
  // The handler is hooked up before the effect starts, because an effect that cannot play reports
  // from within its own Play. Hooked up later, that report would be lost.
  template <class Effect, class... Arguments>
  float Play(const Arguments&... arguments) {
    Find<Effect>()->OnCompleteHandler = Count();
    Find<Effect>()->Play(arguments...);
    return SecondsToComplete();
  }
};

TEST_F(Announcements, EveryTelopAndCutInPlaysAndReportsOnce) {
  ExpectLoggedError("character_model null");
  // A braced list is evaluated from left to right, so each effect has finished before the next one
  // starts. The loop below merely reads the measured times.
  for (const float seconds : {Play<MissionStartEffect>(), Play<MissionCompleteEffect>(), Play<MissionFailedEffect>(),
                              Play<EmergencyWaveEffect>(), Play<ContinueBonusEffect>(), Play<CooperationAttackEffect>(),
                              Play<SkillCharacterCutInStageEffect>(1, 0), Play<SkillEquipmentCutInStageEffect>(1),
                              Play<ChargeSkillCharacterCutInStageEffect>(-1, 100.0f)}) {
    // An effect that was skipped would give 0 here, so the bound tells a played animation from an
    // immediate report.
    EXPECT_GT(seconds, 0.5f);
  }
  // Shows compares whole texts, so each entry has to be the complete text of a label.
  for (const char* text : {"MISSION", "WARNING", "BONUS", "連携攻撃", "ACTIVE"}) EXPECT_FALSE(Shows(text)) << text;
  Play<GameOverEffect>();
  EXPECT_TRUE(Shows("GAME OVER"));
}

TEST_F(Announcements, WhatCannotPlayCompletesAtOnce) {
  ExpectLoggedError("Not Found Telop:");
  const auto withoutTemplate = root->AddComponent<InGameTelopEffectBase>();
  withoutTemplate->OnCompleteHandler = Count();
  withoutTemplate->Play();
  EXPECT_EQ(SecondsToComplete(), 0);

  // Effects under an inactive root must still report, or whatever waits for their handler would
  // never go on.
  root->SetActive(false);
  EXPECT_EQ(Play<MissionStartEffect>(), 0);
  EXPECT_EQ(Play<WaveChangeEffect>(2, 3), 0);
}

TEST_F(Announcements, TheWipeCountsOnWhileTheScreenIsCovered) {
  const auto wipe = Find<WaveChangeEffect>();
  bool showedOldWave = false;
  // Called in the middle of the wipe: although Play was given wave 5, the label still reads the
  // wave before it, 5 - 1 = 4.
  wipe->OnWipeOutHandler = [&] { showedOldWave = Shows("4/7"); };
  wipe->OnCompleteHandler = Count();
  wipe->Play(5, 7);
  RunSeconds(1);
  EXPECT_TRUE(showedOldWave);
  EXPECT_TRUE(Shows("5/7"));
  EXPECT_GT(SecondsToComplete(), 0);
  EXPECT_FALSE(Shows("5/7"));
}

TEST_F(Announcements, PassiveSkillsFollowEachOtherAsFarAsTheLinesGo) {
  using Effect = EquipmentPassiveSkillInformationEffect;
  const auto skills = [](int count) {
    // The list repeats one shared pointer, which is enough because the test depends on the number
    // of entries alone.
    return std::vector(count, std::make_shared<EquipmentPassiveSkillInformation>());
  };
  const int lines = Find<Effect>()->GetNode()->ChildCount();
  Find<Effect>()->Initilaize();
  EXPECT_EQ(Play<Effect>(skills(0)), 0);
  const float one = Play<Effect>(skills(1));
  // Each further skill starts half a second after the one before, so three take 2 * 0.5 = 1 second
  // longer than one.
  EXPECT_NEAR(Play<Effect>(skills(3)), one + 1, 0.05f);
  // Skills beyond the number of lines add no time: with 4 lines, 9 skills would take one + 0.5 * 3
  // seconds.
  EXPECT_NEAR(Play<Effect>(skills(lines + 5)), one + 0.5f * static_cast<float>(lines - 1), 0.05f);
}

TEST_F(Announcements, TheComboCounterOpensChangesAndCloses) {
  const auto counter = Find<SkillComboCountEffect>();
  counter->Play(3);
  RunSeconds(0.5f);
  counter->Play(12);
  // The new count does not replace the old text at once, but in the course of the change
  // animation.
  EXPECT_TRUE(Shows("3COMBO"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Shows("12COMBO"));

  // Opened again while it is closing, it stays.
  counter->Close();
  counter->Play(1);
  RunSeconds(1);
  EXPECT_TRUE(Shows("1COMBO"));
  counter->Play(0);
  counter->Close();
  RunSeconds(1);
  EXPECT_FALSE(Shows("1COMBO"));
}

TEST_F(Announcements, ChargeRingsSpreadAtAnEvenPaceAndLeaveNothing) {
  const Ref<Node> board = Find<CharacterBoardView>()->GetNode();
  const int childrenBefore = board->ChildCount();
  const PuzzleBoardPoint center{4, 5};
  const std::vector<PuzzleBoardPoint> points{{4, 5}, {5, 6}, {4, 2}};
  EXPECT_NEAR(Play<ChargeSkillEffect>(center, "", ResourceType::RadialEffect, points), 1.5f, 0.1f);
  EXPECT_NEAR(Play<ChargeSkillEffect>(center, "", ResourceType::PlayerCenterEffect, points), 1, 0.05f);
  EXPECT_EQ(Play<ChargeSkillEffect>(center, "", ResourceType::None, points), 0);
  // Compared after the last report, so nodes that the rings put on the board must be gone by then.
  EXPECT_EQ(board->ChildCount(), childrenBefore);
}

}  // namespace
}  // namespace Vantle
