// Every request that changes what the player holds, made to fail after its take-in's first change to the stores and
// in its show, against a running stand-in server: whichever way on the player is offered, the holdings that the pages
// show are the server's, and the server charged or credited the request once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/support/asset_fixtures.h"
#include "base/format.h"
#include "base/store_changes.h"
#include "base/text.h"
#include "core/application/application_status.h"
#include "core/application/build_settings.h"
#include "core/constants/game_constant.h"
#include "data/wire/endpoints/debug_dto.h"
#include "domain/equipment/equipment_information.h"
#include "domain/gacha/gacha_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"
#include "domain/presentbox/present_information.h"
#include "domain/shop/sale_item.h"
#include "engine/http/http.h"
#include "net/endpoints/base_client.h"
#include "net/support/network_fixture.h"
#include "outgame/gacha/gacha_services.h"
#include "outgame/item/item_services.h"
#include "pilot/server_process.h"
#include "services/login/login_observer.h"
#include "services/login/login_service.h"
#include "services/reward/present_services.h"
#include "services/shop/sale_item_services.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using Holdings = std::map<std::string, int>;

// The one fault of a case: a store that is about to make the take-in's change of this number throws, so that the
// changes before it are made and the rest are not. Every number from the second on is tried in turn.
uint64_t throwsAtChange = 0;
bool threwInTakeIn = false;
void ThrowAtChange(uint64_t count, uint64_t since) {
  if (throwsAtChange == 0 || count != since + throwsAtChange) return;
  throwsAtChange = 0;
  threwInTakeIn = true;
  throw std::runtime_error("a take-in broken part-way");
}

enum class Breaks { TakeIn, Show };

struct Exchange {
  const char* Name;
  // Gives the account what the request spends, where it may have run out: presents.
  std::function<void()> Prepare;
  // What of the server's holdings the request changes, and by how much, as the client's stores stand before it.
  std::function<std::pair<std::string, int>()> Charge;
  // Sends the request; `page` is what shows its result.
  std::function<void(Handler<> page)> Send;
};

class Requests : public NetworkTest {
 protected:
  Requests() {
    Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), process.Port());
    PlaceAssetManagers();
    LoginObserver::Install(std::make_shared<LoginObserver>());
    AllowLoggedError("Miss!!");
    LogIn();
  }

  void LogIn() {
    const int before = successes;
    const auto login = std::make_shared<LoginService>();
    login->OnSuccessHandler = [this] { ++successes; };
    ApplicationStatus::SetLoginPrepare();
    login->Login();
    StepUntil([&] { return successes > before || ui->Shown != Popup::None; });
    Require(ui->Shown == Popup::None, ui->Message);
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

  // What every page shows the player holds, as the stores give it.
  static Holdings OnClient() {
    const Player& player = PlayerRepository::LoggedInPlayer();
    Holdings holdings{{"gold", player.Money},
                      {"diamonds", player.ChargePoint},
                      {"friendPoints", player.GachaPoint},
                      {"memberBox", player.MaxCharacterCount},
                      {"equipmentBox", player.MaxEquipmentCount},
                      {"members", MemberInformationRepository().Count()},
                      {"equipment", EquipmentInformationRepository().Count()}};
    for (const auto& item : ItemInformationRepository().GetAll())
      holdings[Format("item{0}", item->ItemId)] += item->Count;
    return holdings;
  }

  // The server's holdings that the client keeps too.
  static Holdings Kept(const Holdings& server, const Holdings& client) {
    Holdings kept;
    for (const auto& [name, amount] : server) {
      if (client.contains(name) || name.starts_with("item")) kept[name] = amount;
    }
    return kept;
  }

  Piloting::ServerProcess process{{"--port", "0", "--data", TestDirectory() + "/server", "--account", "veteran",
                                   "--test-controls", "--debug-endpoints"}};
};

// One that a sale of one leaves in the store.
std::shared_ptr<ItemInformation> AnItemToSell() {
  for (const auto& item : ItemInformationRepository().GetAll()) {
    if (item->SalePrice > 0 && item->Count >= 2) return item;
  }
  throw std::runtime_error("the account has nothing to sell");
}

// One that a use of one leaves in the store.
std::shared_ptr<ItemInformation> AnItemThatRestores() {
  for (const auto& item : ItemInformationRepository().GetAll()) {
    if (item->Value > 0 && item->Count >= 2) return item;
  }
  throw std::runtime_error("the account has nothing that restores action points");
}

// Two presents of gold, sent as the development tools send them.
void SendPresents() {
  for (int i = 0; i < 2; ++i) {
    SendDebugPresentBoxRequestDto present;
    present.itemId = GameConstant::ITEM_ID_GAME_MONEY;
    present.amount = 100;
    EndpointApi<SendDebugPresentBoxRequestDto>().Request(present, [](const auto&) {});
    FinishExchanges();
  }
}

int PriceOf(int saleItemId) { return SaleItemInformationFactory().Create(saleItemId)->ChrargePointPrice; }

template <class Service>
std::shared_ptr<Service> Started(Handler<> page) {
  auto service = std::make_shared<Service>();
  service->OnCompleteHandler = [page](const auto&...) { page(); };
  return service;
}

std::shared_ptr<GachaInformation> APremiumGacha() {
  for (const auto& gacha : GachaInformationRepository().GetAll()) {
    if (gacha->UseItemId == GameConstant::ITEM_ID_CHARGE_MONEY) return gacha;
  }
  throw std::runtime_error("no gacha is paid for in diamonds");
}

const std::vector<Exchange> Exchanges = {
    {"a scout", [] {},
     [] {
       return std::pair{std::string("diamonds"), -APremiumGacha()->Amount};
     },
     [](Handler<> page) {
       const auto service = std::make_shared<ExecuteGachaService>();
       service->OnCompleteHandler = [page](const auto&) { page(); };
       service->Ececute(APremiumGacha()->GachaId, 1);
     }},
    {"a present", SendPresents,
     [] {
       return std::pair{std::string("presents"), -1};
     },
     [](Handler<> page) {
       Started<ReceivePresentItemService>(page)->Receive(ReceivePresentItemService::One,
                                                         PresentItemInformationRepository().GetAll().front()->Id);
     }},
    {"all presents", SendPresents,
     [] {
       return std::pair{std::string("presents"), -std::min(20, PresentItemInformationRepository().Count())};
     },
     [](Handler<> page) { Started<ReceivePresentItemService>(page)->Receive(ReceivePresentItemService::All, 0); }},
    {"an item sale", [] {},
     [] {
       return std::pair{Format("item{0}", AnItemToSell()->ItemId), -1};
     },
     [](Handler<> page) { Started<SellItemService>(page)->Sell(AnItemToSell()->UserItemId, 1); }},
    {"an item use", [] {},
     [] {
       return std::pair{Format("item{0}", AnItemThatRestores()->ItemId), -1};
     },
     [](Handler<> page) {
       Started<UseActionPointRecoveryItemService>(page)->Use(AnItemThatRestores()->UserItemId, 1);
     }},
    {"a stamina recovery", [] {},
     [] {
       return std::pair{std::string("diamonds"), -PriceOf(GameConstant::SHOP_ID_ACTION_POINT_RECOVERY)};
     },
     [](Handler<> page) { Started<RecoverActionPointService>(page)->Recover(); }},
    {"a member limit expansion", [] {},
     [] {
       return std::pair{std::string("diamonds"), -PriceOf(GameConstant::SHOP_ID_MEMBER_LIMIT_EXPAND)};
     },
     [](Handler<> page) { Started<ExpandMemberLimitService>(page)->Expand(); }},
    {"an equipment limit expansion", [] {},
     [] {
       return std::pair{std::string("diamonds"), -PriceOf(GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND)};
     },
     [](Handler<> page) { Started<ExpandEquipmentLimitService>(page)->Expand(); }},
};

TEST_F(Requests, EveryTakeInOrShowThatThrowsLeavesTheHoldingsShownAsTheServerHoldsThem) {
  ExpectLoggedError("Exception: ");
  for (const Exchange& exchange : Exchanges) {
    for (const auto& [breaks, at] : std::vector<std::pair<Breaks, uint64_t>>{
             {Breaks::TakeIn, 2}, {Breaks::TakeIn, 3}, {Breaks::TakeIn, 4}, {Breaks::TakeIn, 5}, {Breaks::Show, 0}}) {
      SCOPED_TRACE(
          Format("{0}, broken in its {1} {2}", exchange.Name, breaks == Breaks::TakeIn ? "take-in" : "show", at));
      exchange.Prepare();
      // As the pages do, the scout lists the gachas and the present box its presents first.
      const auto gachas = std::make_shared<GetGachaListService>();
      gachas->OnCompleteHandler = [](const auto&) {};
      gachas->Get();
      const auto presents = std::make_shared<GetPresentBoxListService>();
      presents->OnCompleteHandler = [](const auto&) {};
      presents->Get();
      FinishExchanges();
      const Holdings before = OnServer();
      const auto [charged, change] = exchange.Charge();
      int shows = 0;
      threwInTakeIn = false;
      throwsAtChange = at;
      {
        const StoreChanges::Watch watch(&ThrowAtChange);
        exchange.Send([&shows, breaks] {
          if (++shows == 1 && breaks == Breaks::Show) throw std::runtime_error("a page that cannot be drawn");
        });
        FinishExchanges();
      }
      // Every take-in makes two changes at least; one with fewer than `at` has run whole.
      if (at <= 2) {
        EXPECT_EQ(threwInTakeIn, breaks == Breaks::TakeIn);
      }
      throwsAtChange = 0;
      // The way on that the player is offered: the title, whose login reads everything again, or a retry.
      if (ui->Shown == Popup::None) {
        EXPECT_FALSE(threwInTakeIn);
      } else if (ui->Shown == Popup::Title) {
        ui->PressLeft();
        LogIn();
      } else {
        ASSERT_EQ(ui->Shown, Popup::TitleOrRetry) << ui->Message;
        ui->PressRight();
        FinishExchanges();
        EXPECT_GE(shows, 1);
      }
      ui->Close();
      const Holdings after = OnServer();
      EXPECT_EQ(after.at(charged) - before.at(charged), change) << charged;
      const Holdings shown = OnClient();
      EXPECT_EQ(Kept(after, shown), shown);
    }
  }
}

}  // namespace
}  // namespace Vantle
