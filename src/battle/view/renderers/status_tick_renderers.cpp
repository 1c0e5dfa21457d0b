// The course of ailments and buffs in a character's own turn, which looks the same for the player, NPCs and enemies.
#include "battle/rules/actions/actor_records.h"
#include "battle/rules/actions/player_status_records.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/view/renderers/action_renderer.h"
#include "battle/view/renderers/shown_character.h"
#include "engine/layout/binder.h"

namespace Vantle {

// Sleep and paralysis are only shown.
template <class Base>
class AilmentRenderer : public Base {
 public:
  // The effect is fixed when the renderer is registered, so one class serves both sleep and
  // paralysis.
  explicit AilmentRenderer(StatusEffect shownAs) : statusEffect(shownAs) {}

  void Render(const typename Base::ActionPtr& action) override {
    // The action ends when the figure reports the end of the effect, or at once if the figure is
    // missing or inactive. The "this->" is needed because Completion belongs to a base that
    // depends on the template parameter.
    ShownCharacter(action->Character).PlayStatusEffect(statusEffect, this->Completion());
  }

 private:
  StatusEffect statusEffect;
};

// Plays the ailment's effect, then the hit with its number, then a pause. Tick is the record type
// that carries the damage; Base decides whether the record comes from the player's queue or from
// that of enemies and NPCs.
template <class Base, class Tick>
class AilmentDamageRenderer : public Base {
 public:
  explicit AilmentDamageRenderer(StatusEffect shownAs) : statusEffect(shownAs) {}

  void Render(const typename Base::ActionPtr& action) override {
    const ShownCharacter shown(action->Character);
    // The lambda runs after Render has returned, so it holds its own copy of the shown character
    // and of the damage pointer. References to the local or to the record could be dangling by
    // then.
    const auto hurt = [this, shown, damage = static_cast<const Tick&>(*action).Damage] {
      // A null damage brings neither number nor flinch, but the wait that follows still runs and
      // completes the action.
      shown.ShowHit(damage);
      this->CompleteAfter(Base::WaitDamageEffectTime);
    };
    // Without an active figure the hurt step follows immediately, so a loss of hit points is not
    // dropped together with the effect.
    shown.PlayStatusEffect(statusEffect, {this, hurt});
  }

 private:
  StatusEffect statusEffect;
};

// Shows what a regenerating character gains and waits the same time whether or not there was
// anything to show. It plays no status effect on the figure.
template <class Base, class Tick>
class RegenerateRenderer : public Base {
 public:
  void Render(const typename Base::ActionPtr& action) override {
    const DamagePtr& recovery = static_cast<const Tick&>(*action).Recovery;
    // The recovery travels in a damage record, whose Value is the amount regained; a null one
    // leaves number and gauge as they are.
    if (recovery) ShownCharacter(action->Character).ShowRecovery(recovery->Value, true);
    this->CompleteAfter(Base::WAIT_RECOVERY_EFFECT_TIME);
  }
};

// Replaces the icons with the full lists stored in the record, instead of adding or removing
// single ones. Count-down and release can therefore share it: a buff that has run out is simply
// not in the new list.
template <class Base>
class StatusSnapshotRenderer : public Base {
 public:
  void Render(const typename Base::ActionPtr& action) override {
    // The cast to a reference is checked at run time, so a record registered here that is not a
    // StatusSnapshot throws std::bad_cast.
    ShownCharacter(action->Character).SetStatuses(dynamic_cast<const StatusSnapshot&>(*action));
    // Setting icons has no animation to wait for, so the next action may start right away.
    this->OnComplete();
  }
};

using PlayerAilmentRenderer = AilmentRenderer<CharacterActionRendererBase>;
using PlayerAilmentDamageRenderer = AilmentDamageRenderer<CharacterActionRendererBase, PlayerAilmentDamage>;
using PlayerRegenerateRenderer = RegenerateRenderer<CharacterActionRendererBase, PlayerCharacterRegenerate>;
using PlayerSnapshotRenderer = StatusSnapshotRenderer<CharacterActionRendererBase>;
using ActorAilmentRenderer = AilmentRenderer<ActorActionRendererBase>;
using ActorAilmentDamageRenderer = AilmentDamageRenderer<ActorActionRendererBase, ActorAilmentDamage>;
using ActorRegenerateRenderer = RegenerateRenderer<ActorActionRendererBase, ActorRegenerate>;
using ActorSnapshotRenderer = StatusSnapshotRenderer<ActorActionRendererBase>;

// Each entry ties a record to one of the aliases above, and a fourth argument, where given, is the
// effect for its constructor. Burn and poison use the damage variant and sleep and paralysis the
// plain one. A new ailment that hurts needs a record with a Damage field and an entry for each of
// the three kinds of character.
VANTLE_RENDERER(PlayerCharacterBurnRenderer, PlayerCharacterBurn, PlayerAilmentDamageRenderer, StatusEffect::Burn)
VANTLE_RENDERER(PlayerCharacterPoisonRenderer, PlayerCharacterPoison, PlayerAilmentDamageRenderer, StatusEffect::Poison)
VANTLE_RENDERER(PlayerCharacterParalysisRenderer, PlayerCharacterParalysis, PlayerAilmentRenderer,
                StatusEffect::Paralysis)
VANTLE_RENDERER(PlayerCharacterSleepRenderer, PlayerCharacterSleep, PlayerAilmentRenderer, StatusEffect::Sleep)
VANTLE_RENDERER(PlayerCharacterRegenerateRenderer, PlayerCharacterRegenerate, PlayerRegenerateRenderer)
VANTLE_RENDERER(PlayerCharacterStatusCountDownRenderer, PlayerCharacterStatusCountDown, PlayerSnapshotRenderer)
VANTLE_RENDERER(PlayerCharacterStatusReleaseRenderer, PlayerCharacterStatusRelease, PlayerSnapshotRenderer)

VANTLE_RENDERER(EnemyCharacterBurnRenderer, EnemyCharacterBurn, ActorAilmentDamageRenderer, StatusEffect::Burn)
VANTLE_RENDERER(EnemyCharacterPoisonRenderer, EnemyCharacterPoison, ActorAilmentDamageRenderer, StatusEffect::Poison)
VANTLE_RENDERER(EnemyCharacterParalysisRenderer, EnemyCharacterParalysis, ActorAilmentRenderer, StatusEffect::Paralysis)
VANTLE_RENDERER(EnemyCharacterSleepRenderer, EnemyCharacterSleep, ActorAilmentRenderer, StatusEffect::Sleep)
VANTLE_RENDERER(EnemyCharacterRegenerateRenderer, EnemyCharacterRegenerate, ActorRegenerateRenderer)
VANTLE_RENDERER(EnemyCharacterStatusCountDownRenderer, EnemyCharacterStatusCountDown, ActorSnapshotRenderer)
VANTLE_RENDERER(EnemyCharacterStatusReleaseRenderer, EnemyCharacterStatusRelease, ActorSnapshotRenderer)

VANTLE_RENDERER(NonPlayerCharacterBurnRenderer, NonPlayerCharacterBurn, ActorAilmentDamageRenderer, StatusEffect::Burn)
VANTLE_RENDERER(NonPlayerCharacterPoisonRenderer, NonPlayerCharacterPoison, ActorAilmentDamageRenderer,
                StatusEffect::Poison)
VANTLE_RENDERER(NonPlayerCharacterParalysisRenderer, NonPlayerCharacterParalysis, ActorAilmentRenderer,
                StatusEffect::Paralysis)
VANTLE_RENDERER(NonPlayerCharacterSleepRenderer, NonPlayerCharacterSleep, ActorAilmentRenderer, StatusEffect::Sleep)
VANTLE_RENDERER(NonPlayerCharacterRegenerateRenderer, NonPlayerCharacterRegenerate, ActorRegenerateRenderer)
VANTLE_RENDERER(NonPlayerCharacterStatusCountDownRenderer, NonPlayerCharacterStatusCountDown, ActorSnapshotRenderer)
VANTLE_RENDERER(NonPlayerCharacterStatusReleaseRenderer, NonPlayerCharacterStatusRelease, ActorSnapshotRenderer)

}  // namespace Vantle
