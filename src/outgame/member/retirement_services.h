// What retiring members would bring, and retiring them.
#pragma once

#include <memory>
#include <vector>

#include "base/handler.h"
#include "domain/member/member_payloads.h"

namespace Vantle {

class SaveCharacterSaleRequest;

struct SellCharacterPayload {
  int BeforeMoney = 0;
  int Money = 0;
  int SalePrice = 0;                      // The sold members' prices before the level's correction.
  SharedList<MemberPayload> Members;      // Those left, in store order.
  SharedList<MemberPayload> SortMembers;  // The same in the order of the lists.
};

class GetCharacterSalePriceService {
 public:
  // Summed in single precision and cut to whole gold once, at the end.
  CharacterSalePricePayload Get(const std::vector<int>& userCharacterIds) const;
};

// Retires members; the stores change only once the server has agreed.
class SellCharacterService : public std::enable_shared_from_this<SellCharacterService> {
 public:
  Handler<void(std::shared_ptr<SellCharacterPayload>)> OnCompleteHandler;

  // An empty list sends nothing and completes nothing.
  void Sell(std::vector<int> userCharacterIds);

 private:
  std::shared_ptr<SellCharacterPayload> OnSellComplete(int totalGameMoney);

  std::weak_ptr<SaveCharacterSaleRequest> saveSaleRequest;
  std::vector<int> sellCharacterIds;
};

}  // namespace Vantle
