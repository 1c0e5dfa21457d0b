// The equipment select page: what it lists, the comparison before a change, and the change itself.
#pragma once

#include "domain/equipment/equipment_payloads.h"

namespace Vantle {

// Whether the tutorial that follows the creation of equipment runs: it guides the player through this page.
bool IsTeamTutorial();

class StartEquipmentSelectService {
 public:
  // Every owned piece in store order, marked when the selected team carries it.
  std::shared_ptr<EquipmentSelectStartPayload> Start() const;
};

class GetEquipmentDifferenceService {
 public:
  // Before is null when the selected team carries nothing; the differences are then taken against 0.
  std::shared_ptr<EquipmentDifferencePayload> Get(int afterUserEquipmentId) const;
};

struct ChangeEquipmentPayload {};

// Gives the selected team the piece, on this device only: the team is sent when its page is left.
class ChangeEquipmentService {
 public:
  std::shared_ptr<ChangeEquipmentPayload> Change(int userEquipmentId) const;
};

}  // namespace Vantle
