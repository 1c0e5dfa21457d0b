#pragma once

// The protagonist's occupations. The player owns one of each type and raises it rank by rank; some ranks are guarded
// by a limit that must be broken first.

#include <optional>
#include <string>

#include "domain/shared/record_repository.h"
#include "domain/shared/stat_specification.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct UserOccupationDto;

enum class CharacteristicStatus : int { Nomal = 1, LimitReached = 2, RankMax = 3 };

struct PlayerCharacteristic : BaseStats {
  using ChargeSkills = std::optional<SharedList<PlayerChargeSkillInformation>>;

  int Id = 0;
  CharacteristicStatus Status = CharacteristicStatus::Nomal;
  CharacteristicType Type = CharacteristicType::None;
  std::string Name;
  std::string Description;
  int Rank = 0;
  // By block attribute. All five are absent when the characteristic has no charge skill group.
  ChargeSkills ChargeSkillsNone;
  ChargeSkills ChargeSkillsSpade;
  ChargeSkills ChargeSkillsHeart;
  ChargeSkills ChargeSkillsDiamond;
  ChargeSkills ChargeSkillsClover;
  int LatestLimitBreakId = 0;  // The limit row broken last; 0 for none.
  int ReinforcementBaseCost = 0;
  VANTLE_FIELDS(Id, Status, Type, Name, Description, Rank, Hitpoint, AttackPower, Defence, RecoveryPower, EvasionRate,
                CriticalRate, ChargeSkillsNone, ChargeSkillsSpade, ChargeSkillsHeart, ChargeSkillsDiamond,
                ChargeSkillsClover, LatestLimitBreakId, ReinforcementBaseCost)

  // Puts the attribute's own list in ascending order of BootCount and returns it.
  ChargeSkills GetChargeSkills(Attribute attribute);

  // Neither recomputes the stats; the factory does.
  void SetRank(int rank);
  void BreakLimit(int latestLimitBreakId);
};

class PlayerCharacteristicFactory {
 public:
  // Throws when the occupation, or one of its ranks up to the current one, has no master row.
  std::shared_ptr<PlayerCharacteristic> Create(const UserOccupationDto& dto) const;
};

using PlayerCharacteristicRepository =
    TableRepository<PlayerCharacteristic, &PlayerCharacteristic::Type, CharacteristicType>;

class PlayerCharacteristicSpecification {
 public:
  // Throws when the rank has no master row.
  bool IsMaxRank(const PlayerCharacteristic& characteristic) const;
};

// Each type is strong against exactly one other.
class CharacteristicStrengthSpecification {
 public:
  std::vector<CharacteristicType> GetEffectiveTypes(CharacteristicType type) const;
  bool IsStrong(CharacteristicType type, CharacteristicType against) const;
  bool IsWeak(CharacteristicType type, CharacteristicType against) const { return IsStrong(against, type); }
};

}  // namespace Vantle
