// Builds the player character, the NPC and the enemies at the start of an area.
#pragma once

#include <memory>
#include <vector>

#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/field_layout.h"
#include "data/wire/reply_records.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/mission/mission_evaluation.h"
#include "domain/organization/organization_information.h"

namespace Vantle {

// The player's battle stats. Hit points, defence and evasion are those of the whole party.
class InGamePlayerCharacterPrameterSpecification {
 public:
  InGamePlayerCharacterPrameterSpecification(std::shared_ptr<PlayerCharacteristic> playerCharacteristic,
                                             std::shared_ptr<EquipmentInformation> playerEquipment,
                                             MemberList teamMembers);

  PassiveSkillList GetEquipmentPassiveSkills() const;
  Attribute CalculateAttribute() const;
  int CalculateHitpoint() const;
  int CalculateAttackPower() const;
  int CalculateDefence() const;
  int CalculateRecoveryPower() const;
  float CalculateCriticalRate() const;
  float CalculateEvasion() const;

 private:
  std::shared_ptr<PlayerCharacteristic> characteristic;
  std::shared_ptr<EquipmentInformation> equipment;  // May be null.
  MemberList members;
  PassiveSkillList passiveSkills;
};

class InGamePlayerCharacterFactory {
 public:
  // Also applies the equipment's passive skill to the team. The layout entry may be null.
  CharacterPtr Create(const OrganizationInformation& organization, InGameEntryTeam& team,
                      const PlayerLayoutInformation* layout) const;
};

class InGameNonPlayerCharacterFactory {
 public:
  // The guard condition names the NPC. The layout entry may be null.
  CharacterPtr Create(int id, const InGameAreaWaveEnemyDto& row, const MissionEvaluationInformation& guardCondition,
                      const NonPlayerCharacterLayoutInformation* layout) const;
};

class InGameEnemyCharacterFactory {
 public:
  // An enemy as the development tools describe it.
  struct DebugEnemy {
    int EnemyId = 0;
    int Level = 1;
    PuzzleBoardPoint Position;
    int AttackTargetTypeId = 0;
    bool Boss = false;
  };

  CharacterPtr Create(int id, const InGameAreaWaveEnemyDto& row, const EnemyLayoutInformation& layout,
                      const std::vector<InGameAreaWaveEnemyItemDto>& dropRows) const;
  CharacterPtr DebugCreate(int id, const DebugEnemy& enemy, int waveId) const;
};

}  // namespace Vantle
