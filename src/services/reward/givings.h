// What a present or a mandate's reward gives, built whole before any store is changed.
#pragma once

#include <vector>

#include "data/wire/user_records.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

struct SavePresentReceivedResponseDto;
struct SaveClearOrderResponseDto;
struct MemberInformation;
struct EquipmentInformation;
struct EquipmentRecipeInformation;

// A row that cannot be built throws from the constructor while the stores are as they were, so that the retry, which
// the server answers with the same reply, finds nothing credited yet.
class Givings {
 public:
  explicit Givings(const SavePresentReceivedResponseDto& reply);  // Item amounts are gains.
  explicit Givings(const SaveClearOrderResponseDto& reply);       // Item amounts are new totals.

  // Changes the player and the stores. Nothing that it does can fail on the reply's rows.
  void Credit() const;

 private:
  enum class ItemAmounts { AreGains, AreTotals };

  template <class Reply>
  Givings(const Reply& reply, ItemAmounts amounts);

  int gameMoney = 0;
  int chargeMoney = 0;
  int gachaPoint = 0;
  ItemAmounts itemAmounts;
  std::vector<UserItemDto> items;
  SharedList<MemberInformation> members;
  SharedList<EquipmentInformation> equipment;
  SharedList<EquipmentRecipeInformation> recipes;
};

}  // namespace Vantle
