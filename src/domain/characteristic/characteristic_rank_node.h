#pragma once

// The rank tree of a characteristic: what each rank adds and how far away it is.

#include "domain/characteristic/player_characteristic.h"

namespace Vantle {

struct MasterOccupationRankDto;

enum class CharacteristicRankNodeType : int {
  None = 0,
  Hitpoint = 1,
  AttackPower = 2,
  RecoveryPower = 3,
  Defence = 4,
  SkillLevel = 5,
};

enum class CharacteristicRankNodeStatus : int {
  None = 0,
  Passed = 1,
  Current = 2,
  Next = 3,
  LockedNotUnlock = 4,  // Guarded by a limit, and further away than the next rank.
  Unlockable = 5,       // The next rank, guarded by a limit.
  Disable = 6,          // Further away, and unguarded.
};

struct CharacteristicRankNodePayload {
  CharacteristicRankNodeType Type = CharacteristicRankNodeType::None;
  CharacteristicRankNodeStatus Status = CharacteristicRankNodeStatus::None;
  int RankNumber = 0;
  int Value = 0;  // What the rank adds.

  bool IsLocked() const {
    return Status == CharacteristicRankNodeStatus::LockedNotUnlock ||
           Status == CharacteristicRankNodeStatus::Unlockable;
  }
};

class CharacteristicRankNodePayloadFactory {
 public:
  explicit CharacteristicRankNodePayloadFactory(std::shared_ptr<PlayerCharacteristic> subject);

  // The ranks from this one up to and including the next locked one.
  SharedList<CharacteristicRankNodePayload> CreateList(int startRankNumber) const;
  std::shared_ptr<CharacteristicRankNodePayload> Create(const MasterOccupationRankDto& row) const;
  // Null when the characteristic has no such rank.
  std::shared_ptr<CharacteristicRankNodePayload> Create(int rank) const;

 private:
  CharacteristicRankNodeStatus StatusOf(const MasterOccupationRankDto& row) const;

  std::shared_ptr<PlayerCharacteristic> characteristic;
};

struct CharacteristicRankBonus {
  std::string Name;
};

class CharacteristicRankBonusFactory {
 public:
  std::shared_ptr<CharacteristicRankBonus> Create() const { return std::make_shared<CharacteristicRankBonus>(); }
};

}  // namespace Vantle
