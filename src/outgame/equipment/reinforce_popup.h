// The popup that raises a piece of equipment by one level. It stays open after a reinforcement, filled again for the
// next level, while a 2.6 s effect takes every touch.
#pragma once

#include <vector>

#include "domain/equipment/equipment_payloads.h"
#include "ui/framework/popup_base.h"

namespace Vantle {

class EquipmentCreatePopupMaterialItem;
class EquipmentForgeEffect;
class EquipmentListTabContent;
class ImageButton;
class ItemIcon;
class Label;
class RarityIcon;

// The four stats that a level changes.
class EquipmentReinforceParameterSet : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(int hitpointValue, int attackPowerValue, int recoveryPowerValue, int defenceValue,
                    const char* format = "{0}");

 private:
  Ref<Label> hitpoint;
  Ref<Label> attackPower;
  Ref<Label> recoveryPower;
  Ref<Label> defence;
};

// Puts what a reinforcement left into the header, and the piece as it is now into the page's tile and panel.
class ReinforceEquipmentResultPayloadRenderer {
 public:
  void Render(const ReinforceEquipmentResultPayload& payload) const;

  Ref<EquipmentListTabContent> equipmentListTabContent;  // None where the page shows no list.
};

class EquipmentReinforcePopup : public PopupBase<EquipmentReinforcePopup> {
 public:
  static void Open(int userEquipmentId);

  void Bind(Binder& bind) override;

 private:
  void Initialize();
  void loadResource(int id);
  void SetParameter();
  void OnReinforceButtonClick();
  void OnCloseButtonClick();
  void OnLongPressEquipItemIcon();
  void OnClickMaterialItemIcon(const Ref<EquipmentCreatePopupMaterialItem>& item);
  void OnReinforceComplete(const std::shared_ptr<ReinforceEquipmentResultPayload>& result);
  Routine animatorOff();

  Ref<Label> upperMessage;
  Ref<ItemIcon> equipmentItemIcon;
  Ref<RarityIcon> rarityIcon;
  Ref<Label> grade;
  Ref<Label> reinforceCount;
  std::vector<Ref<EquipmentCreatePopupMaterialItem>> items;
  Ref<EquipmentReinforceParameterSet> beforeParameter;
  Ref<EquipmentReinforceParameterSet> afterParameter;
  Ref<EquipmentReinforceParameterSet> differenceParameter;
  Ref<Label> labelPossessionMoney;
  Ref<Label> money;
  Ref<Label> cost;
  Ref<Label> lowerMessage;
  Ref<ImageButton> reinforceButton;
  Ref<EquipmentForgeEffect> EquipStrengthen;
  ReinforceEquipmentResultPayloadRenderer reinforceEquipmentResultPayloadRenderer;
  Color costColor = Color::White;
  Color lackCostColor = Color::Red;

  bool initialized = false;
  int userEquipmentId = 0;
  std::shared_ptr<EquipmentReinforcementConditionPayload> payload;
};

}  // namespace Vantle
