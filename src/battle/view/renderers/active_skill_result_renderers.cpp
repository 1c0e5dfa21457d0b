/*
 * Plays the result of an active skill: each Render empties the gauge of the skill's owner and
 * hands over to the shared RenderSkill. From there control runs through callbacks, from the
 * skill's actions to the targets' reactions and then to Complete, which ends the phase. The steps
 * are static and the callbacks hold the payload by shared pointer, so it lives until the last one
 * has run.
 */
#include "battle/view/renderers/active_skill_result_renderers.h"

#include "base/log.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/effects/skill_combo_count_effect.h"
#include "battle/view/hud/active_skill_buttons.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/shown_character.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerActiveSkillResultPayloadRenderer)
VANTLE_COMPONENT(MemberActiveSkillResultPayloadRenderer)
VANTLE_COMPONENT(EquipmentActiveSkillResultPayloadRenderer)

void ActiveSkillResultRendererBase::RenderSkill(const std::shared_ptr<ActiveSkillResultPayload>& payload) {
  InGameSound::PlaySe(InGameSound::SE_ACTIVATE_SKILL);
  Views().ShowRange(payload->RangeData);
  Views().skillComboCountEffect->Play(payload->SkillComboCount);
  Views().RenderSkill(payload->Actions, [payload] {
    for (const CharacterPtr& target : payload->DamagedTargets) {
      // A damaged target that is neither enemy nor NPC is only logged, and still gets its
      // reaction.
      if (!target->IsEnemy() && !target->IsNonPlayer()) Log::Warning("DamagedTargets:{0}", CharacterTypeName(*target));
    }
    ShowReactions(payload->StartUncontrollableEnemies, payload->DamagedTargets, payload->DamagedTargets,
                  [payload] { Complete(*payload); });
  });
}

void ActiveSkillResultRendererBase::Complete(const ActiveSkillResultPayload& payload) {
  // The combo count stays up only while the wave goes on and another skill is reserved. With one
  // in reserve and status None it remains, and with none in reserve it closes.
  const bool chainGoesOn =
      payload.Status == WaveAdvanceStatus::None && Views().inGameScreen->GetReserveActiveSkillCount() > 0;
  if (!chainGoesOn) Views().skillComboCountEffect->Close();
  RemoveLostGimmicks(payload.DamagedGimmicks);
  CompletePhase(payload.Status, &BattleConductor::CompleteActiveSkill);
}

void PlayerActiveSkillResultPayloadRenderer::Render(const std::shared_ptr<PlayerActiveSkillResultPayload>& payload) {
  // Only the player's skill waits a frame, and its gauge is emptied after that wait too.
  AfterOneFrame([payload] {
    Views().footer->GetPlayerButton()->SetActiveSkillValue(0, false);
    RenderSkill(payload);
  });
}

void MemberActiveSkillResultPayloadRenderer::Render(const std::shared_ptr<MemberActiveSkillResultPayload>& payload) {
  Views().footer->GetMemberButton(payload->MemberCharacter->UserCharacterId)->SetActiveSkillValue(0, false);
  RenderSkill(payload);
}

void EquipmentActiveSkillResultPayloadRenderer::Render(
    const std::shared_ptr<EquipmentActiveSkillResultPayload>& payload) {
  Views().footer->GetPlayerButton()->SetEquipmentSkillValue(0, false);
  RenderSkill(payload);
}

}  // namespace Vantle
