// What enemies and NPCs do in their turns, apart from the course of their ailments.
#include "battle/rules/actions/actor_records.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/gimmick_act_payload_renderer.h"
#include "battle/view/renderers/shown_character.h"
#include "engine/layout/binder.h"

namespace Vantle {

// All targets react as the swing begins, and the record lasts as long as the swing.
class ActorAttackRenderer : public ActorActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    // The cast is unchecked. It holds because the registrations at the end of the file pair this
    // renderer with attack records alone.
    const auto& attack = static_cast<const ActorAttack&>(*action);
    const ShownCharacter attacker(attack.Character);
    // The place the attacker strikes at: that of the first target with both a view and a damage
    // entry. If A has no view and B and C have both, it is B's. With no such target the zero
    // vector is passed and the swing still plays, so the record still completes.
    std::optional<Vec3> firstTarget;
    for (const CharacterPtr& character : attack.Targets) {
      const ShownCharacter target(character);
      const DamagePtr damage = attack.GetDamage(character);
      if (!target.View || !damage) continue;
      if (!firstTarget) firstTarget = target.Place();
      Strike(attacker, target, damage);
    }
    attacker.Attack(firstTarget.value_or(Vec3()), Completion());
  }

 private:
  static void Strike(const ShownCharacter& attacker, const ShownCharacter& target, const DamagePtr& damage) {
    target.Face(attacker.Place());
    // A survivor's reaction is left to ShowHit. A dying target gets the die animation and its
    // damage number instead. View can be used unchecked here, since Render has already skipped
    // targets without one.
    if (!damage->Dead) return target.ShowHit(damage);
    target.View->PlayDieAnimation();
    target.ShowDamage(damage);
    // The gauge is hidden here just for victims of an enemy. When an NPC kills, this step leaves
    // the gauge alone.
    if (attacker.Character->IsEnemy()) target.HideGauge();
  }
};

class ActorUseSkillRenderer : public ActorActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    const auto& use = static_cast<const ActorUseSkill&>(*action);
    const ShownCharacter user(use.Character);
    user.Face(use.Direction);
    // A skill without SkillActions shows no range and goes on below with an empty list, so both
    // cases end through the same callback.
    if (use.SkillActions) Views().ShowRange(use.SkillActions->RangeData);
    const auto finish = [this, user] {
      // The hit points are read when the skill has ended, not when it starts. A user that is down
      // to 0 by then is not reset, so it isn't put back into its normal pose.
      if (user.Character->Hitpoint.Value > 0) user.ResetAnimation();
      OnComplete();
    };
    // RenderSkill also takes the range frames off the board before it calls `finish`.
    Views().RenderSkill(use.SkillActions ? use.SkillActions->Actions : SkillActionList(), {this, finish});
  }
};

class ActorMoveRenderer : public ActorActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    ShownCharacter(action->Character).Walk(static_cast<const ActorMove&>(*action).Path, Completion());
  }
};

class ActorTurnAroundRenderer : public ActorActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    ShownCharacter(action->Character).Face(static_cast<const ActorTurnAround&>(*action).Direction);
    // Face takes no callback, so the record completes within this call. Without this line the
    // actor's remaining actions would never start.
    OnComplete();
  }
};

class ActorLaunchFloorGimmickRenderer : public ActorActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    const auto& launches = static_cast<const ActorLaunchFloorGimmick&>(*action).GimmickActions;
    // Launches play in list order, the next one starting when the one before reports that it is
    // done. The record completes after the last.
    OneAfterAnother(launches, ShowFloorGimmickLaunch, Completion());
  }
};

// Enemies and NPCs have record types of their own but share the five renderer classes above, so a
// change to one of those classes shows on both sides. A record type registered here must derive
// from the type that its renderer casts to.
VANTLE_RENDERER(EnemyCharacterAttackRenderer, EnemyCharacterAttack, ActorAttackRenderer)
VANTLE_RENDERER(EnemyCharacterUseSkillRenderer, EnemyCharacterUseSkill, ActorUseSkillRenderer)
VANTLE_RENDERER(EnemyCharacterMoveRenderer, EnemyCharacterMove, ActorMoveRenderer)
VANTLE_RENDERER(EnemyCharacterTurnAroundRenderer, EnemyCharacterTurnAround, ActorTurnAroundRenderer)
VANTLE_RENDERER(EnemyCharacterLaunchFloorGimmickRenderer, EnemyCharacterLaunchFloorGimmick,
                ActorLaunchFloorGimmickRenderer)

VANTLE_RENDERER(NonPlayerCharacterAttackRenderer, NonPlayerCharacterAttack, ActorAttackRenderer)
VANTLE_RENDERER(NonPlayerCharacterUseSkillRenderer, NonPlayerCharacterUseSkill, ActorUseSkillRenderer)
VANTLE_RENDERER(NonPlayerCharacterMoveRenderer, NonPlayerCharacterMove, ActorMoveRenderer)
VANTLE_RENDERER(NonPlayerCharacterTurnAroundRenderer, NonPlayerCharacterTurnAround, ActorTurnAroundRenderer)
VANTLE_RENDERER(NonPlayerCharacterLaunchFloorGimmickRenderer, NonPlayerCharacterLaunchFloorGimmick,
                ActorLaunchFloorGimmickRenderer)

}  // namespace Vantle
