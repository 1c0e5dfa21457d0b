/*
 * Fills the two plain data holders of a skill's presentation: a record that refers to its steps by
 * group ID, and a payload that holds the steps themselves. Neither constructor looks anything up,
 * so the payload's steps, targets and position must be settled by its caller.
 */
#include "battle/rules/skills/skill_stage_effect.h"

#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {

SkillStageEffect::SkillStageEffect(SkillType type, CharacterPtr character, int effectGroupId, int cutinAssetBundleId,
                                   int voiceAssetBundleId, CharacterList targets, GimmickList gimmicks)
    : SkillActionBase(std::move(character)),
      Type(type),
      SkillEffectGroupId(effectGroupId),
      Targets(std::move(targets)),
      TargetGimmicks(std::move(gimmicks)),
      CutinAssetBundleId(cutinAssetBundleId),
      VoiceAssetBundleId(voiceAssetBundleId) {
  // Tests the base's member, since the parameter has already been moved from. The cell is copied,
  // so a later move of the character leaves the record unchanged; without a character it stays
  // empty.
  if (Character) ActivePosition = Character->Position;
}

SkillStageEffectPayload::SkillStageEffectPayload(CharacterPtr character, GimmickPtr gimmick,
                                                 std::optional<PuzzleBoardPoint> activePosition, int cutinAssetBundleId,
                                                 int voiceAssetBundleId, StageEffectList actions, CharacterList targets,
                                                 GimmickList targetGimmicks)
    : Character(std::move(character)),
      Gimmick(std::move(gimmick)),
      ActivePosition(activePosition),
      Actions(std::move(actions)),
      Targets(std::move(targets)),
      TargetGimmicks(std::move(targetGimmicks)),
      CutinAssetBundleId(cutinAssetBundleId),
      VoiceAssetBundleId(voiceAssetBundleId) {}

}  // namespace Vantle
