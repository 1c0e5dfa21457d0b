// The player's walk, and what is met on the way: an NPC to lead, floor gimmicks and items.
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/actions/character_records.h"
#include "battle/rules/actions/player_route_records.h"
#include "battle/view/effects/effect_playback.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/gimmick_act_payload_renderer.h"
#include "battle/view/renderers/shown_character.h"
#include "core/anim/effect_animation_controller.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

using WalkedCells = std::vector<PuzzleBoardPoint>;

// The index comes from the figure's move and counts along the path. A negative one turns into a
// huge size_t and fails the same range check as one past the end. On a path of three cells, index
// 1 vanishes the second cell and moves the disconnection on towards the third; index 2 has no next
// cell, so it only vanishes its block and plays the sound.
void ConsumeBlock(const WalkedCells& path, std::size_t index) {
  if (index >= path.size()) return;
  Views().blockBoard->VanishBlock(path[index].X, path[index].Y);
  if (index + 1 < path.size()) Views().blockBoard->MoveDisConnection(path[index + 1], path[index]);
  InGameSound::PlaySe(InGameSound::SE_BLOCK_DELETE);
}

// Both handlers are set before Move, so that no step or arrival can come before anyone listens.
// The path is captured by value because the steps are reported later, when the caller's reference
// may no longer hold.
void WalkOverBlocks(const WalkedCells& path, const Handler<>& then) {
  const Ref<FieldPlayerCharacter> player = Views().characterBoard->GetPlayerCharacter();
  player->OnPathMoveChangeIndex = [path](int index) { ConsumeBlock(path, static_cast<std::size_t>(index)); };
  OnNext(player->OnMoveCompleteHandler, [player, then] {
    // Dropping the step handler keeps a later move of the same figure from consuming this path's
    // blocks again.
    player->OnPathMoveChangeIndex.Clear();
    then();
  });
  player->Move(path);
}

void TakeItem(const FieldItemPtr& item) {
  // An item with no square on the board is passed over, and the caller goes on as usual.
  if (const auto square = Views().fieldItemBoard->GetFieldItem(item)) square->Launch();
}

}  // namespace

class CharacterMoveRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return CharacterMove::RecordName; }

  void Render(const ActionPtr& action) override {
    WalkOverBlocks(static_cast<const CharacterMove&>(*action).Path, Completion());
  }
};

class PlayerCharacterMoveRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterMove::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& move = static_cast<const PlayerCharacterMove&>(*action);
    // Two walkers share one countdown, so the action ends when the later of them arrives; alone,
    // the player needs a count of 1. An NPC with an empty path or no figure still counts, because
    // its Walk calls the continuation at once.
    const Handler<> onArrival = Countdown(move.NonPlayerCharacter ? 2 : 1, Completion());
    WalkOverBlocks(move.Path, onArrival);
    if (move.NonPlayerCharacter) ShownCharacter(move.NonPlayerCharacter).Walk(move.NpcPath, onArrival);
  }
};

class PlayerCharacterRescueRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterRescue::RecordName; }

  // Nothing is drawn for this record, but it must still complete, or the actions queued behind it
  // would wait.
  void Render(const ActionPtr& /*action*/) override { OnComplete(); }
};

class PlayerCharacterLaunchFloorGimmickRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return CharacterLaunchFloorGimmick::RecordName; }

  void Render(const ActionPtr& action) override {
    ShowFloorGimmickLaunch(static_cast<const CharacterLaunchFloorGimmick&>(*action).GimmickActions, Completion());
  }
};

// Shared by both recovery items registered at the end, which differ only in their record type;
// both records are read as a RecoveryItemLaunch.
class RecoveryItemRenderer : public CharacterActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    const auto& launch = static_cast<const RecoveryItemLaunch&>(*action);
    TakeItem(launch.Item);
    // A recovery of 0 shows no number and leaves the gauge alone, yet the wait below is the same.
    if (launch.Recovery > 0) ShownCharacter(launch.Character).ShowRecovery(launch.Recovery, true);
    CompleteAfter(WAIT_RECOVERY_EFFECT_TIME);
  }
};

class PlayerCharacterLaunchCBallRenderer final : public CharacterActionRendererBase {
 public:
  std::string_view ActionName() const override { return PlayerCharacterLaunchCBall::RecordName; }

  void Bind(Binder& bind) override {
    CharacterActionRendererBase::Bind(bind);
    // Render uses the effect without a null check, so the layout has to supply it.
    BIND_FIELDS(cBallUseEffect);
  }

  void Render(const ActionPtr& action) override {
    const auto& launch = static_cast<const PlayerCharacterLaunchCBall&>(*action);
    InGameSound::PlaySe(InGameSound::SE_USE_CBALL);
    TakeItem(launch.CBall);
    // The handler is in place before the effect starts. It ignores the animation's name, so
    // whichever animation the effect reports makes the player's figure play its part.
    cBallUseEffect->OnCharacterAnimationHandler = [](const std::string& /*name*/) {
      Views().characterBoard->GetPlayerCharacter()->PlayUseCBall(true);
    };
    StartEffect(cBallUseEffect, "Play", {this, [this, seconds = launch.Time] { OnCBallLaunchComplete(seconds); }});
  }

 private:
  // The countdown starts only once the effect has played to its end, so the time the effect takes
  // is not deducted from the seconds in the record.
  void OnCBallLaunchComplete(int seconds) {
    PutEffectAway(cBallUseEffect);
    Views().cBallTimerBoard->StartCountDown(static_cast<float>(seconds));
    InGameNavigation::Request(NavigationTimingType::GetCBall);
    OnComplete();
  }

  Ref<EffectAnimationController> cBallUseEffect;
};

VANTLE_COMPONENT(CharacterMoveRenderer)
VANTLE_COMPONENT(PlayerCharacterMoveRenderer)
VANTLE_COMPONENT(PlayerCharacterRescueRenderer)
VANTLE_COMPONENT(PlayerCharacterLaunchFloorGimmickRenderer)
VANTLE_COMPONENT(PlayerCharacterLaunchCBallRenderer)
VANTLE_RENDERER(PlayerCharacterLaunchRecoveryItemByPercentageRenderer, PlayerCharacterLaunchRecoveryItemByPercentage,
                RecoveryItemRenderer)
VANTLE_RENDERER(PlayerCharacterLaunchRecoveryItemByPowerRenderer, PlayerCharacterLaunchRecoveryItemByPower,
                RecoveryItemRenderer)

}  // namespace Vantle
