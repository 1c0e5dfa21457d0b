// The first record of every skill. It changes nothing and carries what the presentation needs.
#pragma once

#include <optional>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/skills/skill_action_base.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "core/board/puzzle_board_point.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

class SkillStageEffect final : public SkillActionBase {
 public:
  VANTLE_ACTION_RECORD(SkillStageEffect)

  enum class SkillType : int {
    None = 0,
    PlayerActiveSkill = 1,
    EquipmentActiveSkill = 2,
    MemberActiveSkill = 3,
    PlayerChargeSkill = 4,
    MemberChargeSkill = 5,
    EnemySkill = 6,
    Gimmmick = 7,
  };

  SkillStageEffect(SkillType type, CharacterPtr character, int effectGroupId, int cutinAssetBundleId,
                   int voiceAssetBundleId, CharacterList targets, GimmickList gimmicks);

  SkillType Type;
  int SkillEffectGroupId;
  // What the skill damaged and broke.
  CharacterList Targets;
  GimmickList TargetGimmicks;
  int CutinAssetBundleId;
  int VoiceAssetBundleId;
  std::optional<PuzzleBoardPoint> ActivePosition;
};

// A stage effect together with the steps of its group, ready to be played.
class SkillStageEffectPayload : public DomainPayloadObjectBase {
 public:
  SkillStageEffectPayload(CharacterPtr character, GimmickPtr gimmick, std::optional<PuzzleBoardPoint> activePosition,
                          int cutinAssetBundleId, int voiceAssetBundleId, StageEffectList actions,
                          CharacterList targets, GimmickList targetGimmicks);

  // Either a character or a gimmick acts.
  CharacterPtr Character;
  GimmickPtr Gimmick;
  std::optional<PuzzleBoardPoint> ActivePosition;
  StageEffectList Actions;
  CharacterList Targets;
  GimmickList TargetGimmicks;
  int CutinAssetBundleId;
  int VoiceAssetBundleId;
};

}  // namespace Vantle
