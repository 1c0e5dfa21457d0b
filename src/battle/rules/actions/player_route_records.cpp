/*
 * Carries out what the player meets on a route: a step with a follower, a rescue, a recovery item
 * or a C-Ball. Execute changes the characters or the status, and the record keeps the paths and
 * amounts.
 */
#include "battle/rules/actions/player_route_records.h"

#include "base/whole_numbers.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/status/in_game_status.h"

namespace Vantle {
namespace {

// The recovery factor or the C-ball time.
float ItemStrength(const FieldItemPtr& item) { return EffectValueAt(item->effectValue, 1); }

}  // namespace

PlayerCharacterMove::PlayerCharacterMove(const CharacterPtr& character, PuzzleBoardPoint to,
                                         CharacterPtr nonPlayerCharacter)
    : CharacterActionBase(character),
      WalkedPath(character->Position, to),
      NonPlayerCharacter(std::move(nonPlayerCharacter)) {
  // Both positions are still those before the step, so the NPC's path must be taken here and not
  // after Execute.
  if (NonPlayerCharacter) NpcPath = {NonPlayerCharacter->Position, From};
}

void PlayerCharacterMove::Execute() {
  Character->SetPosition(To);
  if (NonPlayerCharacter) NonPlayerCharacter->SetPosition(From);
}

// Adds one cell to each path, which keeps player and NPC in step by index.
void PlayerCharacterMove::AddMovePoint(PuzzleBoardPoint value, PuzzleBoardPoint npcValue) {
  Path.push_back(value);
  NpcPath.push_back(npcValue);
}

bool PlayerCharacterRescue::Execute() {
  if (!NonPlayerCharacter->TrackingFlag || NonPlayerCharacter->IsTracking) return false;
  NonPlayerCharacter->SetTracking(true);
  return true;
}

void PlayerCharacterLaunchRecoveryItemByPercentage::Execute() {
  Recovery = ExecuteRecord<CharacterRecoveryByPercentage>(Character, ItemStrength(Item))->Recovery;
}

void PlayerCharacterLaunchRecoveryItemByPower::Execute() {
  Recovery = ExecuteRecord<CharacterRecoveryByPower>(Character, ItemStrength(Item))->Recovery;
}

void PlayerCharacterLaunchCBall::Execute() {
  // Drops the fraction, so 7.9 gives 7, and the status gets the same whole number that the record
  // shows.
  Time = TruncateToInt(ItemStrength(CBall));
  Deref(InGameStatus).SetCBallRemainingTime(static_cast<float>(Time));
}

}  // namespace Vantle
