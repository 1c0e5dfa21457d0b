/*
 * Selects a team and builds what the sortie page shows of it, together with the borrowed support
 * member. The start service goes through the same selection with the player's current set number
 * and adds the selected area. An area, and a support player if one is wanted, are therefore chosen
 * beforehand.
 */
#include "services/mission/mission_team_services.h"

#include "domain/player/player.h"

namespace Vantle {

namespace {

std::shared_ptr<MemberInformation> SelectedSupportMember() {
  const auto lender = SupportPlayerInformationRepository::SelectedSupportPlayer();
  // A sortie without a support player is allowed; the team payload then carries null.
  if (!lender) return nullptr;
  return MemberInformationFactory().Create(lender->CharacterId, lender->CharacterLevel, lender->ActiveSkillLevel,
                                           lender->LimitBreak, 0, 0, 0, 0, false, false);
}

}  // namespace

void SelectMissionPartySetService::Select(int setNumber) const {
  const OrganizationInformationRepository teams;
  teams.SetSelect(teams.Find(setNumber));
}

std::shared_ptr<SelectMissionTeamPayload> SelectMissionTeamService::Select(int setNumber) const {
  const auto support = SelectedSupportMember();
  // Must run before the team is read back on the next step, or the payloads would show the team
  // selected earlier.
  SelectMissionPartySetService().Select(setNumber);
  const auto team = OrganizationInformationRepository::SelectedOrganization();
  return Share(SelectMissionTeamPayload{
      OrganizationPlayerPayloadFactory().Create(team),
      std::make_shared<MissionTeamPayload>(OrganizationPayloadFactory().Create(team), support)});
}

std::shared_ptr<MissionTeamSelectStartPayload> MissionTeamSelectStartService::Start() const {
  // This selects the team again, so the start page does not depend on a selection made before it.
  const auto selected = SelectMissionTeamService().Select(PlayerRepository::LoggedInPlayer().PartySetNumber);
  return Share(MissionTeamSelectStartPayload{MissionAreaInformationRepository::SelectedArea(), selected->Player,
                                             selected->Team});
}

}  // namespace Vantle
