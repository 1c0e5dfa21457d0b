// The skill effects that leave an ailment or a buff. They differ only in the effect that plays on the target.
#include "battle/rules/skills/ailment_effects.h"
#include "battle/rules/skills/buff_effects.h"
#include "battle/view/renderers/effect_renderers.h"
#include "battle/view/skill_renderers/skill_action_renderer_base.h"
#include "engine/layout/binder.h"

namespace Vantle {

using SkillAilmentRenderer = StatusEffectRenderer<SkillActionRendererBase, SkillAilmentEffect>;
using SkillBuffRenderer = StatusEffectRenderer<SkillActionRendererBase, SkillBuffEffect>;

// Each line below ties a renderer name to one record class, one of the two aliases above and the
// effect to play. The aliases are needed because a comma between bare template arguments would
// split a macro argument in two. Poison, Burn, Paralysis, Sleep and also Regenerate go through the
// ailment alias, each with an effect of its own. The power changes go through the buff alias,
// where the Up records play Buff and the Down records play DeBuff. The recovery records lack the
// word Power that their renderers carry, as in SkillRecoveryUp with SkillRecoveryPowerUpRenderer.
VANTLE_RENDERER(SkillPoisonRenderer, SkillPoison, SkillAilmentRenderer, StatusEffect::Poison)
VANTLE_RENDERER(SkillBurnRenderer, SkillBurn, SkillAilmentRenderer, StatusEffect::Burn)
VANTLE_RENDERER(SkillParalysisRenderer, SkillParalysis, SkillAilmentRenderer, StatusEffect::Paralysis)
VANTLE_RENDERER(SkillSleepRenderer, SkillSleep, SkillAilmentRenderer, StatusEffect::Sleep)
VANTLE_RENDERER(SkillRegenerateRenderer, SkillRegenerate, SkillAilmentRenderer, StatusEffect::Regenerate)

VANTLE_RENDERER(SkillAttackPowerUpRenderer, SkillAttackPowerUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillAttributeAttackPowerUpRenderer, SkillAttributeAttackPowerUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillJobAttackPowerUpRenderer, SkillJobAttackPowerUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillDefencePowerUpRenderer, SkillDefencePowerUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillAttributeDefencePowerUpRenderer, SkillAttributeDefencePowerUp, SkillBuffRenderer,
                StatusEffect::Buff)
VANTLE_RENDERER(SkillJobDefencePowerUpRenderer, SkillJobDefencePowerUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillRecoveryPowerUpRenderer, SkillRecoveryUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillAttributeRecoveryPowerUpRenderer, SkillAttributeRecoveryUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillJobRecoveryPowerUpRenderer, SkillJobRecoveryUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillCriticalUpRenderer, SkillCriticalUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillAttributeCriticalUpRenderer, SkillAttributeCriticalUp, SkillBuffRenderer, StatusEffect::Buff)
VANTLE_RENDERER(SkillJobCriticalUpRenderer, SkillJobCriticalUp, SkillBuffRenderer, StatusEffect::Buff)

VANTLE_RENDERER(SkillAttackPowerDownRenderer, SkillAttackPowerDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillAttributeAttackPowerDownRenderer, SkillAttributeAttackPowerDown, SkillBuffRenderer,
                StatusEffect::DeBuff)
VANTLE_RENDERER(SkillJobAttackPowerDownRenderer, SkillJobAttackPowerDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillDefencePowerDownRenderer, SkillDefencePowerDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillAttributeDefencePowerDownRenderer, SkillAttributeDefencePowerDown, SkillBuffRenderer,
                StatusEffect::DeBuff)
VANTLE_RENDERER(SkillJobDefencePowerDownRenderer, SkillJobDefencePowerDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillRecoveryPowerDownRenderer, SkillRecoveryDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillAttributeRecoveryPowerDownRenderer, SkillAttributeRecoveryDown, SkillBuffRenderer,
                StatusEffect::DeBuff)
VANTLE_RENDERER(SkillJobRecoveryPowerDownRenderer, SkillJobRecoveryDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillCriticalDownRenderer, SkillCriticalDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillAttributeCriticalDownRenderer, SkillAttributeCriticalDown, SkillBuffRenderer, StatusEffect::DeBuff)
VANTLE_RENDERER(SkillJobCriticalDownRenderer, SkillJobCriticalDown, SkillBuffRenderer, StatusEffect::DeBuff)

}  // namespace Vantle
