// Whether a recipe can be made now, and making it.
#pragma once

#include "base/handler.h"
#include "domain/equipment/equipment_payloads.h"

namespace Vantle {

class SaveForgeEquipmentRequest;

class GetEquipmentCreateConditionService {
 public:
  // Error, with a log line, for a recipe without master row or without materials.
  std::shared_ptr<EquipmentCreateConditionPayload> Get(int userReceipeId) const;
};

// Asks the server to make a recipe's equipment and stores what it answers.
class CreateEquipmentService : public std::enable_shared_from_this<CreateEquipmentService> {
 public:
  void Create(int userReceipeId);

  Handler<void(std::shared_ptr<EquipmentCreateResultPayload>)> OnCompleteHandler;
  // Called before the error actions of a refusal or a transport error.
  Handler<void()> OnErrorHandler;

 private:
  std::weak_ptr<SaveForgeEquipmentRequest> saveForgeEquipmentRequest;
};

}  // namespace Vantle
