// The skill effects that deal damage or restore hit points. Those whom they defeat fall after the skill's last record.
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/skills/hitpoint_effects.h"
#include "battle/view/renderers/effect_renderers.h"
#include "battle/view/skill_renderers/skill_action_renderer_base.h"
#include "engine/layout/binder.h"

namespace Vantle {

using SkillDamageRenderer = DamageEffectRenderer<SkillActionRendererBase, SkillDamageEffect>;

// Here the record's own Character is the one who is hurt, so there is no list of targets to go
// through.
class SkillReactionDamageRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillReactionDamage::RecordName; }

  void Render(const ActionPtr& action) override {
    ShownCharacter(action->Character).ShowHit(static_cast<const SkillReactionDamage&>(*action).Damage);
    CompleteAfter(EffectHoldTime);
  }
};

// Shows all recoveries together, followed by a single pause, so the length does not grow with the
// number of targets.
class SkillRecoveryRenderer : public SkillActionRendererBase {
 public:
  void Render(const ActionPtr& action) override {
    const auto& effect = static_cast<const SkillRecoveryEffect&>(*action);
    for (const CharacterPtr& target : effect.Targets) {
      const ShownCharacter shown(target);
      const DamagePtr recovery = effect.GetRecovery(target);
      // A target without a recorded recovery is skipped, and its gauge is not brought up either.
      if (!recovery) continue;
      // Only the player's gauge is animated; for the others the value is set directly and the
      // gauge then shown.
      shown.ShowRecovery(recovery->Value, target->IsPlayer());
      shown.ShowGauge();
    }
    CompleteAfter(EffectHoldTime);
  }
};

// The hits, and then what the user regains from them.
class SkillAbsorptionRenderer final : public SkillActionRendererBase {
 public:
  std::string_view ActionName() const override { return SkillAbsorption::RecordName; }

  void Render(const ActionPtr& action) override {
    // The shared pointer is kept by the delayed step, so the record outlives this call.
    const auto absorption = std::static_pointer_cast<SkillAbsorption>(action);
    ShowHits(*absorption);
    Delay(PhaseTime, [this, absorption] { RenderRecovery(*absorption); });
  }

 private:
  static constexpr float PhaseTime = 0.5f;

  void RenderRecovery(const SkillAbsorption& absorption) {
    // The user may regain nothing, but the second pause runs all the same: 0.5 s for the hits and
    // 0.5 s here make 1 s in total.
    if (absorption.Recovery) ShownCharacter(absorption.Character).ShowRecovery(absorption.Recovery->Value, true);
    CompleteAfter(PhaseTime);
  }
};

// Power and percentage differ only in how the amount was reckoned, so each pair shares one
// renderer.
VANTLE_RENDERER(SkillAttackByPowerRenderer, SkillAttackByPower, SkillDamageRenderer)
VANTLE_RENDERER(SkillAttackByPercentageRenderer, SkillAttackByPercentage, SkillDamageRenderer)
VANTLE_RENDERER(SkillRecoveryByPowerRenderer, SkillRecoveryByPower, SkillRecoveryRenderer)
VANTLE_RENDERER(SkillRecoveryByPercentageRenderer, SkillRecoveryByPercentage, SkillRecoveryRenderer)
VANTLE_COMPONENT(SkillReactionDamageRenderer)
VANTLE_COMPONENT(SkillAbsorptionRenderer)

}  // namespace Vantle
