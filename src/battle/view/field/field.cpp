/*
 * Collects the parts of the battle field and passes one Initialize call on to each of them. Bind
 * has to run first, because Initialize uses every reference without a check.
 */
#include "battle/view/field/field.h"

#include "battle/view/effects/damage_effect.h"
#include "battle/view/effects/field_skill_effect_board_view.h"
#include "battle/view/effects/skill_stage_effect_views.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/field/field_wall.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(Field)

void Field::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_PEERS(characterBoard, blockBoard, gimmickBoard, fieldItemBoard, barricadeBoardView, damageValueContainer,
             damageEffectContainer, skillEffectBoard, skillScreenStageEffect, skillMotionStageEffect,
             targetSkillStageEffectContainer, cBallActiveBoard, fieldWall);
}

// The character and block boards drop their lookup tables here, so their views can't be found by
// id or cell again until a wave's characters and blocks are set.
void Field::Initialize() {
  characterBoard->Initialize();
  blockBoard->Initialize();
  damageValueContainer->Initialize();
  damageEffectContainer->Initialize();
  gimmickBoard->Initialize();
  fieldItemBoard->Initialize();
  barricadeBoardView->Initialize();
  skillEffectBoard->Initialize();
  skillScreenStageEffect->Initialize();
  targetSkillStageEffectContainer->Initialize();
  skillMotionStageEffect->Initialize();
  cBallActiveBoard->Initialize();
  fieldWall->Initilaize();
}

}  // namespace Vantle
