/*
 * Wires up the views of the battle scene and carries out the few steps that involve several of
 * them. A skill's range is shown by ShowRange and taken off at the end of RenderSkill. A gimmick
 * goes in two steps: ShowDisappearance plays the effect and reports back, and RemoveGimmick later
 * drops it from the gauges and the board.
 */
#include "battle/view/renderers/battle_views.h"

#include "battle/rules/skills/skill_action_base.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/effects/cut_in_effects.h"
#include "battle/view/effects/member_attack_effect.h"
#include "battle/view/effects/skill_combo_count_effect.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/charge_count.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/gimmick_act_payload_renderer.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(BattleViews)

void BattleViews::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_PEERS(inGameScreen, characterBoard, blockBoard, gimmickBoard, fieldItemBoard, blockInputBoard, skillRangeFrames,
             chargeSkillAttackRangeFrames, hitpointGauges, inGameHeader, footer, chargeCount, cBallTimerBoard,
             memberAttackEffect, cooperationAttackEffect, chargeSkillCutIn, skillComboCountEffect,
             gimmickActPayloadRenderer);
  BIND_FIELDS(skillRenderers);
}

void BattleViews::ShowRange(const std::shared_ptr<InGameRangeFrameData>& range) const {
  if (!range) return;
  // The range is set before the frames are shown, so that they don't appear with the cells of the
  // last skill.
  skillRangeFrames->SetRange(*range);
  skillRangeFrames->Show();
}

void BattleViews::RenderSkill(const SkillActionList& actions, const Handler<>& then) const {
  RenderInOrder(skillRenderers, actions, [then] {
    // Hidden before `then` runs. The other way round, a range shown by the next step would be
    // wiped at once.
    Views().skillRangeFrames->Hide();
    then();
  });
}

void BattleViews::ShowDisappearance(const GimmickPtr& gimmick, const Handler<>& then) const {
  // Comes before the check for a square, so a gimmick without one loses its gauge too.
  hitpointGauges->GimmickHitpoint()->Hide(gimmick);
  const Ref<FieldGimmickSquare> square = gimmickBoard->GetGimmick(gimmick);
  if (!square) return then();
  // Subscribed before the effect starts, since a completion raised within Disappearance() would
  // otherwise be missed.
  OnNext(square->OnDisappearanceCompleteHnadler, then);
  square->Disappearance();
}

void BattleViews::RemoveGimmick(const GimmickPtr& gimmick) const {
  hitpointGauges->GimmickHitpoint()->Reset(gimmick);
  gimmickBoard->RemoveGimmick(gimmick);
}

}  // namespace Vantle
