/*
 * Applies each end-of-turn effect to the live battle objects and keeps in the record the values
 * needed to show it.
 */
#include "battle/flow/turn/turn_actions.h"

#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/current_battle.h"
#include "core/random/math_util.h"
#include "core/texts/battle.h"

namespace Vantle {

void TurnCountAction::Execute() {
  status->AdvanceTurn();
  status->AdvanceWaveTurn();
  TurnCount = status->RemainingWaveTurnCount();
}

void WarningTurnPenaltyAction::Execute(RandomGenerator& random) {
  const int speaker = MathUtil::Random(random, 0, static_cast<int>(Members.size()));
  // With an empty list no index is valid, and at() throws.
  CharacterId = Members.at(static_cast<std::size_t>(speaker))->CharacterId;
  Message = GameString::InGamePenaltyWarningMessage;
}

void TurnPenaltyAction::Execute() {
  // A reference, so the subtraction below changes the character itself; the damage is worked out
  // before that.
  Hitpoint& hitpoint = PlayerCharacter->Hitpoint;
  Damage = std::make_shared<DamageInformation>();
  Damage->Value = TurnPenaltyDamageSpecification().Calculate(hitpoint.Value, hitpoint.Max);
  Damage->HitCount = 1;
  Damage->AttckerType = DamageInformation::CharacterType::Player;
  Damage->TargetType = DamageInformation::CharacterType::Player;
  hitpoint.Subtract(Damage->Value);
}

}  // namespace Vantle
