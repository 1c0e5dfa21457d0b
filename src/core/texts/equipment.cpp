/*
 * Holds the Japanese texts for characteristics, skills, equipment, the story skip and features
 * that open with the player's progress. Five of them take one value, {0}: the rank for a limit
 * break, the gold from a sale, and the level in the unlock label and the two locked-mission
 * messages. The others are complete as they stand. Several names share the same wording, so a
 * change of wording may have to be made in more than one place.
 */
#include "core/texts/equipment.h"

namespace Vantle {

// Characteristics, equipment and locks.
const char* const GameString::CharacteristicNotUnlockMessageFormat = "ランク{0}で上限突破可能";
// {0} is the gold gained, not a price to pay: 500 gives 獲得ゴールドは500です.
const char* const GameString::EquipmentSaleConfirmMessageFormat = "装備を売却しますか？\n獲得ゴールドは{0}です";
// With 10 for {0} this reads Lv.10で解放.
const char* const GameString::UnLockLevelLabel = "Lv.{0}で解放";
// Only the end of a phrase, "strong against": what it is strong against has to come directly
// before it.
const char* const GameString::EffectiveCharacteristicTail = "に強い";
const char* const GameString::LackCharacteristicReinforcementMaterialMessage = "素材が不足しています";
const char* const GameString::LackCharacteristicReinforcementMoneyMessage = "所持金が不足しています";
// Same words as for reinforcement, under a name of its own, so the two steps can be worded apart.
const char* const GameString::LackCharacteristicLimitBreakthroughMaterialMessage = "素材が不足しています";
// The triangle points left, so the label fits only where the thing to tap is on its left.
const char* const GameString::CharacteristicUnlockableMessage = "◀タップで上限突破";
// Asks which of two screens to return to, so it needs a choice of two and not a single OK.
const char* const GameString::CharacteristicChangeCompleteScreenChangeMessage =
    "特性の変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::ActiveSkillCompleteMessage =
    "アクティブスキルの変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::ActiveSkillSelectListEmptyMessage = "選択できるスキルがありません";
const char* const GameString::EquipmentListMessage = "強化・売却したい装備をタップで選択してください";
const char* const GameString::EquipmentListEmptyMessage = "所持しているアイテムがありません";
const char* const GameString::EquipmentRecipeListMessage = "作成したい装備をタップで選択してください";
const char* const GameString::EquipmentRecipeListEmptyMessage = "所持しているアイテムがありません";
// A further warning for rare equipment; it names no amount, unlike the ordinary sale question.
const char* const GameString::EquipmentSaleConfirmHighRarityMessage =
    "高レアリティの装備ですが\n売却してもよろしいですか？";
const char* const GameString::EquipmentSaleCompleteMessage = "装備の売却が完了しました";
const char* const GameString::EquipmentReinforceConfirmMessage = "装備を強化しますか？";
const char* const GameString::EquipmentReinforcePossibleMessage = "強化可能です";
const char* const GameString::EquipmentReinforceLackMoneyMessage = "所持金が不足しています";
const char* const GameString::EquipmentReinforceLackMaterialMessage = "素材が不足しています";
// The level limit is reached, so neither more gold nor more material would help, unlike the two
// cases above.
const char* const GameString::EquipmentReinforceLevelLimitMessage = "この装備はこれ以上強化できません";
const char* const GameString::EquipmentCreatePossibleMessage = "作成可能です";
const char* const GameString::EquipmentCreateConfirmMessage = "装備を作成しますか？";
const char* const GameString::EquipmentCreateCompleteMessage = "装備の作成が完了しました";
// Offers two ways on: extend the slots or free some.
const char* const GameString::EquipmentLimitOverMessage =
    "装備の枠が不足しています\n枠を拡張するか空きを確保してください";
const char* const GameString::EquipmentCompleteMessage = "装備の変更が完了しました\nどちらの画面に戻りますか？";
const char* const GameString::EquipmentPassiveGradeA = "A";
const char* const GameString::EquipmentPassiveGradeB = "B";
const char* const GameString::EquipmentPassiveGradeC = "C";
const char* const GameString::StorySkipConfirmMessage = "ストーリーをスキップして\n先に進みますか？";
const char* const GameString::LockMessage = "機能がロックされています";
// Announces that the feature has opened and so names no level; EliteMissionLockedMessage is the
// one that gives the level still needed.
const char* const GameString::UnLockEliteMission = "機能解放：エリートミッション";
const char* const GameString::UnLockEventMission = "機能解放：イベントミッション";
const char* const GameString::EliteMissionLockedMessage = "エリートミッションはLv.{0}で解放されます";
const char* const GameString::EventMissionLockedMessage = "イベントミッションはLv.{0}で解放されます";
// This and the next two announce a characteristic (特性解放); the other announcements speak of a
// feature (機能解放).
const char* const GameString::UnLockSniper = "特性解放：スナイパー";
const char* const GameString::UnLockEngineer = "特性解放：エンジニア";
const char* const GameString::UnLockCommondo = "特性解放：コマンド";
const char* const GameString::UnLockEquipmentLevelUp = "機能解放：装備強化";
const char* const GameString::UnLockCharacteristicReinforcement = "機能解放：特性強化";
const char* const GameString::UnLockCharacteristicLimitBreak = "機能解放：特性上限突破";
const char* const GameString::UnLockTraining = "機能解放：メンバー訓練";
const char* const GameString::UnLockAwaiking = "機能解放：メンバー覚醒";
const char* const GameString::UnLockMandate = "機能解放：命令書";
// The player sees スカウト, not the word used in the constant's name.
const char* const GameString::UnLockGacha = "機能解放：スカウト";

// What the characteristic popups and the creation popup say of the chosen step.
const char* const GameString::CharacteristicReinforcementPossibleMessage = "強化可能です";
// The counterpart of the reinforcement text above, for raising the limit instead of the level.
const char* const GameString::CharacteristicLimitBreakthroughPossibleMessage = "上限突破可能です";
// Same wording as EquipmentReinforceLackMaterialMessage, but for creation; the two are changed
// separately.
const char* const GameString::EquipmentCreateLackMaterialMessage = "素材が不足しています";
const char* const GameString::EquipmentCreateLackMoneyMessage = "所持金が不足しています";

}  // namespace Vantle
