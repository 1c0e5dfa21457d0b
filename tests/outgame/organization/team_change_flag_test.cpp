/*
 * Follows a changed skill from the selected team to the request that saves it. The fixture stores
 * a team of four slots and selects it; the test changes its skill, marks the change, leaves pages
 * and then reads what the server received.
 */
#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "data/wire/endpoints/character_dto.h"
#include "domain/organization/change_organization.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/organization/organization_services.h"
#include "ui/framework/team_save.h"

namespace Vantle {
namespace {

class TeamChangeFlag : public NetworkTest {
 protected:
  TeamChangeFlag() {
    LogInTestPlayer();
    SharedList<MemberOrganizationInformation> slots;
    for (int order = 1; order <= 4; ++order) {
      slots.push_back(MemberOrganizationInformationFactory().Create(1, order, 0));
      // Each slot goes into the repository as well as into the list from which the team is made.
      MemberOrganizationInformationRepository().Set(slots.back());
    }
    team = OrganizationInformationFactory().Create({.occupationId = 2, .setNumber = 1}, slots);
    OrganizationInformationRepository().Set(team);
    OrganizationInformationRepository().SetSelect(team);
  }

  std::shared_ptr<OrganizationInformation> team;
};

// A skill chosen on its own used to stay on the device, and the next login took it back.
TEST_F(TeamChangeFlag, ASkillChosenAloneIsSentWhenTheTeamPageIsLeft) {
  team->SetUserActiveSkillId(42);
  MarkOrganizationChanged();

  // Three calls may send the team only once: when it has been sent the change flags are clear, so
  // leaving the page again has nothing to save.
  SaveTeamOnLeaving(SceneNameOf<MemberScene>);
  SaveTeamOnLeaving(SceneNameOf<OrganizationScene>);
  SaveTeamOnLeaving(SceneNameOf<OrganizationScene>);
  FinishExchanges();

  const auto sent = server.Received();
  // Stops the test here on a wrong count, because the lines below index the first request.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].Path, SavePartyRequestDto::Path);
  EXPECT_EQ(FromJson<SavePartyRequestDto>(sent[0].Body).userPlayerSetDto->userPlayerSkillId, 42);
  EXPECT_FALSE(OrganizationChangeFlags::Get().Any());
}

}  // namespace
}  // namespace Vantle
