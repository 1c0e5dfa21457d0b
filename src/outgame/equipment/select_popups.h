// The popups of the equipment select page: the comparison of what the team carries with what was picked, and, when
// the page was opened from the protagonist, the question of where to go back to.
#pragma once

#include "core/texts/equipment.h"
#include "domain/equipment/equipment_payloads.h"
#include "ui/framework/popup_base.h"
#include "ui/popups/return_choice_popup.h"
#include "ui/widgets/stat_labels.h"

namespace Vantle {

class Graphic;
class ImageButton;
class ItemIcon;
class Label;
class RarityIcon;

// One side of the comparison. Its active and passive skill take turns, fading into each other.
class EquipmentChangeBefore : public StatLabels {
 public:
  void Bind(Binder& bind) override;
  void SetParameter(const EquipmentPayload& payload);
  // For a team that carries nothing.
  void SetEmpty();
  void TweenKill();

 private:
  void ShowActiveSkillSide();

  Ref<ItemIcon> itemIcon;
  Ref<Label> reinforceCount;
  Ref<RarityIcon> rartyIcon;
  Ref<Label> grade;
  Ref<Label> activeSkillDescription;
  Ref<Label> passiveSkillDescription;
  Ref<Graphic> activeSkillLabel;
  Ref<Graphic> passiveSkillLabel;
  Tween ImageTween;
  Tween TextTween;
};

class EquipmentChangeAfter : public EquipmentChangeBefore {};

class EquipmentChangeDifference : public StatDifferenceLabels {
 public:
  void SetParameter(const EquipmentDifferencePayload& payload);
};

// A yes changes the selected team's equipment on this device and marks the team to be sent.
class EquipmentChangePopup : public PopupBase<EquipmentChangePopup> {
 public:
  static void Open(int afterUserEquipmentId);

  void Bind(Binder& bind) override;
  void SetParameter(int afterUserEquipmentId);
  void OnYesButtonClick();
  void OnNoButtonClick();

 private:
  void StopTweens();

  Ref<EquipmentChangeBefore> before;
  Ref<EquipmentChangeAfter> after;
  Ref<EquipmentChangeDifference> difference;
  Ref<Node> mask;
  Ref<ImageButton> closeButton;
  int afterUserEquipmentId = 0;
};

class EquipmentChangeCompletePopup : public ReturnChoicePopup<EquipmentChangeCompletePopup> {
 public:
  static constexpr const char* const& Message = GameString::EquipmentCompleteMessage;
  static constexpr bool ButtonSound = true;

  void Bind(Binder& bind) override {
    ReturnChoicePopup::Bind(bind);
    BIND_ACTIONS(OnHeroButtonClick);
  }
  void OnHeroButtonClick() { ReturnToProtagonist(); }
};

}  // namespace Vantle
