/*
 * Runs the whole login, from the domain file to the downloaded bundles, in two settings. Scripted
 * replies make single steps fail, to show where a retry resumes and when the service is freed. A
 * real server process with built content fills the stores and serves bundles, to show what a later
 * start of the client reuses. Both share a fixture that starts a login and steps frames until it
 * succeeds or a popup stops it. Restarts are played by clearing the client's state in memory while
 * its files stay.
 */
#include "services/login/login_service.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "assets/download/asset_bundle_caching_manager.h"
#include "assets/download/asset_bundle_download_manager.h"
#include "assets/support/asset_fixtures.h"
#include "base/codec/json.h"
#include "base/files.h"
#include "base/format.h"
#include "core/application/application_status.h"
#include "core/application/build_settings.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "data/wire/result_code.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/equipment/equipment_recipe_information.h"
#include "domain/friend/friend_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/reward/mandate_information.h"
#include "engine/http/http.h"
#include "engine/scene/node.h"
#include "net/support/network_fixture.h"
#include "pilot/server_process.h"
#include "services/login/login_observer.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

class Login : public NetworkTest {
 protected:
  Login() {
    ShowNoPage();
    AddDownloadManagers();
  }

  // What loading and the login ask of the page does nothing.
  static void ShowNoPage() {
    ShowNoLoading();
    LoginObserver::Install(std::make_shared<LoginObserver>());
  }

  static void AddDownloadManagers() {
    const auto node = Node::Create("Downloads");
    node->AddComponent<AssetBundleCachingManager>();
    node->AddComponent<AssetBundleDownloadManager>()->Initialize();
  }

  // Runs until the login has completed or waits behind a popup.
  std::weak_ptr<LoginService> LogIn() {
    // The caller gets a weak pointer, as the local reference ends on return. If it has expired,
    // nothing else holds the service; if not, something such as a waiting retry still does.
    const auto service = std::make_shared<LoginService>();
    service->OnSuccessHandler = [this] { ++successes; };
    // Reset for each login, so a count of 1 speaks of the latest one and not of the sum.
    successes = 0;
    service->Login();
    AwaitOutcome();
    return service;
  }

  void AwaitOutcome() {
    // A failed login never raises the count, so without the look at the popup the wait would not
    // end with it.
    StepUntil([this] { return successes > 0 || ui->Shown != Popup::None; });
  }

  static std::string SavedKey() { return LocalStorage::LoadFromFile<UserLocalData>()->uuId; }
};

class ScriptedLogin : public Login {
 protected:
  ScriptedLogin() {
    AllowLoggedError("dtoList is null.");
    GetMasterResponseDto master;
    master.masterLevelDtoList = {{.id = 1, .levelNumber = 1}};
    // Two missions, each with one area of the same id, are enough master data for the setup that
    // follows the master reply.
    master.masterMissionDtoList = {{.id = 1}, {.id = 20001}};
    master.masterAreaDtoList = {{.id = 1, .missionId = 1}, {.id = 20001, .missionId = 20001}};
    server.Answer(GameConfigRequestDto::Path, {.Body = R"({"googlePlayUri":"https://store.invalid/app"})"});
    server.Answer(CreateUniqueKeyRequestDto::Path, {.Body = R"({"uuId":"issued-key"})"});
    LoginResponseDto login;
    login.sessionKey = "session";
    login.userDto->name = "あおい";
    server.Answer(LoginRequestDto::Path, ScriptedReply::Of(login));
    server.Answer(GetMasterRequestDto::Path, {.Body = EncodeMasterReply(master)});
  }

  // The order in which a first login on an empty device asks. The tests compare it with the paths
  // that the server received, so a new step in the login has to be added here at its place.
  const std::vector<std::string> steps = {ScriptedServer::DomainFile, GameConfigRequestDto::Path,
                                          CreateUniqueKeyRequestDto::Path, LoginRequestDto::Path,
                                          GetMasterRequestDto::Path};
};

TEST_F(ScriptedLogin, ARetryResumesAtTheStepThatTimedOut) {
  GetMasterResponseDto lateMaster;
  lateMaster.resultCode = ResultCode::REQUEST_SERVER_TIME_OUT;
  std::vector<std::string> eachStepTwice;
  for (const std::string& step : steps) {
    server.AnswerOnce(step, ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT));
    eachStepTwice.insert(eachStepTwice.end(), 2, step);
  }
  // These two replace the answers that the loop has just set for the same steps: were they queued
  // behind them, the steps would be asked for three times and not twice. The domain file fails by
  // silence, and the master step gets its time-out in the encoding of a master reply.
  server.AnswerOnce(ScriptedServer::DomainFile, {.Then = ScriptedReply::Fault::Silence});
  server.AnswerOnce(GetMasterRequestDto::Path, {.Body = EncodeMasterReply(lateMaster)});

  const auto service = LogIn();
  // Each press repeats the step that failed and runs on to the next one, which then fails for its
  // first time. The first press thus gets the domain file and stops at the game config, and the
  // fifth gets the master data and completes the login.
  for (const std::string& step : steps) {
    ASSERT_EQ(ui->Shown, Popup::TitleOrRetry) << step;
    EXPECT_EQ(ApplicationStatus::LoginState(), ApplicationStatus::LoginStatus::Wait);
    ui->PressRight();
    AwaitOutcome();
  }

  EXPECT_EQ(successes, 1);
  // Ten requests, each step twice in a row. A retry that began again at the domain file would show
  // up here as extra paths.
  EXPECT_EQ(server.ReceivedPaths(), eachStepTwice);
  EXPECT_EQ(PlayerRepository::LoggedInPlayer().Name, "あおい");
  EXPECT_EQ(SavedKey(), "issued-key");
  EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->GooglePlayUri, "https://store.invalid/app");
  EXPECT_EQ(ui->Indicators, 0);
  // With the login done, no popup or request may still hold the service.
  EXPECT_TRUE(service.expired());
}

TEST_F(ScriptedLogin, ALoginThatNobodyRetriesIsFreedAndSavesNoKey) {
  server.AnswerOnce(CreateUniqueKeyRequestDto::Path, ScriptedReply::WithCode(ResultCode::MAINTENANCE));
  // Maintenance offers no retry that would need the service, so it is gone as soon as the popup
  // shows.
  EXPECT_TRUE(LogIn().expired());
  EXPECT_EQ(ui->Code, ResultCode::MAINTENANCE);
  EXPECT_EQ(SavedKey(), "");
}

TEST_F(ScriptedLogin, OnlyAReLoginAsksAgainOnceLoggedIn) {
  LogIn();
  // The count starts at 0 again, so the 1 below is the second login's own success, reached without
  // a single new request.
  LogIn();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(server.ReceivedPaths(), steps);
  EXPECT_EQ(ui->Indicators, 0);

  std::make_shared<LoginService>()->ReLogin();
  StepUntil(ApplicationStatus::IsLoginComplete);
  // Nine requests in all: five for the first login and four for the second, which has a saved key
  // and need not ask for one.
  EXPECT_EQ(server.Received().size(), 2 * steps.size() - 1);
}

class StandInLogin : public Login {
 protected:
  using Downloads = AssetBundleDownloadManager;

  StandInLogin() { StartServer(builtContent); }

  void StartServer(const std::string& content) {
    // Emplacing ends a server that is still running before the new one starts. Both use the same
    // data directory, so accounts outlive the change.
    standIn.emplace(
        std::vector<std::string>{"--data", TestDirectory() + "/server", "--account", "veteran", "--content", content});
    // Has to follow each start, since the port is the new process's own.
    Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), standIn->Port());
  }

  // Serves a copy of the master data in which one bundle's version is one higher, with everything
  // else linked to the built content, which stays untouched. Works once per test, as creating a
  // link that exists throws.
  void RestartServerWithRaisedVersion(const std::string& fileName) {
    const std::string content = TestDirectory() + "/content";
    auto master = FromJson<GetMasterResponseDto>(Files::Read(builtContent + "/master.json").value());
    for (MasterAssetbundleDto& row : master.masterAssetbundleDtoList) {
      if (row.fileName == fileName) ++row.version;
    }
    // Written before the links, because create_symlink does not make the directory that they go
    // into.
    Files::Write(content + "/master.json", ToJson(master));
    for (const char* name : {"/server.json", "/bundles"})
      std::filesystem::create_symlink(builtContent + name, content + name);
    StartServer(content);
  }

  static std::vector<std::string> CachedBundles() { return Files::List(Downloads::GetDirectoryPath()); }

  // A login only opens the bundles that it checks, so a marked bundle in place of a file stays until that file is
  // downloaded again.
  static void MarkCachedBundles() {
    for (const std::string& name : CachedBundles()) Files::Write(Downloads::GetFilePath(name), Mark());
  }
  static std::vector<std::string> BundlesFetchedSinceTheMark() {
    std::vector<std::string> names = CachedBundles();
    // What no longer holds the mark was written since: a bundle that was replaced, or one that was
    // not there when the others were marked.
    std::erase_if(names, [](const std::string& name) { return Files::Read(Downloads::GetFilePath(name)) == Mark(); });
    return names;
  }
  static const std::string& Mark() {
    static const std::string bytes = BundleBytes({{"data/mark.txt", "mark"}});
    return bytes;
  }

  // The stores are filled within one frame, before the first bundle is asked for.
  void LogInUpToTheDownloads() {
    std::make_shared<LoginService>()->Login();
    // A player in the repository is the sign that the stores are filled. Waiting for success
    // instead would take in the downloads too.
    StepUntil([this] { return PlayerRepository::Player() || ui->Shown != Popup::None; });
    Require(ui->Shown == Popup::None, Format("the login failed with code {0}", ui->Code));
  }

  // Plays the end of the process and a new start. The stage and the static stores are emptied,
  // while the saved files, the cached bundles and the server stay. The page and the download
  // managers go with the old client and are set up anew, as in the constructor.
  void RestartClient() {
    Stage::Clear();
    ResetStaticStores();
    StartClient();
    ShowNoPage();
    AddDownloadManagers();
  }

  static void ExpectFilledStores() {
    EXPECT_GT(MasterCharacterRepository().Count(), 0);
    EXPECT_GT(MasterAreaBonusInformationRepository().Count(), 0);
    EXPECT_GT(MemberInformationRepository().SortList().size(), 0u);
    EXPECT_GT(PlayerActiveSkillInformationRepository().Count(), 0);
    EXPECT_EQ(PlayerCharacteristicRepository().Count(), 4);
    EXPECT_GT(EquipmentInformationRepository().SortList().size(), 0u);
    EXPECT_GT(EquipmentRecipeInformationRepository().SortList().size(), 0u);
    EXPECT_NE(OrganizationInformationRepository().Find(1)->GetMemberOrganizationInformation(1)->UserCharacterId, 0);
    EXPECT_GT(MissionInformationRepository().Count(), 2);
    EXPECT_GT(MissionAreaInformationRepository().Count(), 2);
    EXPECT_GT(ItemInformationRepository().Count(), 0);
    EXPECT_GT(MandateInformationRepository().Count(), 0);
    EXPECT_GT(PresentItemInformationRepository().Count(), 0);
    EXPECT_GT(FriendRequestInformationRepository().Count(), 0);
    EXPECT_GT(FunctionLockInformationRepository().Count(), 0);
  }

  // Initialized before the constructor's body runs, which starts the server with it.
  const std::string builtContent = Files::ShareDirectory() + "/served";
  std::optional<Piloting::ServerProcess> standIn;
};

TEST_F(StandInLogin, FillsTheStoresOnAnEmptyDeviceAndAgainWithTheSavedKey) {
  LogInUpToTheDownloads();
  ExpectFilledStores();
  // The bonuses are checked for the first login alone and are left out of the shared checks, so
  // the second login may come without them.
  EXPECT_GT(LoginBonusInformationRepository().Count(), 0);
  EXPECT_EQ(DailyLoginBonusInformationRepository().Count(), 1);
  const int playerId = PlayerRepository::LoggedInPlayer().Id;

  RestartClient();
  LogInUpToTheDownloads();
  ExpectFilledStores();
  // The same id shows that the saved key led back to the same account and that no new one was
  // made.
  EXPECT_EQ(PlayerRepository::LoggedInPlayer().Id, playerId);
}

TEST_F(StandInLogin, TheNextStartFinishesAKilledDownloadAndARaisedVersionFetchesOnlyItsBundle) {
  LogInUpToTheDownloads();
  // Half of them written, with their versions.
  StepUntil([] {
    const auto downloads = Downloads::GetInstance();
    // The first condition matters while nothing is planned yet: 0 * 2 >= 0 would hold at once.
    // With 7 bundles wanted, the wait ends at the fourth.
    return downloads->LoadCount() > 0 && downloads->LoadCount() * 2 >= downloads->LoadMax();
  });
  // Both this number and the saved count are taken before the restart, which empties the stores
  // and replaces the managers that they are read from.
  const size_t wanted = Downloads::GetInstance()->LoadMax();
  // Those that a version vouches for: the files that the end overtakes as they are written are fetched again.
  const auto saved =
      static_cast<size_t>(std::ranges::count_if(MasterAssetbundleRepository().GetAll(), [](const auto& row) {
        return Downloads::ExistFile(row->fileName) && Downloads::GetAssetBundleVersion(row->id) == row->version;
      }));
  RestartClient();
  // Both bounds are needed: with nothing saved or everything saved, the rest would pass without
  // showing that a download resumes.
  ASSERT_GT(saved, 0u);
  ASSERT_LT(saved, wanted);

  MarkCachedBundles();
  LogIn();
  ASSERT_EQ(successes, 1);
  EXPECT_EQ(CachedBundles().size(), wanted);
  // With 10 wanted and 4 vouched for, 6 have to be fetched. A file without its version is marked
  // too, but the login replaces it, so it counts among the 6.
  EXPECT_EQ(BundlesFetchedSinceTheMark().size(), wanted - saved);

  // Marks the complete set again, so that the one bundle with the raised version is the one that
  // loses its mark.
  MarkCachedBundles();
  const std::string raised = CachedBundles().front();
  RestartServerWithRaisedVersion(raised);
  RestartClient();
  LogIn();
  ASSERT_EQ(successes, 1);
  EXPECT_THAT(BundlesFetchedSinceTheMark(), testing::ElementsAre(raised));
}

}  // namespace
}  // namespace Vantle
