// The popup that makes a piece of equipment from a recipe: what it needs and gives, then a 2.6 s effect under which
// nothing can be touched, so that a second tap cannot pay twice.
#pragma once

#include <vector>

#include "domain/equipment/equipment_payloads.h"
#include "ui/framework/popup_base.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class AttributeIcon;
class EquipmentCreatePopupMaterialItem;
class EquipmentListView;
class ImageButton;
class ItemIcon;
class Label;
class RarityIcon;
struct CommonResponseDto;

// The six stats of what a recipe makes.
class EquipmentCreateParameterSet : public StatLabels {
 public:
  void SetParameter(const BaseStats& stats) { ShowStats(stats, RateStyle::Percent); }
};

// Plays the effect of a creation or a reinforcement: the icon of the piece turning in light. It covers the screen and
// takes every touch until it is hidden.
class EquipmentForgeEffect : public Component {
 public:
  void Bind(Binder& bind) override;
  void Play(int itemId);
  void Hide() { GetNode()->SetActive(false); }

  static constexpr float Seconds = 2.6f;

 private:
  Ref<ItemIcon> EpuipIcon;
  Ref<Animator> animator;
};

// Puts what a creation left into the header and the new piece at the end of the page's equipment list.
class EquipmentCreateResultPayloadRenderer {
 public:
  void Render(const EquipmentCreateResultPayload& payload) const;

  Ref<EquipmentListView> equipmentListView;  // None where the page shows no list.
};

class EquipmentCreatePopup : public PopupBase<EquipmentCreatePopup> {
 public:
  // Nothing opens for a recipe in error. A given handler replaces the one kept from before.
  static void Open(int userReceipeId, Handler<void()> onCreateComplete = {});

  void Bind(Binder& bind) override;
  void Close();

  // After a creation, once the piece is stored: for the page to rebuild its recipe list and counts.
  Handler<void()> OnCreateCompleteHandler;

 private:
  void Initialize();
  void Load(int userReceipeId);
  void SetParameter();
  void OnCreateButtonClick();
  void OnCloseButtonClick();
  void OnLongPressEquipItemIcon();
  void OnClickMaterialItemIcon(const Ref<EquipmentCreatePopupMaterialItem>& item);
  void OnCreateComplete(const std::shared_ptr<EquipmentCreateResultPayload>& payload);
  Routine animatorOff();
  void OnYesButtonClick();

  // The creation tutorial makes its piece through the tutorial's requests, and then starts the next tutorial.
  void StartTutorialClear();
  void onTutorialClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response);
  Routine Complete();
  void TutorialStart();
  void onTutorialStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response);

  void OnEnable() override;
  void OnDisable() override;

  Ref<Label> upperMessage;
  Ref<ItemIcon> equipmentItemIcon;
  Ref<RarityIcon> rarityIcon;
  std::vector<Ref<EquipmentCreatePopupMaterialItem>> items;
  Ref<EquipmentCreateParameterSet> parameter;
  Ref<Label> activeSkillDescription;
  Ref<AttributeIcon> attributeIcon;
  Ref<Label> labelPossessionMoney;
  Ref<Label> money;
  Ref<Label> cost;
  Ref<Label> lowerMessage;
  Ref<ImageButton> createButton;
  EquipmentCreateResultPayloadRenderer equipmentCreateResultPayloadRenderer;
  Ref<EquipmentForgeEffect> EquipCreate;
  Ref<Node> TutorialReturnButton;  // The equipment page's, which the scene names: it outlives the closed popup.
  Ref<Node> mask;
  Ref<ImageButton> closeButton;
  Color costColor = Color::White;
  Color lackCostColor = Color::Red;

  bool initialized = false;
  int userReceipeId = 0;
  int EquipmentItemId = 0;
  Tween blinkTween;
  std::shared_ptr<EquipmentCreateConditionPayload> equipmentCreateConditionPayload;
  std::shared_ptr<EquipmentCreateResultPayload> equipmentCreateResultPayload;
};

}  // namespace Vantle
