#pragma once

// Texts of the shop and the item box. Placeholders such as {0} are filled by Format.

namespace Vantle {

namespace GameString {
// The shop and the item box.
extern const char* const MemberLimitExpandConfirmMessageFormat;
extern const char* const EquipmentLimitExpandConfirmMessageFormat;
extern const char* const MemberLimitOverExpandConfirmMessageFormat;
extern const char* const MemberLimitExpandCompleteMessage;
extern const char* const EquipmentLimitExpandCompleteMessage;
extern const char* const ActionPointRecoveryConfirmMessageFormat;
extern const char* const LackActionPointRecoveryConfirmMessageFormat;
extern const char* const ShopExsistLimitItemDescriptionFormat;
extern const char* const ItemCountFormat;
extern const char* const ItemRequiredCountFormat;
extern const char* const MemberLimitMaxMessage;
extern const char* const MemberLimitExpandLackChargeMoneyMessage;
extern const char* const ActionPointRecoveryMaxMessage;
extern const char* const ActionPointRecoveryLackChargeMoneyMessage;
extern const char* const ActionPointRecoverCompleteMessage;
extern const char* const SellItemCompleteMessage;
extern const char* const ItemBoxUnselectedMessage;
extern const char* const ItemBoxEmptyMessage;
}  // namespace GameString

}  // namespace Vantle
