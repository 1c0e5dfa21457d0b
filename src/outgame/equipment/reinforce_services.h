// What the next level of a piece of equipment costs and gives, and buying it.
#pragma once

#include "base/handler.h"
#include "domain/equipment/equipment_payloads.h"

namespace Vantle {

class SaveEquipmentLevelUpRequest;

class GetEquipmentReinforcementConditionService {
 public:
  // Error, with a log line, for a level without master row or without materials.
  std::shared_ptr<EquipmentReinforcementConditionPayload> Get(int userEquipmentId) const;
};

// Asks the server for one level more and stores the piece as it comes back, at the end of the stored lists.
class ReinforceEquipmentService : public std::enable_shared_from_this<ReinforceEquipmentService> {
 public:
  void Reinforce(int userPlayerEquipmentId);

  Handler<void(std::shared_ptr<ReinforceEquipmentResultPayload>)> OnCompleteHandler;

 private:
  std::weak_ptr<SaveEquipmentLevelUpRequest> saveEquipmentLevelUpRequest;
};

}  // namespace Vantle
