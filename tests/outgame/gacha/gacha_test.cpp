#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/require.h"
#include "core/constants/game_constant.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "domain/member/member_information.h"
#include "domain/player/player.h"
#include "domain/support/domain_fixtures.h"
#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "net/support/network_fixture.h"
#include "outgame/gacha/gacha_screen.h"
#include "outgame/gacha/gacha_services.h"
#include "outgame/gacha/gacha_view_item.h"
#include "outgame/gacha/pick_up_member.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

Ref<Node> LoadIdleGachaScene() {
  const auto root = Scenes::LoadNow("GachaScene");
  root->GetComponent<GachaScene>()->SetEnabled(false);  // Or it would ask for the schedule.
  return root;
}

TEST(GachaTest, AFriendDrawRunsAsOftenAsTheBalanceAndTheGachaAllow) {
  struct Case {
    int balance, price, most, executions;
  };
  Player& player = LogInTestPlayer();
  for (const Case& row : {Case{25, 10, 10, 2}, {5, 10, 10, 1}, {250, 10, 10, 10}, {250, 10, 1, 1}, {250, 0, 10, 1}}) {
    player.GachaPoint = row.balance;
    GachaInformationRepository().Clear();
    GachaInformationRepository().Set(
        Share(GachaInformation{.GachaId = 3, .UseItemId = 3, .Amount = row.price, .MaxDrawCount = row.most}));
    EXPECT_EQ(GetFriendGachaAmountService().Get(3), row.executions) << row.balance << " for " << row.price;
  }
}

TEST(GachaTest, APageWithoutPickupsShowsNobodyAndStandsStill) {
  const auto root = LoadIdleGachaScene();
  root->GetComponentInChildren<PickUpMember>()->Show(PickUpMember::State::eventScout);
  RunSeconds(5);
  EXPECT_EQ(root->Find("PickUp1")->LocalPosition().x, 0);
}

TEST(GachaTest, AnAddressThatEndsInNoFileNameCompletesWithoutAPicture) {
  const auto title = Node::Create("Title")->AddComponent<GachaTitleImage>();
  bool completed = false;
  title->OnLoadCompleteHandler = [&completed] { completed = true; };
  title->LoadImage("http://example.invalid/gacha/..");
  EXPECT_TRUE(completed);
  EXPECT_EQ(title->GetTexture(), nullptr);
}

// A premium draw of 5 diamonds, from a balance of 50.
class Scout : public NetworkTest {
 protected:
  Scout() {
    player.ChargePoint = 50;
    AddTestCharacter(1);
    GachaInformationRepository().Set(Share(GachaInformation{
        .GachaId = 3, .PageId = 7, .UseItemId = GameConstant::ITEM_ID_CHARGE_MONEY, .Amount = 5, .MaxDrawCount = 1}));
    drawn.userCharacterDtoList = {{.id = 40, .characterId = 1, .characterLevelNumber = 1}};
    service->OnCompleteHandler = [this](const std::shared_ptr<GachaResultPayload>& result) {
      results.push_back(result);
      if (failsInThePage) Fail("the page cannot show the scout");
    };
  }

  static void AddPage() { GachaPageInformationRepository().Set(Share(GachaPageInformation{.Id = 7, .PageNumber = 1})); }

  void Draw(const ScriptedReply& reply) {
    server.Answer(SaveGachaRequestDto::Path, reply);
    service->Ececute(3, 1);
    FinishExchanges();
  }

  void Retry() {
    failsInThePage = false;
    ui->PressRight();
    FinishExchanges();
  }

  Player& player = LogInTestPlayer();
  SaveGachaResponseDto drawn;
  const std::shared_ptr<ExecuteGachaService> service = std::make_shared<ExecuteGachaService>();
  std::vector<std::shared_ptr<GachaResultPayload>> results;
  bool failsInThePage = false;
};

// A success that came without its members is damaged: a retry or the title, nothing paid and nobody stored. Before,
// it was paid for and showed an empty result.
TEST_F(Scout, AReplyWithoutItsMembersPaysNothing) {
  AddPage();
  for (const char* body : {R"({"resultCode":0})", R"({"resultCode":0,"gameMoney":0,"chargeMoney":0,"gachaPoint":0,)"
                                                  R"("userCharacterDtoList":null,"userGachaDto":{}})"}) {
    Draw({.Body = body});
    EXPECT_EQ(ui->Shown, Popup::TitleOrRetry);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(player.ChargePoint, 50);
    EXPECT_EQ(MemberInformationRepository().Count(), 0);
  }
}

// The day's draw of a once-a-day gacha is stored before the buttons are built, so that they no longer offer it. Before,
// the button still offered it, and a tap was refused with "ガチャの期限が切れています".
TEST_F(Scout, ADailyGachaJustDrawnComesBackNotExecutable) {
  AddPage();
  GachaInformationRepository().Set(Share(GachaInformation{.GachaId = 4,
                                                          .CategoryId = GameConstant::GACHA_CATEGORY_ID_DAILY,
                                                          .PageId = 7,
                                                          .PageButtonId = GameConstant::GACHA_PAGE_BUTTON_ID_CENTER,
                                                          .UseItemId = GameConstant::ITEM_ID_CHARGE_MONEY,
                                                          .Amount = 5,
                                                          .MaxDrawCount = 1}));
  drawn.userGachaDto = UserGachaDto{.gachaId = 4, .executeTime = DateTime::Now().ToString()};
  server.Answer(SaveGachaRequestDto::Path, ScriptedReply::Of(drawn));
  service->Ececute(4, 1);
  FinishExchanges();
  ASSERT_EQ(results.size(), 1U);
  const auto& center = results[0]->GachaButtonPayload->CenterButtonGacha;
  ASSERT_NE(center, nullptr);
  EXPECT_FALSE(center->Executable);
}

// A take-in that fails sends the player to the title, having paid nothing: a page that cannot be found stops it before
// the price. A page that fails to show the result after it was paid is offered again, and the retry pays nothing more.
TEST_F(Scout, AReplyThatFailsToBeTakenInOrShownIsPaidOnce) {
  ExpectLoggedError("Exception: the gacha page");
  Draw(ScriptedReply::Of(drawn));
  ASSERT_EQ(ui->Shown, Popup::Title);
  EXPECT_EQ(player.ChargePoint, 50);
  EXPECT_TRUE(results.empty());
  ui->PressLeft();
  EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
  ui->Close();
  AddPage();
  Draw(ScriptedReply::Of(drawn));
  ASSERT_EQ(results.size(), 1U);
  EXPECT_EQ(player.ChargePoint, 45);

  ExpectLoggedError("Exception: the page cannot show the scout");
  failsInThePage = true;
  Draw(ScriptedReply::Of(drawn));
  ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
  EXPECT_EQ(player.ChargePoint, 40);
  Retry();
  EXPECT_EQ(results.size(), 3U);
  EXPECT_EQ(results.back(), results[1]);
  EXPECT_EQ(player.ChargePoint, 40);
  EXPECT_EQ(MemberInformationRepository().Count(), 1);
}

}  // namespace
}  // namespace Vantle
