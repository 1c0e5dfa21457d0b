// The skill effects that change the field: pushing characters, and setting and breaking gimmicks.
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/skills/field_effects.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/effect_renderers.h"
#include "engine/layout/binder.h"

namespace Vantle {

// Moves the targets to their new cells in Push, waits half a second, and lets Land put gauges and
// shadows back. Between the two, the pushed enemies and NPCs have neither.
class SkillBlowOffRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillBlowOff::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& blowOff = static_cast<const SkillBlowOff&>(*action);
    for (const CharacterPtr& target : blowOff.Targets) Push(blowOff, ShownCharacter(target));
    Delay(SlideTime, [this] { Land(); });
  }

 private:
  static constexpr float SlideTime = 0.5f;

  static void Push(const SkillBlowOff& blowOff, const ShownCharacter& target) {
    const std::optional<PuzzleBoardPoint> from = blowOff.GetOldPoint(target.Character);
    const std::optional<PuzzleBoardPoint> to = blowOff.GetMovePoint(target.Character);
    // A target needs an old cell, a new cell and a figure; one that lacks any of these stays as it
    // is.
    if (!from || !to || !target.View) return;
    target.View->Warp(*to);
    // The player has no pooled gauge or shadow to move, but the route starts from the player's
    // cell. The recorded start position is the one to release; without it, the old cell is used.
    if (target.Character->IsPlayer()) return MoveStartPoint(blowOff.PlayerStartPosition.value_or(*from), *to);
    target.PlaceGauge(*to);
    // The gauge is already at the new cell when it is hidden, so Land only has to show it.
    target.HideGauge();
    target.SetShadow(false, *from);
  }

  static void MoveStartPoint(PuzzleBoardPoint from, PuzzleBoardPoint to) {
    // The old block must stop counting as stayed on before the start moves. The block board and
    // the input board each keep a start point, and the two have to agree.
    if (const auto block = Views().blockBoard->GetBlock(from.X, from.Y)) block->ResetStay();
    Views().blockBoard->SetStartPoint(to.X, to.Y);
    Views().blockInputBoard->SetStartPoint(to.X, to.Y);
  }

  // Restores the whole field at once and not target by target, so it needs no record of who was
  // pushed.
  void Land() {
    Views().hitpointGauges->EnemyHitpoint()->AllShow();
    Views().hitpointGauges->NpcHitpont()->AllShow();
    Views().blockBoard->SetNormal();
    Views().blockBoard->SetCharacterShadows();
    OnComplete();
  }
};

// The record moves nobody, so there is only the pause.
class SkillPullInRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillPullIn::RecordName; }

  void Render(const ActionPtr& /*action*/) override { CompleteAfter(EffectHoldTime); }
};

class SkillSetGimmickRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillSetGimmick::RecordName; }

  void Render(const ActionPtr& action) override {
    const GimmickList& gimmicks = static_cast<const SkillSetGimmick&>(*action).Gimmicks;
    Views().gimmickBoard->AddGimmicks(gimmicks);
    // The gauges are given the new gimmicks before AllShow, so that the new ones appear too.
    Views().hitpointGauges->GimmickHitpoint()->AddParameter(gimmicks);
    Views().hitpointGauges->GimmickHitpoint()->AllShow();
    CompleteAfter(EffectHoldTime);
  }
};

// The slowest break effect decides the length.
class SkillBreakGimmickRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillBreakGimmick::RecordName; }

  // All gimmicks break at the same time, and the action completes after the last of them has
  // called its continuation.
  void Render(const ActionPtr& action) override { SideBySide(action->DamagedGimmicks, Break, Completion()); }

 private:
  static void Break(const GimmickPtr& gimmick, const Handler<>& then) {
    // The disappearance is started first, while the gimmick is still on the board; the removal
    // does not wait for it to finish.
    Views().ShowDisappearance(gimmick, then);
    Views().RemoveGimmick(gimmick);
  }
};

VANTLE_COMPONENT(SkillBlowOffRenderer)
VANTLE_COMPONENT(SkillPullInRenderer)
VANTLE_COMPONENT(SkillSetGimmickRenderer)
VANTLE_COMPONENT(SkillBreakGimmickRenderer)

}  // namespace Vantle
