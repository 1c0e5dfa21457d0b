/*
 * Gathers the state of the current wave from the battle into one payload for display, and adds for
 * a wave change whether a boss is present.
 */
#include "battle/flow/turn/wave_payload.h"

#include "battle/rules/current_battle.h"

namespace Vantle {

WavePayload::WavePayload(const CurrentBattle& battle)
    : WaveNumber(battle.Status->WaveNumber()),
      LastWaveNumber(battle.Status->LastWaveNumber()),
      TurnCount(battle.Status->RemainingWaveTurnCount()),
      Blocks(battle.Board->Blocks),
      UnusedBlocks(battle.Board->UnusedBlocks),
      PlayerCharacter(battle.Player),
      Enemies(battle.Field->Enemies),
      NonPlayerCharacters(battle.Field->NonPlayerCharacters),
      FloorGimmicks(battle.Field->FloorGimmicks),
      BuildingGimmicks(battle.Field->BuildingGimmicks),
      WallGimmicks(battle.Field->WallGimmicks),
      Barricades(battle.Field->Barricades),
      Items(battle.Field->Items) {}

// Reads the battle at the time of the call, so before the change it would describe the old wave.
std::shared_ptr<WaveChangePlayload> WaveChangeService::GetPayload() const {
  const CurrentBattle current(*battle);
  auto payload = std::make_shared<WaveChangePlayload>(current);
  // The inherited constructor leaves Boss false, so it is set separately.
  payload->Boss = current.Field->ExistBossEnemy();
  return payload;
}

}  // namespace Vantle
