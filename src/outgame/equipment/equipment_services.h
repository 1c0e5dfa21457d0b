// What the equipment pages ask of the stores, and their commands: sale and protection.
#pragma once

#include "base/handler.h"
#include "domain/equipment/equipment_payloads.h"

namespace Vantle {

class StartEquipmentService {
 public:
  // The equipment and the recipes as their sort lists show them; equipment that any team carries is marked.
  std::shared_ptr<EquipmentStartPayload> Start() const;
};

class GetEquipmentOverCountService {
 public:
  // How many pieces are owned beyond the limit; 0 within it.
  int Get() const;
  bool IsMax() const;
};

class GetSortEquipmentListService {
 public:
  SharedList<EquipmentPayload> Get() const;
};

class GetSortEquipmentRecipeListService {
 public:
  SharedList<EquipmentRecipePayload> Get() const;
};

class SellEquipmentService : public std::enable_shared_from_this<SellEquipmentService> {
 public:
  void Sell(int userEquipmentId);

  Handler<void(std::shared_ptr<SellEquipmentResultPayload>)> OnCompleteHandler;
};

class ProtectEquipmentService : public std::enable_shared_from_this<ProtectEquipmentService> {
 public:
  // Sends nothing, and reports false, when the equipment is gone or already as asked.
  void Protect(int userEquipmentId, bool protectFlag);

  Handler<void(bool)> OnCompleteHandler;
};

// The two ways of choosing what the equipment detail page shows.
class SetEquipmentDetailService {
 public:
  void Set(int userEquipmentId) const;
};

class SetRecipeEquipmentDetailService {
 public:
  // What a recipe makes, at level 1 and without a passive skill.
  void Set(int equipmentId) const;
};

class GetEquipmentDetailService {
 public:
  std::shared_ptr<EquipmentDetailPayload> Get() const;
};

}  // namespace Vantle
