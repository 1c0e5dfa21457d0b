#pragma once

// The summaries of a team that the team screens show.

#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/member/member_information.h"
#include "domain/organization/organization_information.h"

namespace Vantle {

// Every ten ranks of a characteristic make the members of that type one point luckier.
int RankCorrectionLuck(const MemberInformation& member);

struct OrganizationPayload {
  std::shared_ptr<Vantle::OrganizationInformation> OrganizationInformation;
  int Hitpoint = 0;
  int AttackPower = 0;
  int Luck = 0;  // Includes TotalRankCorrectionLuck.
  int TotalRankCorrectionLuck = 0;
  SharedList<MemberInformation> MemberInformations;  // One a slot; null for an empty one.
};

class OrganizationPayloadFactory {
 public:
  std::shared_ptr<OrganizationPayload> Create(const std::shared_ptr<OrganizationInformation>& team) const;
};

// The protagonist's part of a team. What the player does not own is null and adds nothing.
struct OrganizationPlayerPayload {
  int PlayerHitpoint = 0;
  int PlayerAttackPower = 0;
  std::shared_ptr<Vantle::PlayerCharacteristic> PlayerCharacteristic;
  std::shared_ptr<PlayerActiveSkillInformation> ActiveSkill;
  std::shared_ptr<EquipmentInformation> Equipment;
};

class OrganizationPlayerPayloadFactory {
 public:
  std::shared_ptr<OrganizationPlayerPayload> Create(const std::shared_ptr<OrganizationInformation>& team) const;
};

struct OrganizationStartPayload {
  std::shared_ptr<OrganizationPlayerPayload> Player;
  std::shared_ptr<OrganizationPayload> Organization;
};

struct OrganizationSelectPayload {
  std::shared_ptr<OrganizationPlayerPayload> Player;
  std::shared_ptr<OrganizationPayload> Organization;
};

}  // namespace Vantle
