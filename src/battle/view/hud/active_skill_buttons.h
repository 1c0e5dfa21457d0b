// The skill buttons of the player character and of a member.
#pragma once

#include "battle/view/hud/activate_skill_button.h"

namespace Vantle {

// A forward declaration is enough here, as the type is only named in a shared_ptr that is compared
// with null. Reading a field of it in this header would need the full type.
struct PlayerChargeSkillInformation;

// Flicked up it fires the character's own skill, flicked down that of the equipment.
class PlayerActiveSkillButton : public ActivateSkillButton {
 public:
  Handler<> OnSwipeUpHandler;
  Handler<> OnSwipeDownHandler;
  Handler<> OnClickHandler;
  Handler<> OnLongPressHandler;
  Handler<> OnLongPressEndHandler;
  Handler<> OnPointDownHandler;
  Handler<> OnPointUpHandler;

  void Bind(Binder& bind) override;
  void Initilize() override;
  void SetParameter(const CharacterPtr& player);

  // The gauge clamps the value to 0..1, so 1.3 counts as full. IsEquipmentSkillMax answers from
  // the new value at once, even while the ring is still moving towards it.
  void SetEquipmentSkillValue(float value, bool animation) { eEquipmentSkillGauge->SetValue(value, animation); }
  bool IsEquipmentSkillMax() const { return eEquipmentSkillGauge->IsMax(); }
  void ShowEquipmentSkillComboCount(int comboCount);
  void HideEquipmentSkillComboCount() { equipmentSkillCombo.Close(); }
  // Only the presence of a skill counts: null passes false, and nothing of the record is read or
  // kept.
  void SetChargeSkillLabel(const std::shared_ptr<PlayerChargeSkillInformation>& chargeSkill) {
    ShowChargeSkillLabel(chargeSkill != nullptr);
  }

 private:
  void PointerDown() override;
  void PointerUp() override;
  void Click() override { OnClickHandler(); }
  void LongPress() override { OnLongPressHandler(); }
  void LongPressEnd() override { OnLongPressEndHandler(); }
  void SwipeUp() override;
  void SwipeDown() override;
  void SwipeEnd() override;

  bool existReserveActiveSkill() const;
  bool existReserveEquipmentSkill() const;
  void OnEquipmentGagueMax() { eEquipmentGaugeMaxEffect->SetActive(true); }
  void OnEquipmentGagueNotMax() { eEquipmentGaugeMaxEffect->SetActive(false); }

  Ref<Image> eEquipmentIcon;
  Ref<CircleGauge> eEquipmentSkillGauge;
  Ref<Node> eEquipmentGaugeMaxEffect;
  SkillRail equipmentSkillRail;
  SkillComboCounter equipmentSkillCombo;
};

// One class serves all the member slots, so its handlers pass the button itself, and the receiver
// can read Index and UserCharacterId from it.
class MemberActiveSkillButton : public ActivateSkillButton {
 public:
  using ButtonHandler = Handler<void(Ref<MemberActiveSkillButton>)>;
  // Marks a slot without a member, so no real character may have this id.
  static constexpr int NoMember = -1;

  // An empty slot raises none of these.
  ButtonHandler OnSwipeUpHandler;
  ButtonHandler OnClickHandler;
  ButtonHandler OnLongPressHandler;
  ButtonHandler OnLongPressEndHandler;
  ButtonHandler OnPointDownHandler;
  ButtonHandler OnPointUpHandler;

  int Index = 0;  // The slot in the footer.
  // Starts as NoMember, so a button counts as empty until it is given a member.
  int UserCharacterId = NoMember;

  void Bind(Binder& bind) override;
  // A null member empties the slot.
  void SetParameter(int index, const MemberPtr& member);
  void SetChargeSkillLabel(const std::vector<int>& useChargeSkillMembers);

 private:
  void PointerDown() override;
  void PointerUp() override;
  // Goes through Raise, like the long press below, instead of calling the handler directly, which
  // would leave out the rule for empty slots.
  void Click() override { Raise(OnClickHandler); }
  void LongPress() override { Raise(OnLongPressHandler); }
  void LongPressEnd() override { Raise(OnLongPressEndHandler); }
  void SwipeUp() override;
  // No handler belongs to this flick, unlike on the player's button.
  void SwipeDown() override;

  // Rests on the id alone; Index says nothing about whether the slot is taken.
  bool IsEmpty() const { return UserCharacterId == NoMember; }
  void Raise(const ButtonHandler& handler);
  bool existReserveActiveSkill() const;

  Ref<Node> supportLabel;
  Ref<Node> emptyMark;
};

}  // namespace Vantle
