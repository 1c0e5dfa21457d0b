/*
 * Starts walks, attacks, status effects and gimmick breaks on the field's views and checks when
 * their completion handlers fire and what is left on the stage. Each test shows a battle drawn as
 * text rows, takes a view from a board, hooks its handlers, starts something and then runs time
 * forward. Handlers are hooked before the start because a view that cannot animate may complete
 * within the call itself. The times run are chosen around the clip lengths that FieldStage gives
 * its model, so the two must be changed together.
 */
#include <gmock/gmock.h>

#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/view/field/field_stage.h"
#include "core/anim/effect_animation_controller.h"
#include "engine/widgets/model.h"

namespace Vantle {
namespace {

using FieldPiecesTest = FieldStage;

TEST_F(FieldPiecesTest, AWalkReportsEveryCellAndKeepsItsFacingOnTheLastStep) {
  Show({"sssPsss"});
  const auto player = characters->GetPlayerCharacter();
  Cells visited;
  int completions = 0;
  // The handler ignores the index it is given and reads the view's own cell, so the check also
  // demands that the position is already updated when the handler runs.
  player->OnPathMoveChangeIndex = [&](int) { visited.push_back(player->GetPuzzleBoardPosition()); };
  player->OnMoveCompleteHandler = [&] { ++completions; };
  // The first cell is the one the player stands on, P being the fourth letter of the first row,
  // and it is reported like the others.
  const Cells path{{4, 1}, {5, 2}, {4, 2}, {3, 2}};
  player->Move(path);
  RunSeconds(0.8f);
  EXPECT_EQ(visited, path);
  // The last step goes from (4, 2) to (3, 2), hence Left; stopping must not turn the player back.
  EXPECT_EQ(player->Direction(), FieldDirection::Left);
  EXPECT_TRUE(player->IsInAnimation("Idle"));

  // A path that holds just the cell underfoot has no step to walk, yet it must complete, here
  // within two frames. The count of 2 is one for the walk and one for this.
  player->Move(Cells{{3, 2}});
  RunFrames(2);
  EXPECT_EQ(completions, 2);
}

TEST_F(FieldPiecesTest, EachAttackOfAChainCompletesOnceAndTakesItsWholeTime) {
  Show({"sssPsss"});
  const auto player = characters->GetPlayerCharacter();
  int completions = 0;
  // The handler needs a name, and a declared type instead of auto, because its body assigns it
  // again before starting the next attack.
  Handler<> attackAgain = [&] {
    ++completions;
    player->OnAttackCompleteHandler = attackAgain;
    player->PlayAttackAnimation();
  };
  player->OnAttackCompleteHandler = attackAgain;
  player->PlayAttackAnimation();
  RunSeconds(1.1f);
  // The Attack clip lasts 0.4 s, so attacks end at about 0.4 and 0.8 s and the third would end at
  // 1.2 s, after the 1.1 s that are run. A doubled or early completion would raise the count.
  EXPECT_EQ(completions, 2);
}

TEST_F(FieldPiecesTest, ADyingOrDeadEnemyStillCompletesWhatItIsAskedToShow) {
  Show({"EssPsss"});
  const auto enemy = characters->GetEnemyCharacter(1);
  std::string heard;
  enemy->OnDamageCompleteHandler = [&] { heard += "damage "; };
  enemy->OnDieCompleteHandler = [&] { heard += "die "; };
  enemy->OnPoisonEffectCompleteHandler = [&](auto) { heard += "poison "; };
  enemy->PlayDieAnimation();
  enemy->PlayDamageAnimation();
  enemy->PlayPoisonEffect();
  // The enemy is already dying, so the damage completes inside the call, while the death and the
  // poison still need time.
  EXPECT_EQ(heard, "damage ");
  RunSeconds(2);
  EXPECT_FALSE(enemy->IsActive());
  // The enemy is inactive by now, and no frame runs before the check, so this second poison has to
  // complete at once.
  enemy->PlayPoisonEffect();
  EXPECT_EQ(heard, "damage die poison poison ");
}

TEST_F(FieldPiecesTest, EveryStatusEffectCanBePlayedAgain) {
  using Type = FieldInGameCharacterBase::StatusEffectType;
  Show({"sssPsss"});
  const auto player = characters->GetPlayerCharacter();
  for (int index = 0; index < static_cast<int>(Type::Max); ++index) {
    int completions = 0;
    // The lambda holds a reference to a counter that lives for one turn of the outer loop, which
    // is why the handler is cleared at the end of that turn.
    player->StatusEffectCompleteHandler(Type{index}) = [&](auto) { ++completions; };
    for (int round = 0; round < 2; ++round) {
      player->PlayStatusEffect(Type{index});
      RunSeconds(0.3f);
      // At 0.3 s the effect is still playing, so the count equals the rounds already finished: 0
      // in the first, 1 in the second. By 0.9 s it has completed.
      EXPECT_EQ(completions, round) << index;
      RunSeconds(0.6f);
    }
    EXPECT_EQ(completions, 2) << index;
    player->StatusEffectCompleteHandler(Type{index}).Clear();
  }
}

// The battle's views play few status effects: each copy is made when first played, and stands where it would had all
// been made at once.
TEST_F(FieldPiecesTest, AStatusEffectIsCopiedWhenItIsFirstPlayed) {
  using Type = FieldInGameCharacterBase::StatusEffectType;
  Show({"sssPsss"});
  const auto player = characters->GetPlayerCharacter();
  const auto copies = [&] {
    std::vector<std::string> names;
    for (const auto& effect : player->GetNode()->GetComponentsInChildren<EffectAnimationController>()) {
      // The suffix picks out the copied status effects from whatever other effect controllers hang
      // below the character.
      if (effect->GetNode()->Name.ends_with("Effect(Clone)")) names.push_back(effect->GetNode()->Name);
    }
    return names;
  };
  EXPECT_THAT(copies(), testing::IsEmpty());
  player->PlayStatusEffect(Type::Buff);
  player->PlayStatusEffect(Type::Poison);
  player->PlayStatusEffect(Type::Buff);
  // Buff was played first and twice, yet it is listed once and after Poison: a replay reuses the
  // copy, and the order is that of the node tree, not of playing.
  EXPECT_THAT(copies(), testing::ElementsAre("PoisonEffect(Clone)", "BuffEffect(Clone)"));
}

TEST_F(FieldPiecesTest, AViewWithoutItsModelStillCompletes) {
  const CurrentBattle battle = Show({"sssPsss"});
  // The stage registers a character model under "0" alone, so 77 cannot be found.
  battle.Player->AssetBundleId = 77;
  // The expectation has to stand before SetPlayerCharacter, the call that looks for the model.
  ExpectLoggedError("Not Found Model:77");
  characters->SetPlayerCharacter(battle.Player);
  const auto player = characters->GetPlayerCharacter();
  int completions = 0;
  player->OnSkill1CompleteHandler = player->OnMoveCompleteHandler = [&] { ++completions; };
  player->PlaySkill1Animation();
  player->PlayUseCBall(true);
  player->Move(PuzzleBoardPoint(3, 1));
  RunSeconds(0.3f);
  // One completion comes from the skill and one from the move; PlayUseCBall has no handler here
  // and merely must not disturb them.
  EXPECT_EQ(completions, 2);
}

TEST_F(FieldPiecesTest, TheCBallOutlineGrowsAndShrinks) {
  Show({"sssPsss"});
  const auto player = characters->GetPlayerCharacter();
  const auto model = player->GetNode()->GetComponentInChildren<Model>();
  player->PlayUseCBall(true);
  RunSeconds(0.3f);
  // The tolerance leaves room for the frame on which the growing outline is sampled.
  EXPECT_NEAR(model->OutlineWidth, 1.4f, 0.2f);
  RunSeconds(1);
  player->PlayEndCBall(true);
  RunSeconds(0.4f);
  EXPECT_TRUE(player->IsPlayingEndCBallEffect());
  RunSeconds(0.2f);
  EXPECT_FALSE(player->IsPlayingEndCBallEffect());
  // The end effect is still running at 0.4 s and over by 0.6 s. The width is compared without
  // tolerance, so it must land on zero exactly.
  EXPECT_EQ(model->OutlineWidth, 0);
}

TEST_F(FieldPiecesTest, AGimmickSetOnAFreedSquareOutlivesTheBreakOfTheLastOne) {
  const GimmickList gimmicks = Show({"bbbPsss"}).Field->BuildingGimmicks;
  const auto board = Find<GimmickBoardView>();
  board->Initialize();
  // The third gimmick is held back, to be added once a square has been freed.
  board->SetGimmicks({gimmicks[0], gimmicks[1]});
  const auto broken = board->GetGimmick(gimmicks[0]);
  const auto spent = board->GetGimmick(gimmicks[1]);
  int completions = 0;
  broken->OnDisappearanceCompleteHnadler = spent->OnLaunchCompleteHnadler = [&](auto) { ++completions; };
  broken->Disappearance();
  spent->Launch(true);
  // The removal comes while the break is still playing. It gives the view back, and the next line
  // hands that same view to the third gimmick.
  board->RemoveGimmick(gimmicks[0]);
  board->AddGimmicks({gimmicks[2]});
  RunSeconds(0.5f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(board->GetGimmick(gimmicks[2]), broken);
  // The end of the old break must still be reported, but it must not switch off the view, which
  // now shows another gimmick. The launched one has no new owner and does go inactive.
  EXPECT_TRUE(broken->IsActive());
  EXPECT_FALSE(spent->IsActive());
}

}  // namespace
}  // namespace Vantle
