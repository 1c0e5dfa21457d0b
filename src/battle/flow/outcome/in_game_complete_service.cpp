#include "battle/flow/outcome/in_game_complete_service.h"

#include "battle/flow/information/navigation_messages.h"
#include "battle/rules/characters/attack_targets.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/skills/stage_effect_catalogue.h"

namespace Vantle {

void InGameCompleteService::Complete() const {
  InGameStatusRepository().Clear();
  InGameStatisticsRepository().Clear();
  WaveInformationRepository().Clear();
  InGamePlayerCharacterRepository().Clear();
  InGameEnemyCharacterRepository().Clear();
  InGameNonPlayerCharacterRepository().Clear();
  PuzzleFieldRepository().Clear();
  PuzzleBoardRepository().Clear();
  TargetEnemyRepository().Clear();
  InGameEntryTeamRepository().Clear();
  InGameNavigationMessageRepository().Clear();
  InGameSkillStageEffectRepository().Clear();
}

}  // namespace Vantle
