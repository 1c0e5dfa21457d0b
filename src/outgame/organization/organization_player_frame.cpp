/*
 * Fills the protagonist's panel with job, rank, equipment, stats and active skill. SetParameter
 * takes nearly all of it from the team's payload; the portrait alone comes from the player detail
 * service.
 */
#include "outgame/organization/organization_player_frame.h"

#include "base/format.h"
#include "core/texts/units.h"
#include "data/master_repositories.h"
#include "domain/organization/organization_payloads.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "services/player/get_player_detail_service.h"
#include "ui/widgets/cached_icons.h"
#include "ui/widgets/player_large_icon.h"
#include "ui/widgets/sprite_list_icons.h"

namespace Vantle {

VANTLE_COMPONENT(OrganizationPlayerFrame)

void OrganizationPlayerFrame::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(characteristicIcon, playerLargeIcon, equipmentIcon1, rarityIcon, rank, hitpoint, attackPower,
              activeSkillDescription, grade);
}

void OrganizationPlayerFrame::SetParameter(const OrganizationPlayerPayload& player) {
  ShowPortrait();
  // Without a characteristic, the icon and the rank keep what they showed before.
  if (const auto& characteristic = player.PlayerCharacteristic) {
    characteristicIcon->SetImage(characteristic->Type);
    rank->Text = Format(GameString::RankFormat, characteristic->Rank);
  }
  ShowEquipment(player.Equipment.get());
  hitpoint->Text = ToText(player.PlayerHitpoint);
  attackPower->Text = ToText(player.PlayerAttackPower);
  // An absent skill clears the text, so the description of the previous team does not stay.
  activeSkillDescription->Text = player.ActiveSkill ? player.ActiveSkill->Description : "";
}

void OrganizationPlayerFrame::ShowPortrait() {
  const auto detail = GetPlayerDetailService().Get();
  if (!detail->Characteristic) return;
  // The portrait depends on job and sex together. If the master data has no row for the pair, the
  // current picture stays.
  const auto row =
      MasterPlayerRepository().FindByJobAndSex(static_cast<int>(detail->Characteristic->Type), detail->Player->Sex);
  if (row) playerLargeIcon->LoadImage(row->id);
}

// Null means nothing is equipped: the rarity icon is hidden, the grade emptied and the item icon
// cleared, so nothing remains from a team shown earlier.
void OrganizationPlayerFrame::ShowEquipment(const EquipmentInformation* equipment) {
  rarityIcon->SetActive(equipment != nullptr);
  grade->Text = equipment ? PassiveSkillGrade(equipment->PassiveSkill) : "";
  if (!equipment) return equipmentIcon1->Clear();
  equipmentIcon1->SetImage(equipment->ItemId);
  rarityIcon->SetImage(equipment->Rarity);
}

}  // namespace Vantle
