/*
 * Most of these types only carry records through shared pointers, so a later change to a mission
 * or an area shows in the payload too. The one value worked out here is the team's total of hit
 * points, fixed when the payload is built.
 */
#pragma once

// What the screens on the way to a battle show: missions, areas, supports and the team.

#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_payloads.h"

namespace Vantle {

struct MissionListPayload {
  SharedList<MissionInformation> Missions;
};

struct EventMissionListPayload {
  SharedList<MissionInformation> Missions;
};

struct MissionAreaListPayload {
  int MissionId = 0;  // 0 for the list of areas that drop a material.
  SharedList<MissionAreaInformation> MissionAreas;
};

enum class AreaSelectResult : int { Success = 0, LackActionPoint = 1 };

struct MissionAreaSelectResultPayload {
  AreaSelectResult Result = AreaSelectResult::Success;
};

struct SupportPlayerListPayload {
  SharedList<SupportPlayerInformation> SupportPlayers;
};

struct SupportPlayerListStartPayload {
  // The type is qualified because the member has the same name.
  std::shared_ptr<Vantle::MissionAreaInformation> MissionAreaInformation;
  SharedList<SupportPlayerInformation> SupportPlayers;
};

struct MissionTeamPayload {
  std::shared_ptr<OrganizationPayload> Organization;
  // Does not follow later changes to the team or the support; those need a new payload.
  int TotalHitpoint;
  std::shared_ptr<MemberInformation> SupportMemberInformation;  // May be null.

  // The organization is required, while a null support adds nothing. A team of 1200 with a support
  // of 300 totals 1500, and 1200 without one.
  MissionTeamPayload(const std::shared_ptr<OrganizationPayload>& organization,
                     const std::shared_ptr<MemberInformation>& support)
      : Organization(organization),
        TotalHitpoint(Deref(organization).Hitpoint + (support ? support->Hitpoint : 0)),
        SupportMemberInformation(support) {}
};

struct MissionTeamSelectStartPayload {
  std::shared_ptr<Vantle::MissionAreaInformation> MissionAreaInformation;
  std::shared_ptr<OrganizationPlayerPayload> Player;
  std::shared_ptr<MissionTeamPayload> Team;
};

struct SelectMissionTeamPayload {
  std::shared_ptr<OrganizationPlayerPayload> Player;
  std::shared_ptr<MissionTeamPayload> Team;
};

struct ChangeMissionTeamOrganizationPayload {
  std::shared_ptr<MissionTeamPayload> Team;
};

}  // namespace Vantle
