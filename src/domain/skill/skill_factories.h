#pragma once

// Builds the skill records from master rows. Ranges are built without a direction, so a Front range covers nothing
// until a battle character rebuilds it with its own.

#include <optional>

#include "domain/shared/shared_list.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct MasterCharacterChargeSkillDto;
struct MasterEnemySkillGroupDto;
struct MasterPlayerChargeSkillDto;
struct UserPlayerSkillDto;

class CharacterActiveSkillInformationFactory {
 public:
  // Null when the id or the level is 0; throws when a master row is missing.
  std::shared_ptr<CharacterActiveSkillInformation> Create(int skillId, int level) const;
};

// Each form answers null when the skill or its level has no master row.
class PlayerActiveSkillInformationFactory {
 public:
  std::shared_ptr<PlayerActiveSkillInformation> Create(
      int activeSkillId, int skillLevel, int userPlayerSkillId = 0,
      CharacteristicType characteristicType = CharacteristicType::None) const;
  std::shared_ptr<PlayerActiveSkillInformation> Create(const UserPlayerSkillDto& dto) const;
  std::shared_ptr<PlayerActiveSkillInformation> Create(const std::optional<UserPlayerSkillDto>& dto) const;
};

class CharacterChargeSkillInformationFactory {
 public:
  std::shared_ptr<CharacterChargeSkillInformation> Create(const MasterCharacterChargeSkillDto& dto) const;
  SharedList<CharacterChargeSkillInformation> CreateList(const SharedList<MasterCharacterChargeSkillDto>& dtos) const;
};

class PlayerChargeSkillInformationFactory {
 public:
  std::shared_ptr<PlayerChargeSkillInformation> Create(const MasterPlayerChargeSkillDto& dto) const;
};

class EnemyCharacterSkillInformationFactory {
 public:
  // Null, and an error in the log, when the skill that the row names does not exist.
  std::shared_ptr<EnemyCharacterSkillInformation> Create(const MasterEnemySkillGroupDto& dto) const;
  // The skills that exist, by ascending priority number.
  SharedList<EnemyCharacterSkillInformation> CreateList(const SharedList<MasterEnemySkillGroupDto>& dtos) const;
};

class EquipmentPassiveSkillInformationFactory {
 public:
  // Null when there is no such skill.
  std::shared_ptr<EquipmentPassiveSkillInformation> Create(int skillId) const;
  // One entry an id, null ones included.
  SharedList<EquipmentPassiveSkillInformation> CreateList(const std::vector<int>& skillIds) const;
};

}  // namespace Vantle
