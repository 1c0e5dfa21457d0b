// Memory that runs out on a reply's way in. As a careful database tests itself: for one exchange, the first allocation
// of the transfer, the decoding and the take-in fails, then the second, and so on, each in a run of its own, until the
// exchange passes through with none failed. Every run must end soundly: never a crash, the player told in the memory's
// words and offered a way on, which leads to the exchange done once, as the server holds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/support/asset_fixtures.h"
#include "base/allocation_faults.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/mission_resource_services.h"
#include "battle/flow/start/in_game_start_service.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/current_battle.h"
#include "core/application/application_status.h"
#include "core/application/build_settings.h"
#include "core/constants/game_constant.h"
#include "core/random/math_util.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "domain/gacha/gacha_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "engine/http/http.h"
#include "net/requests/mission_requests.h"
#include "net/support/network_fixture.h"
#include "outgame/gacha/gacha_services.h"
#include "pilot/server_process.h"
#include "services/login/login_observer.h"
#include "services/login/login_service.h"
#include "support/log_expectations.h"

// This program's allocations, each of which may be made to fail. They take their memory where the sanitizers watch it.
void* operator new(std::size_t size) {
  if (Vantle::AllocationFaults::ShouldFail()) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace Vantle {
namespace {

using AllocationFaults::Step;

constexpr const char* MemoryWords = "メモリが不足";

bool IsOf(std::string_view path, std::string_view endpoint) { return path.ends_with(endpoint); }

using Holdings = std::map<std::string, int>;

class FailingAllocations : public NetworkTest {
 protected:
  FailingAllocations() {
    Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), process.Port());
    PlaceAssetManagers();
    LoginObserver::Install(std::make_shared<LoginObserver>());
    AllowLoggedError("Miss!!");
    AllowLoggedError("Exception: ");
    LogIn();
  }
  ~FailingAllocations() override { AllocationFaults::FailAt(0, nullptr); }

  using Exchange = std::function<void(Handler<> done)>;

  static void StartLogin(Handler<> done) {
    ApplicationStatus::SetLoginPrepare();
    const auto login = std::make_shared<LoginService>();
    login->OnSuccessHandler = done;
    login->Login();
  }

  void LogIn() {
    const int before = completions;
    StartLogin(Done());
    Require(WaitFor(before), ui->Message);
  }

  Handler<> Done() {
    return [this] { ++completions; };
  }

  // Until the exchange is done, or a popup asks the player.
  bool WaitFor(int before) {
    StepUntil([&] { return completions > before || ui->Shown != Popup::None; });
    return completions > before;
  }

  // The runs that it took for the exchange to pass through with no allocation failed. `check` follows every run, once
  // the player has taken the way on.
  int FailEachAllocationInTurn(AllocationFaults::Filter wayIn, const std::function<void()>& prepare,
                               const Exchange& exchange, const std::function<void()>& check) {
    // First a run in which none fails, to count them.
    prepare();
    const int first = completions;
    AllocationFaults::FailAt(UINT64_MAX, wayIn);
    exchange(Done());
    Require(WaitFor(first), ui->Message);
    const uint64_t allocations = AllocationFaults::Counted();
    AllocationFaults::FailAt(0, nullptr);
    check();
    std::cerr << "allocations on the way in: " << allocations << "\n";
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(Format("allocation {0}", nth));
      prepare();
      const int before = completions;
      AllocationFaults::FailAt(nth, wayIn);
      exchange(Done());
      bool done = WaitFor(before);
      const bool fired = AllocationFaults::Fired();
      AllocationFaults::FailAt(0, nullptr);
      if (!fired) {
        EXPECT_TRUE(done) << ui->Message;
        check();
        return nth;
      }
      if (!done) {
        EXPECT_TRUE(Contains(ui->Message, MemoryWords)) << ui->Message;
        if (ui->Shown == Popup::Title) {
          // A take-in cut short part-way: the title's login reads the server's truth.
          ui->PressLeft();
          EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
          ui->Close();
          LogIn();
        } else {
          EXPECT_EQ(ui->Shown, Popup::TitleOrRetry) << ui->Message;
          ui->PressRight();
          done = WaitFor(before);
          EXPECT_TRUE(done) << ui->Message;
        }
      }
      ui->Close();
      check();
      if (testing::Test::HasFailure()) return nth;
    }
  }

  Holdings OnServer() const {
    const auto asked = Http::Start(
        {.Method = "POST", .Url = Format("http://127.0.0.1:{0}/control", process.Port()), .Body = "holdings"});
    FinishExchanges();
    Holdings holdings;
    for (const std::string& line : Split(asked->Body, '\n')) {
      const std::vector<std::string> words = SplitWords(line);
      if (words.size() == 2) holdings[words[0]] = Deref(ParseInt(words[1]), "an amount");
    }
    return holdings;
  }

  // The fewer rows a reply holds, the fewer allocations it takes, each a run of its own: only the scout needs diamonds.
  static const char* Account() {
    return std::string_view(testing::UnitTest::GetInstance()->current_test_info()->name()).starts_with("AScout")
               ? "veteran"
               : "ready";
  }

  int completions = 0;
  Piloting::ServerProcess process{
      {"--port", "0", "--data", TestDirectory() + "/server", "--account", Account(), "--test-controls"}};
};

TEST_F(FailingAllocations, TheLoginEndsSoundlyWhereverMemoryRunsOut) {
  const int runs = FailEachAllocationInTurn(
      [](Step step, std::string_view path) {
        // The login reply, and the set-up of the stores from it, which comes once the master is in.
        return IsOf(path, LoginRequestDto::Path) || (step == Step::TakeIn && IsOf(path, GetMasterRequestDto::Path));
      },
      [] {}, StartLogin, [] { EXPECT_GT(PlayerRepository::LoggedInPlayer().Money, 0); });
  EXPECT_GT(runs, 10);
}

std::shared_ptr<GachaInformation> APremiumGacha() {
  for (const auto& gacha : GachaInformationRepository().GetAll()) {
    if (gacha->UseItemId == GameConstant::ITEM_ID_CHARGE_MONEY) return gacha;
  }
  throw std::runtime_error("no gacha is paid for in diamonds");
}

// Each scout is paid for once, whatever failed on its way in, and the diamonds shown are those that the server holds.
TEST_F(FailingAllocations, AScoutEndsSoundlyWhereverMemoryRunsOut) {
  int diamonds = 0;
  int price = 0;
  const int runs =
      FailEachAllocationInTurn([](Step, std::string_view path) { return IsOf(path, SaveGachaRequestDto::Path); },
                               [&] {
                                 const auto gachas = std::make_shared<GetGachaListService>();
                                 gachas->OnCompleteHandler = [](const auto&) {};
                                 gachas->Get();
                                 FinishExchanges();
                                 diamonds = OnServer().at("diamonds");
                                 price = APremiumGacha()->Amount;
                               },
                               [](Handler<> done) {
                                 const auto service = std::make_shared<ExecuteGachaService>();
                                 service->OnCompleteHandler = [done](const auto&) { done(); };
                                 service->Ececute(APremiumGacha()->GachaId, 1);
                               },
                               [&] {
                                 const int held = OnServer().at("diamonds");
                                 EXPECT_EQ(held, diamonds - price);
                                 EXPECT_EQ(PlayerRepository::LoggedInPlayer().ChargePoint, held);
                               });
  EXPECT_GT(runs, 10);
}

// A won battle of the first area, reported: its clear is counted once, and the player sees the area cleared.
TEST_F(FailingAllocations, AnAreaClearEndsSoundlyWhereverMemoryRunsOut) {
  const Ref<InGameResourceContainer> resources = Node::Create("Resources")->AddComponent<InGameResourceContainer>();
  constexpr int FirstArea = 1;
  int cleared = 0;
  const int runs = FailEachAllocationInTurn(
      [](Step, std::string_view path) { return IsOf(path, AreaClearRequestDto::Path); },
      [&] {
        // What a clear cut short part-way left to resume is the title's question; each run starts a battle afresh.
        InGameSuspendData::Delete();
        MathUtil::Seed(1);
        const auto area = MissionAreaInformationRepository().Find(FirstArea);
        const auto helpers = std::make_shared<SupportUserListRequest>();
        helpers->Send(area->AreaId);
        FinishExchanges();
        SupportPlayerInformationRepository().SetSelectSupportPlayer(
            SupportPlayerInformationFactory().Create(1, helpers->ResponseDto->helpUserInformationDtoList.at(0)));
        SelectMissionInformationRepository().SetSelectMission(MissionInformationRepository().Find(area->MissionId));
        MissionAreaInformationRepository().SetSelectArea(area);
        OrganizationInformationRepository().SetSelect(OrganizationInformationRepository().Find(1));
        const int before = completions;
        const auto resourcesLoaded = std::make_shared<LoadMissionResourceService>();
        resourcesLoaded->OnCompleteHander = Done();
        resourcesLoaded->Load();
        Require(WaitFor(before), ui->Message);
        resources->Initialize();
        const auto start = std::make_shared<InGameStartService>(SharedTestSession(), nullptr);
        start->OnCompleteHandler = [this](const auto&) { ++completions; };
        start->Start();
        Require(WaitFor(before + 1), ui->Message);
        Require(AutoPlayBattle() == WaveAdvanceStatus::Compete, "the battle is won");
        cleared = OnServer()["clears"];
      },
      [](Handler<> done) {
        const auto result = std::make_shared<InGameResultService>(TestSession().Battle);
        result->OnCompleteHandler = [done](const auto&) { done(); };
        result->Get();
      },
      [&] {
        EXPECT_EQ(OnServer()["clears"], cleared + 1);
        EXPECT_EQ(MissionAreaInformationRepository().Find(FirstArea)->Status, AreaStatus::Clear);
      });
  EXPECT_GT(runs, 10);
}

}  // namespace
}  // namespace Vantle
