/*
 * Executes the records for walking, setting off floor gimmicks and recovering hit points. Both
 * recoveries go through RecoverShareOf and differ only in the stat they hand it.
 */
#include "battle/rules/actions/character_records.h"

#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/gimmicks/gimmick_actions_factory.h"
#include "battle/rules/gimmicks/gimmick_data.h"

namespace Vantle {

CharacterMove::CharacterMove(const CharacterPtr& character, PuzzleBoardPoint to)
    : CharacterActionBase(character), WalkedPath(character->Position, to) {}

void CharacterMove::Execute() { Character->SetPosition(To); }

void CharacterLaunchFloorGimmick::Execute(RandomGenerator& random) {
  GimmickActions = StepOnFloorGimmick(random, Character, puzzleField, FloorGimmick);
}

void CharacterRecovery::RecoverShareOf(int stat) {
  Recovery = SkillRecoveryByPercentageSpecification().Calculate(stat, recoveryValue);
  // The amount is noted before the maximum cuts it off. At 170 of 200 hit points, a factor of 0.3
  // on the maximum gives a Recovery of 60, though only 30 are gained.
  Character->Hitpoint.Add(Recovery);
}

void CharacterRecoveryByPower::Execute() { RecoverShareOf(Character->RecoveryPower.Value); }

void CharacterRecoveryByPercentage::Execute() { RecoverShareOf(Character->Hitpoint.Max); }

std::shared_ptr<GimmickActions> StepOnFloorGimmick(RandomGenerator& random, const CharacterPtr& character,
                                                   const FieldPtr& field, const GimmickPtr& gimmick) {
  auto actions = GimmickActionsFactory(random, character, field)
                     .CreateLaunchActions(gimmick, GimmickActionBase::TurnTypeOf(*character));
  // Comes after the launch actions have been created from the gimmick. One without the flag stays
  // on the field and can go off again.
  if (gimmick->OneTimeFlag) field->RemoveFloorGimmick(gimmick);
  return actions;
}

}  // namespace Vantle
