// A wave as it stands when it is first shown, at the battle's start or after a wave change.
#pragma once

#include "battle/rules/battle_types.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

struct CurrentBattle;

struct WavePayload : DomainPayloadObjectBase {
  WavePayload() = default;
  explicit WavePayload(const CurrentBattle& battle);

  int WaveNumber = 0;
  int LastWaveNumber = 0;
  int TurnCount = 0;  // Turns left before the penalty.
  BlockList Blocks;
  BlockList UnusedBlocks;
  CharacterPtr PlayerCharacter;
  CharacterList Enemies;
  CharacterList NonPlayerCharacters;
  GimmickList FloorGimmicks;
  GimmickList BuildingGimmicks;
  GimmickList WallGimmicks;
  BarricadeList Barricades;
  FieldItemList Items;
};

struct WaveChangePlayload : WavePayload {
  using WavePayload::WavePayload;

  bool Boss = false;
};

class WaveChangeService {
 public:
  explicit WaveChangeService(Battle& battle) : battle(&battle) {}

  // For the wave that the last phase advanced to.
  std::shared_ptr<WaveChangePlayload> GetPayload() const;

 private:
  Battle* battle;
};

}  // namespace Vantle
