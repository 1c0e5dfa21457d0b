// A battle of the sample game from sortie to result, against a running stand-in server.
#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/start/in_game_start_service.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/current_battle.h"
#include "core/application/build_settings.h"
#include "core/random/math_util.h"
#include "domain/organization/organization_information.h"
#include "engine/http/http.h"
#include "net/requests/mission_requests.h"
#include "net/support/network_fixture.h"
#include "pilot/server_process.h"
#include "services/login/login_observer.h"
#include "services/login/login_service.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// Brings up a server process and a logged-in client for each test. Run drives one service to its
// handler, and SetOut chains the requests and selections that lead from the mission list into a
// battle in the shared test session.
class ServedBattle : public NetworkTest {
 protected:
  ServedBattle() {
    // The process member is built before this body runs, so its port is already known here.
    Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), process.Port());
    PlaceAssetManagers();
    LoginObserver::Install(std::make_shared<LoginObserver>());  // With no header to fill.
    AllowLoggedError("Miss!!");
    Run<LoginService>(&LoginService::OnSuccessHandler, &LoginService::Login);
  }

  // Starts a service and waits for its handler.
  template <class Service, class Completion, class Start, class... Arguments>
  void Run(Completion completion, Start start, Arguments&&... arguments) {
    // Compares against the count from before the start, so Run can be called again and again: a
    // second call begins at 1 and waits for 2.
    const int before = successes;
    const auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
    (*service).*completion = [this](const auto&...) { ++successes; };
    // The handler is in place before the start, so a service that completes at once is counted
    // too.
    std::invoke(start, *service);
    // A popup also ends the wait. The Require below then fails with the popup's message instead of
    // letting the wait run on.
    StepUntil([&] { return successes > before || ui->Shown != Popup::None; });
    Require(ui->Shown == Popup::None, ui->Message);
  }

  // The order matters: the helper, mission, area and team are selected before the resources are
  // loaded, and the battle starts once the resource container is initialized.
  void SetOut(const std::shared_ptr<MissionAreaInformation>& area) {
    const auto helpers = std::make_shared<SupportUserListRequest>();
    helpers->Send(area->AreaId);
    // The helper list can be read only after the exchange has finished.
    FinishExchanges();
    SupportPlayerInformationRepository().SetSelectSupportPlayer(
        SupportPlayerInformationFactory().Create(1, helpers->ResponseDto->helpUserInformationDtoList.at(0)));
    SelectMissionInformationRepository().SetSelectMission(MissionInformationRepository().Find(area->MissionId));
    MissionAreaInformationRepository().SetSelectArea(area);
    OrganizationInformationRepository().SetSelect(OrganizationInformationRepository().Find(1));

    Run<LoadMissionResourceService>(&LoadMissionResourceService::OnCompleteHander, &LoadMissionResourceService::Load);
    resources->Initialize();
    Run<InGameStartService>(&InGameStartService::OnCompleteHandler, &InGameStartService::Start, SharedTestSession(),
                            nullptr);
  }

  // The ASSERT leaves this helper only, not the test that called it.
  void ExpireLogin() const {
    const auto command = Http::Start(
        {.Method = "POST", .Url = Format("http://127.0.0.1:{0}/control", process.Port()), .Body = "expire"});
    FinishExchanges();
    ASSERT_TRUE(command->Succeeded());
  }

  // Port 0 leaves the choice of a free port to the system, which is why the other code asks the
  // process for it.
  Piloting::ServerProcess process{
      {"--port", "0", "--data", TestDirectory() + "/server", "--account", "ready", "--test-controls"}};
  Ref<InGameResourceContainer> resources = Node::Create("Resources")->AddComponent<InGameResourceContainer>();
};

TEST_F(ServedBattle, IsContinuedAcrossAnExpiredLoginAndOpensTheNextArea) {
  MathUtil::Seed(1);
  SetOut(MissionAreaInformationRepository().Find(1));
  const CharacterPtr player = CurrentBattle(TestSession().Battle).Player;
  EXPECT_TRUE(resources->ExistCharacter(std::to_string(player->AssetBundleId)));

  // Takes the hit points directly, so the defeat needs no turns to be played.
  player->Hitpoint.Value = 0;
  ASSERT_EQ(WaveAdvanceService(TestSession()).Advance(false), WaveAdvanceStatus::Failed);
  // The login expires between the defeat and the continue, so the continue service has to get
  // through in spite of it; Run accepts no popup on the way.
  ExpireLogin();
  Run<InGameContinueService>(&InGameContinueService::OnCompleteHandler, &InGameContinueService::Start,
                             SharedTestSession());
  // The continued battle is the same session, now played on until it is won.
  ASSERT_EQ(AutoPlayBattle(), WaveAdvanceStatus::Compete);
  Run<InGameResultService>(&InGameResultService::OnCompleteHandler, &InGameResultService::Get, TestSession().Battle);

  // Looks the area up again once the result is in, to see what the repository holds now. The next
  // area has to be there as well.
  const auto area = MissionAreaInformationRepository().Find(1);
  EXPECT_EQ(area->Status, AreaStatus::Clear);
  EXPECT_NE(MissionAreaInformationRepository().Find(area->NextAreaId), nullptr);
}

}  // namespace
}  // namespace Vantle
