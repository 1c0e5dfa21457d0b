/*
 * Defines the questions, refusals and completion messages for widening the member and equipment
 * limits, recovering action points and using the item box. Callers pass values by position, and
 * similar messages number them differently, so check the pattern before reusing an argument list.
 */
#include "core/texts/shop.h"

namespace Vantle {

// The shop and the item box.
const char* const GameString::MemberLimitExpandConfirmMessageFormat =
    "ダイヤ{0}個でメンバー枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
// Cost, slots added, slots before, slots after, diamonds held: 1, 5, 50, 55 and 9 read as 5 more
// slots for 1 diamond, 50 to 55, with 9 held.
const char* const GameString::EquipmentLimitExpandConfirmMessageFormat =
    "ダイヤ{0}個で装備枠を{1}増やしますか？\n{2}枠 → {3}枠\n(所持ダイヤ {4})";
const char* const GameString::MemberLimitOverExpandConfirmMessageFormat =
    "所持枠が上限に達しています\nダイヤ{0}個を使用し、所持枠を増やしますか？";
// Here {0} is the new limit and {1} the diamonds held, not the cost and the increase as in the
// question.
const char* const GameString::MemberLimitExpandCompleteMessage =
    "枠の拡張が完了しました\n現在のメンバー所持枠 {0}枠\n(所持ダイヤ {1}個)";
const char* const GameString::EquipmentLimitExpandCompleteMessage =
    "枠の拡張が完了しました\n現在の装備所持枠 {0}枠\n(所持ダイヤ {1}個)";
const char* const GameString::ActionPointRecoveryConfirmMessageFormat =
    "ダイヤ{0}個で行動力を{1}回復しますか？\n(所持ダイヤ {2})";
// Leaves out the amount recovered, so the diamonds held are {1} here and {2} in the message above.
const char* const GameString::LackActionPointRecoveryConfirmMessageFormat =
    "行動力が不足しています\nダイヤを{0}消費して行動力を回復しますか？\n(所持ダイヤ {1})";
const char* const GameString::ShopExsistLimitItemDescriptionFormat = "<color=red>{0}</color>";
const char* const GameString::ItemCountFormat = "x {0}";
const char* const GameString::ItemRequiredCountFormat = "消費 {0}";
const char* const GameString::MemberLimitMaxMessage = "枠が最大のため拡張できません";
const char* const GameString::MemberLimitExpandLackChargeMoneyMessage =
    "枠の拡張に必要なダイヤが不足していますダイヤを購入しますか？";
const char* const GameString::ActionPointRecoveryMaxMessage = "回復量の上限値を超えるため回復することができません";
const char* const GameString::ActionPointRecoveryLackChargeMoneyMessage =
    "行動力の回復に必要なダイヤが不足していますダイヤを購入しますか";
const char* const GameString::ActionPointRecoverCompleteMessage = "行動力を回復しました";
const char* const GameString::SellItemCompleteMessage = "売却が完了しました";
const char* const GameString::ItemBoxUnselectedMessage = "タップでアイテムを選択してください";
const char* const GameString::ItemBoxEmptyMessage = "所持しているアイテムがありません";

}  // namespace Vantle
