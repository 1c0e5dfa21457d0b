// The protagonist's panel on the team pages.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

class CharacteristicIcon;
class ItemIcon;
class Label;
class PlayerLargeIcon;
class RarityIcon;
struct EquipmentInformation;
struct OrganizationPlayerPayload;

class OrganizationPlayerFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  // The payload must be that of the selected team.
  void SetParameter(const OrganizationPlayerPayload& player);

 private:
  void ShowPortrait();
  void ShowEquipment(const EquipmentInformation* equipment);

  Ref<CharacteristicIcon> characteristicIcon;
  Ref<PlayerLargeIcon> playerLargeIcon;
  Ref<ItemIcon> equipmentIcon1;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> rank, hitpoint, attackPower, activeSkillDescription, grade;
};

}  // namespace Vantle
