/*
 * Declares the texts as shared constants, so screens refer to a text by name and its wording stays
 * in one source file. A new text needs both a declaration here and a definition there: a missing
 * definition shows up only when something that uses the name is linked. Whether a text takes an
 * argument cannot be seen from its type, so the notes below mark those that do.
 */
#pragma once

// Texts of characteristics, equipment and locked features. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// Characteristics, equipment and locks.
extern const char* const CharacteristicNotUnlockMessageFormat;
// Takes the gold that the sale brings.
extern const char* const EquipmentSaleConfirmMessageFormat;
// Takes the level at which the thing opens.
extern const char* const UnLockLevelLabel;
// Not a sentence by itself: it follows the name of what the characteristic is strong against.
extern const char* const EffectiveCharacteristicTail;
// Reinforcement and limit break have separate texts for missing material; the missing-money text
// here is named for reinforcement.
extern const char* const LackCharacteristicReinforcementMaterialMessage;
extern const char* const LackCharacteristicReinforcementMoneyMessage;
extern const char* const LackCharacteristicLimitBreakthroughMaterialMessage;
extern const char* const CharacteristicUnlockableMessage;
extern const char* const CharacteristicChangeCompleteScreenChangeMessage;
extern const char* const ActiveSkillCompleteMessage;
extern const char* const ActiveSkillSelectListEmptyMessage;
extern const char* const EquipmentListMessage;
extern const char* const EquipmentListEmptyMessage;
extern const char* const EquipmentRecipeListMessage;
extern const char* const EquipmentRecipeListEmptyMessage;
// Separate from the ordinary sale question and takes no argument.
extern const char* const EquipmentSaleConfirmHighRarityMessage;
extern const char* const EquipmentSaleCompleteMessage;
extern const char* const EquipmentReinforceConfirmMessage;
// The possible, lacking and limit texts describe the state of one reinforcement; the confirm text
// above asks before it is done.
extern const char* const EquipmentReinforcePossibleMessage;
extern const char* const EquipmentReinforceLackMoneyMessage;
extern const char* const EquipmentReinforceLackMaterialMessage;
extern const char* const EquipmentReinforceLevelLimitMessage;
extern const char* const EquipmentCreatePossibleMessage;
extern const char* const EquipmentCreateConfirmMessage;
extern const char* const EquipmentCreateCompleteMessage;
extern const char* const EquipmentLimitOverMessage;
extern const char* const EquipmentCompleteMessage;
// Grade letters kept as texts, so they can be displayed like any other label.
extern const char* const EquipmentPassiveGradeA;
extern const char* const EquipmentPassiveGradeB;
extern const char* const EquipmentPassiveGradeC;
extern const char* const StorySkipConfirmMessage;
extern const char* const LockMessage;
extern const char* const UnLockEliteMission;
extern const char* const UnLockEventMission;
// This and the next take the required level; the UnLock announcements around them take nothing.
extern const char* const EliteMissionLockedMessage;
extern const char* const EventMissionLockedMessage;
extern const char* const UnLockSniper;
extern const char* const UnLockEngineer;
extern const char* const UnLockCommondo;
extern const char* const UnLockEquipmentLevelUp;
extern const char* const UnLockCharacteristicReinforcement;
extern const char* const UnLockCharacteristicLimitBreak;
extern const char* const UnLockTraining;
extern const char* const UnLockAwaiking;
extern const char* const UnLockMandate;
extern const char* const UnLockGacha;

// What the characteristic popups and the creation popup say of the chosen step.
extern const char* const CharacteristicReinforcementPossibleMessage;
// Says that the step can be taken; the Lack texts say what stands in its way.
extern const char* const CharacteristicLimitBreakthroughPossibleMessage;
extern const char* const EquipmentCreateLackMaterialMessage;
extern const char* const EquipmentCreateLackMoneyMessage;
}  // namespace GameString

}  // namespace Vantle
