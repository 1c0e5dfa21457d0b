// A gimmick's countdown, launch and disappearance. A gimmick that found no square on the board is played without one.
#include "battle/flow/battle_session.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/gimmicks/gimmick_effects.h"
#include "battle/rules/gimmicks/gimmick_records.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "battle/view/effects/skill_stage_effect_renderer.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/effect_renderers.h"
#include "battle/view/renderers/enemy_reaction_renderers.h"
#include "engine/layout/binder.h"

namespace Vantle {

// Updates the numbers of all the listed gimmicks in one step and completes after a fixed time, as
// nothing here reports an end of its own.
class AllGimmickAdvanceTurnRenderer final : public GimmickActionRendererBase {
 public:
  std::string_view ActionName() const override { return AllGimmickAdvanceTurn::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& advance = static_cast<const AllGimmickAdvanceTurn&>(*action);
    for (const GimmickPtr& gimmick : advance.Gimmicks) {
      const Ref<FieldGimmickSquare> square = Views().gimmickBoard->GetGimmick(gimmick);
      // Only a gimmick with a positive BootSpan gets a number. The value is read from the record,
      // not from the gimmick's own state.
      if (square && gimmick->BootSpan > 0) square->SetNumber(advance.LaunchTurn.Get(gimmick));
    }
    CompleteAfter(HoldTime);
  }

 private:
  static constexpr float HoldTime = 0.5f;
};

// Opens a launch with its sound, its range and the square's animation, whose end completes the
// record. GimmickLaunchEndRenderer hides the range frames when the launch is over.
class GimmickLaunchStartRenderer final : public GimmickActionRendererBase {
 public:
  std::string_view ActionName() const override { return GimmickLaunchStart::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& start = static_cast<const GimmickLaunchStart&>(*action);
    // The id itself names the sound: 12 is played as "12". An id of 0 or less is silent.
    if (start.Gimmick->SoundId > 0) InGameSound::PlaySe(std::to_string(start.Gimmick->SoundId));
    Views().ShowRange(start.RangeData);
    const Ref<FieldGimmickSquare> square = Views().gimmickBoard->GetGimmick(start.Gimmick);
    // Without a square there is no animation whose end could complete the record, so it completes
    // here.
    if (!square) return OnComplete();
    square->HideNumber();
    // Registered before Launch, so that an end inside that call is heard too. It listens for one
    // call only, so a later launch of the same square does not complete this record again.
    OnNext(square->OnLaunchCompleteHnadler, Completion());
    square->Launch(start.Gimmick->OneTimeFlag);
  }
};

// The steps of the gimmick's group, played from the gimmick's cell as a skill's are from its user; a gimmick whose
// row names no group passes at once.
class GimmickLaunchStageEffectRenderer final : public GimmickActionRendererBase {
 public:
  void Bind(Binder& bind) override {
    GimmickActionRendererBase::Bind(bind);
    BIND_PEERS(effectRenderer);
  }

  std::string_view ActionName() const override { return GimmickLaunchStageEffect::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& record = static_cast<const GimmickLaunchStageEffect&>(*action);
    StageEffectList steps = StageEffectsOfGroup(SessionOf(*this).Battle.StageEffects, record.SkillEffectGroupId);
    // Must be checked before the steps are moved into the payload below.
    if (steps.empty()) return OnComplete();
    const auto payload = std::make_shared<SkillStageEffectPayload>(
        nullptr, record.Gimmick, record.ActivePosition, 0, 0, std::move(steps), record.Targets, record.TargetGimmicks);
    // The same effect renderer serves later launches as well, so this listener goes after one
    // call.
    OnNext(effectRenderer->OnCompleteHandler, Completion());
    effectRenderer->Render(payload);
  }

 private:
  Ref<SkillStageEffectPayloadRenderer> effectRenderer;
};

// Closes a launch: it hides the range, removes the gimmick or gives it back its number, and lets
// the victims fall side by side. Without victims, the record completes inside Render.
class GimmickLaunchEndRenderer final : public GimmickActionRendererBase {
 public:
  std::string_view ActionName() const override { return GimmickLaunchEnd::RecordName; }

  void Render(const ActionPtr& action) override {
    const auto& end = static_cast<const GimmickLaunchEnd&>(*action);
    Views().skillRangeFrames->Hide();
    RemoveOrRearm(end.Gimmick);
    SideBySide(Victims(end), ShowDeath, Completion());
  }

  // CallOnce drops the listeners as it reports, so they hear of one completion only.
  void OnComplete() override { OnCompleteHandler.CallOnce(); }

 private:
  // In the player's and the enemies' turns, deaths wait for the reactions of that turn.
  static bool IsEneblaDamageAction(const GimmickLaunchEnd& end) {
    // True for each turn type except these two. When it is false, the list of victims stays empty
    // and the launch ends without a fall.
    return end.LaunchTurnType != GimmickActionBase::TurnType::Player &&
           end.LaunchTurnType != GimmickActionBase::TurnType::Enemy;
  }

  // Works on a copy of the targets and strikes out the record's own character, the player and
  // whoever has hit points left. Of an enemy at 0, an enemy at 5 and the player at 0, only the
  // first stays, unless it is that character.
  static CharacterList Victims(const GimmickLaunchEnd& end) {
    CharacterList victims = IsEneblaDamageAction(end) ? end.Targets : CharacterList();
    std::erase_if(victims, [&end](const CharacterPtr& target) {
      return target == end.Character || target->IsPlayer() || target->Hitpoint.Value > 0;
    });
    return victims;
  }

  // Enemies take the way through their view's component, which also adds the drop and remembers
  // who has fallen. The others simply fall.
  static void ShowDeath(const CharacterPtr& victim, const Handler<>& then) {
    if (victim->IsEnemy()) return ShowEnemyDamaged(victim, then);
    ShownCharacter(victim).Fall(then);
  }

  static void RemoveOrRearm(const GimmickPtr& gimmick) {
    if (gimmick->OneTimeFlag) return Views().RemoveGimmick(gimmick);
    const Ref<FieldGimmickSquare> square = Views().gimmickBoard->GetGimmick(gimmick);
    // In these cases no number comes back, and one that was hidden at the launch stays hidden.
    if (!square || gimmick->BootSpan <= 0 || gimmick->IsDisappearanceTurn()) return;
    // The count starts again from the full span, so a BootSpan of 3 shows 3. It is set before the
    // number reappears, or the old value would be seen first.
    square->SetNumber(gimmick->BootSpan);
    square->ShowNumber();
  }
};

// Plays the disappearance first and removes the gimmick only when that has ended, so that its view
// is still there to be animated.
class GimmickDisappearanceRenderer final : public GimmickActionRendererBase {
 public:
  std::string_view ActionName() const override { return GimmickDisappearance::RecordName; }

  void Render(const ActionPtr& action) override {
    // Copied out of the record, because the callback needs it after this call has returned.
    const GimmickPtr gimmick = static_cast<const GimmickDisappearance&>(*action).Gimmick;
    const auto remove = [this, gimmick] {
      Views().RemoveGimmick(gimmick);
      OnComplete();
    };
    Views().ShowDisappearance(gimmick, {this, remove});
  }
};

using GimmickDamageRenderer = DamageEffectRenderer<GimmickActionRendererBase, GimmickDamageEffect>;
using GimmickDebuffRenderer = StatusEffectRenderer<GimmickActionRendererBase, GimmickDebuffEffect>;
using GimmickAilmentRenderer = StatusEffectRenderer<GimmickActionRendererBase, GimmickAilmentEffect>;

// The renderers written out above stand for one record each. The three shared bodies cover eight
// records between them, which differ in the record type and, for debuffs and ailments, in the
// effect to play.
VANTLE_COMPONENT(AllGimmickAdvanceTurnRenderer)
VANTLE_COMPONENT(GimmickLaunchStartRenderer)
VANTLE_COMPONENT(GimmickLaunchStageEffectRenderer)
VANTLE_COMPONENT(GimmickLaunchEndRenderer)
VANTLE_COMPONENT(GimmickDisappearanceRenderer)
VANTLE_RENDERER(GimmickLaunchAttackRenderer, GimmickLaunchAttack, GimmickDamageRenderer)
VANTLE_RENDERER(GimmickLaunchAttackByPercentageRenderer, GimmickLaunchAttackByPercentage, GimmickDamageRenderer)
VANTLE_RENDERER(GimmickLaunchAttackPowerDownRenderer, GimmickLaunchAttackPowerDown, GimmickDebuffRenderer,
                StatusEffect::DeBuff)
VANTLE_RENDERER(GimmickLaunchDefencePowerDownRenderer, GimmickLaunchDefencePowerDown, GimmickDebuffRenderer,
                StatusEffect::DeBuff)
VANTLE_RENDERER(GimmickLaunchPoisonRenderer, GimmickLaunchPoison, GimmickAilmentRenderer, StatusEffect::Poison)
VANTLE_RENDERER(GimmickLaunchBurnRenderer, GimmickLaunchBurn, GimmickAilmentRenderer, StatusEffect::Burn)
VANTLE_RENDERER(GimmickLaunchParalysisRenderer, GimmickLaunchParalysis, GimmickAilmentRenderer, StatusEffect::Paralysis)
VANTLE_RENDERER(GimmickLaunchSleepRenderer, GimmickLaunchSleep, GimmickAilmentRenderer, StatusEffect::Sleep)

}  // namespace Vantle
