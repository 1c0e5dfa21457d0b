// The queries and commands of the characteristic pages: listing, changing a team's characteristic, the rank tree,
// and the two operations that spend materials, reinforcement and limit break.
#pragma once

#include <memory>

#include "base/handler.h"
#include "domain/characteristic/characteristic_payloads.h"

namespace Vantle {

class GetCharacteristicListService {
 public:
  // The selected team's characteristic apart, and all the others in store order.
  std::shared_ptr<CharacteristicListPayload> Get() const;
};

class ChangeCharacteristicService {
 public:
  // Changes the selected team in memory only; the team page sends it when it is left.
  std::shared_ptr<ChangeCharacteristicPayload> Change(CharacteristicType afterType) const;
};

class GetCharacteristicDetailService {
 public:
  std::shared_ptr<CharacteristicDetailPayload> Get(CharacteristicType type) const;
};

class GetCharacteristicReinforcementConditionService {
 public:
  std::shared_ptr<CharacteristicReinforcementConditionPayload> Get(CharacteristicType type) const;
};

class GetCharacteristicLimitBreakthroughConditionService {
 public:
  // Error when no unbroken limit guards the next rank.
  std::shared_ptr<CharacteristicLimitBreakthroughConditionPayload> Get(CharacteristicType type) const;
};

class ReinforceCharacteristicService : public std::enable_shared_from_this<ReinforceCharacteristicService> {
 public:
  void Reinforce(CharacteristicType type);

  // Only on success.
  Handler<void(std::shared_ptr<ReinforceCharacteristicResultPayload>)> OnCompleteHandler;
};

class BreakCharacteristicLimitService : public std::enable_shared_from_this<BreakCharacteristicLimitService> {
 public:
  void Break(CharacteristicType type);

  // Only on success.
  Handler<void(std::shared_ptr<BreakCharacteristicLimitResultPayload>)> OnCompleteHandler;
};

}  // namespace Vantle
