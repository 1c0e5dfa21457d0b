/*
 * Connects the footer's skill buttons to the player and the team members. Both kinds open a flick
 * on touch only if the matching gauge is full and no such skill is already reserved on the battle
 * screen, and close it again on release. The player's button has two skills, up for the active
 * skill and down for the equipment skill. A member's button stands for one slot, which may be
 * empty and then stays silent.
 */
#include "battle/view/hud/active_skill_buttons.h"

#include <algorithm>

#include "base/require.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/battle_conductor.h"
#include "domain/equipment/equipment_information.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerActiveSkillButton)
VANTLE_COMPONENT(MemberActiveSkillButton)

void PlayerActiveSkillButton::Bind(Binder& bind) {
  ActivateSkillButton::Bind(bind);
  BIND_FIELDS(eEquipmentIcon, eEquipmentSkillGauge, eEquipmentGaugeMaxEffect);
  bind.Field("eEquipmentSkillRail", equipmentSkillRail.animator);
  bind.Field("eEquipmentSkillComboCount", equipmentSkillCombo.images);
  bind.Field("eEquipmentSkillComboCountAnim", equipmentSkillCombo.animator);
}

void PlayerActiveSkillButton::Initilize() {
  ActivateSkillButton::Initilize();
  SetActiveSkillValue(0, false);
  ShowActiveSkillComboCount(0);
  // The status is reset directly rather than by Close, so that a rail left open by earlier use
  // does not carry over.
  activeSkillRail.status = SkillRail::RailStatus::None;
  WatchActiveSkillGauge();

  SetEquipmentSkillValue(0, false);
  ShowEquipmentSkillComboCount(0);
  equipmentSkillRail.status = SkillRail::RailStatus::None;
  eEquipmentSkillGauge->OnMaxValueHandler = {this, &PlayerActiveSkillButton::OnEquipmentGagueMax};
  eEquipmentSkillGauge->OnNotMaxValueHandler = {this, &PlayerActiveSkillButton::OnEquipmentGagueNotMax};
}

void PlayerActiveSkillButton::SetParameter(const CharacterPtr& player) {
  // A player is required here, since the lines below read it directly, while its equipment may be
  // missing.
  eCharacterIcon->Sprite = BattleIcon(Deref(player).AssetBundleId);
  ShowAttribute(player->Attribute);
  SetActiveSkillValue(player->ActiveSkillPower.Percentage(), false);

  const auto& equipment = player->Equipment;
  // Equipment without an active skill still shows its icon, but its gauge is hidden.
  const bool hasEquipmentSkill = equipment && equipment->ActiveSkill;
  eEquipmentIcon->Sprite = equipment ? BattleIcon(equipment->IconAssetBundleId) : nullptr;
  eEquipmentSkillGauge->SetActive(hasEquipmentSkill);
  if (hasEquipmentSkill) SetEquipmentSkillValue(player->EquipmentSkillPower.Percentage(), false);
}

void PlayerActiveSkillButton::ShowEquipmentSkillComboCount(int comboCount) {
  // If Show reports that it did not display the count, the counter is sent to its hidden state by
  // hand.
  if (!equipmentSkillCombo.Show(SpriteFor(SkillComboCountList, comboCount)))
    equipmentSkillCombo.animator->Restart("Hide");
}

void PlayerActiveSkillButton::PointerDown() {
  // The two directions are judged separately: with a full active gauge and a reserved equipment
  // skill, only the upward flick opens.
  if (IsActiveSkillMax() && !existReserveActiveSkill()) OpenSwipeUp();
  if (IsEquipmentSkillMax() && !existReserveEquipmentSkill()) {
    enableSwipeDown = true;
    equipmentSkillRail.Open();
  }
  OnPointDownHandler();
}

void PlayerActiveSkillButton::PointerUp() {
  SwipeEnd();
  OnPointUpHandler();
}

void PlayerActiveSkillButton::SwipeUp() {
  // The rails close whether or not the skill fires. The gauge is checked again because it may have
  // changed since the finger went down.
  SwipeEnd();
  if (IsActiveSkillMax()) OnSwipeUpHandler();
}

void PlayerActiveSkillButton::SwipeDown() {
  SwipeEnd();
  if (IsEquipmentSkillMax()) OnSwipeDownHandler();
}

// The base also calls this when a disabled button is released, so both rails and the downward
// flick have to be closed here.
void PlayerActiveSkillButton::SwipeEnd() {
  ActivateSkillButton::SwipeEnd();
  enableSwipeDown = false;
  equipmentSkillRail.Close();
}

bool PlayerActiveSkillButton::existReserveActiveSkill() const {
  // There is one player, so the id is a fixed 0; members are looked up by their character id
  // instead.
  return eInGameScreen->ExistReserveActiveSkill(ReserveActiveSkillData::Type::Player, 0);
}

bool PlayerActiveSkillButton::existReserveEquipmentSkill() const {
  return eInGameScreen->ExistReserveActiveSkill(ReserveActiveSkillData::Type::Equipment, 0);
}

void MemberActiveSkillButton::Bind(Binder& bind) {
  ActivateSkillButton::Bind(bind);
  BIND_FIELDS(supportLabel, emptyMark);
}

void MemberActiveSkillButton::SetParameter(int index, const MemberPtr& member) {
  Index = index;
  UserCharacterId = member ? member->UserCharacterId : NoMember;
  // Attached before the value is set, so the gauge's ring can follow the new value. The handlers
  // are removed again below for an empty slot.
  WatchActiveSkillGauge();
  SetActiveSkillValue(member ? member->ActiveSkillPower.Percentage() : 0, false);
  // An empty slot never lights up as ready, whatever its gauge is told later.
  if (!member) {
    eActiveSkillGauge->OnMaxValueHandler.Clear();
    eActiveSkillGauge->OnNotMaxValueHandler.Clear();
  }
  ShowActiveSkillComboCount(0);
  activeSkillRail.status = SkillRail::RailStatus::None;

  // Without a member, or when no icon is found, the previous picture stays instead of being
  // replaced by null.
  if (auto icon = member ? BattleIcon(member->IconAssetBundleId) : nullptr) eCharacterIcon->Sprite = std::move(icon);
  ShowAttribute(member ? member->Attribute : Attribute::None);
  supportLabel->SetActive(member && member->Type == InGameTeamMemberData::MemberType::SupportMember);
  emptyMark->SetActive(!member);
}

void MemberActiveSkillButton::SetChargeSkillLabel(const std::vector<int>& useChargeSkillMembers) {
  // An empty slot keeps its label as it is, and its placeholder id is never compared with the
  // list.
  if (IsEmpty()) return;
  ShowChargeSkillLabel(std::count(useChargeSkillMembers.begin(), useChargeSkillMembers.end(), UserCharacterId) > 0);
}

void MemberActiveSkillButton::PointerDown() {
  // The empty check guards against a gauge that still reads full on a slot without a member.
  if (!IsEmpty() && IsActiveSkillMax() && !existReserveActiveSkill()) OpenSwipeUp();
  Raise(OnPointDownHandler);
}

void MemberActiveSkillButton::PointerUp() {
  SwipeEnd();
  Raise(OnPointUpHandler);
}

void MemberActiveSkillButton::SwipeUp() {
  // If the gauge is no longer full, nothing is raised and the rail stays until the release closes
  // it in PointerUp.
  if (!IsActiveSkillMax()) return;
  SwipeEnd();
  Raise(OnSwipeUpHandler);
}

void MemberActiveSkillButton::SwipeDown() {
  if (IsActiveSkillMax()) SwipeEnd();
}

// The single gate for a member button's events: handlers receive the button itself and can rely on
// it having a member.
void MemberActiveSkillButton::Raise(const ButtonHandler& handler) {
  if (!IsEmpty()) handler(this);
}

bool MemberActiveSkillButton::existReserveActiveSkill() const {
  // The lookup uses the character and not the slot, so a reservation is still found if the member
  // is shown in another slot.
  return eInGameScreen->ExistReserveActiveSkill(ReserveActiveSkillData::Type::Member, UserCharacterId);
}

}  // namespace Vantle
