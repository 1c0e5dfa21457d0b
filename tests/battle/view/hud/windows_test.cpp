/*
 * Drives the windows that open over a battle by tapping on their visible texts, then checks what
 * reached the scripted server, the recording screen and the block input board. The fixture puts a
 * small battle on the stage, gives the shop a price and the server a standing answer. A test opens
 * a window, answers its questions and lets stage time pass before it looks, since windows fade and
 * replies take effect over several frames. The cells an enemy can walk to are checked without any
 * stage.
 */
#include <set>

#include "battle/rules/field/puzzle_field.h"
#include "battle/view/hud/hud_stage.h"
#include "battle/view/hud/windows/in_game_continue_window.h"
#include "battle/view/hud/windows/in_game_menu_window.h"
#include "data/master/item_repositories.h"
#include "data/wire/api_signature.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/result_code.h"
#include "domain/equipment/equipment_information.h"
#include "domain/player/player.h"
#include "engine/input/input.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleWindows : public HudStage {
 protected:
  static constexpr int ContinuePrice = 5;

  // The member `battle` is initialized before this body runs, so the battle is already on the
  // stage when the price and the answer are added.
  BattleWindows() {
    MasterShopRepository().Add(MasterShopDto{.id = 4, .chargeMoney = ContinuePrice});
    // A standing answer for giving up. A continue has none, so each test that sends one scripts
    // its own reply with AnswerOnce.
    server.Answer(AreaClearFailedRequestDto::Path, ScriptedReply::Of(AreaClearFailedResponseDto{}));
  }

  // Waits 0.3 seconds, taps the first visible text that matches in full, and returns once the
  // exchanges are finished, so a caller can check the server at once. A missing text fails the
  // test but leaves only this function; the caller runs on.
  static void Tap(std::string_view text) {
    RunSeconds(0.3f);
    for (const VisibleText& visible : VisibleTexts()) {
      if (visible.Text != text) continue;
      Input::Tap(visible.Owner->WorldPosition().XY());
      return FinishExchanges();
    }
    FAIL() << text << " is not on the screen";
  }

  // Brings the rules, the gauge and the diamonds into the state of a defeat before the window
  // opens.
  void Fall(int diamonds) {
    battle.Player->Hitpoint.Value = 0;
    gauges->MatchRules();
    PlayerRepository::LoggedInPlayer().ChargePoint = diamonds;
    Find<InGameContinueWindow>()->Open();
  }

  bool AreBlocksEnabled() const { return Find<BlockInputBoard>()->IsActive(); }

  const CurrentBattle battle = ShowSmallBattle();
};

// With 4 diamonds against a price of 5, the first yes accepts the continue and the second the way
// to the shop, without a request. With 5 the request does go out, and the server's refusal leads
// to the same shop question. Calls is not cleared in between, hence two entries at the end.
TEST_F(BattleWindows, TooFewDiamondsLeadToTheShop) {
  Fall(ContinuePrice - 1);
  Tap("はい");
  EXPECT_THAT(server.ReceivedPaths(), IsEmpty());
  Tap("はい");
  EXPECT_THAT(screen->Calls, ElementsAre("shop"));

  server.AnswerOnce(SaveAreaContinueRequestDto::Path, ScriptedReply::WithCode(ResultCode::CHARGE_MONEY_LACK));
  Fall(ContinuePrice);
  Tap("はい");
  Tap("はい");
  EXPECT_THAT(screen->Calls, ElementsAre("shop", "shop")) << "the server has the last word";
}

TEST_F(BattleWindows, AContinueRestoresTheGaugeAndFromTheSecondOnFillsTheSkills) {
  for (const int count : {1, 2}) {
    SaveAreaContinueRequestDto::Response reply;
    reply.continueCount = count;
    server.AnswerOnce(SaveAreaContinueRequestDto::Path, ScriptedReply::Of(reply));
    // Both rounds share one screen, so the first round's "continued" has to go before the second
    // is checked.
    screen->Calls.clear();
    Fall(ContinuePrice);
    Tap("はい");
    RunSeconds(10);
    EXPECT_THAT(screen->Calls, ElementsAre("continued"));
    EXPECT_TRUE(gauges->PlayerHitpoint()->IsMax());
    EXPECT_EQ(footer->GetMemberButton(1)->ActiveSkillValue() > 0, count > 1);
  }
}

// The player chose it before the battle was left, and may have paid: the diamonds that the client knows of are not
// asked about again, and the request goes out under its first nonce.
TEST_F(BattleWindows, AContinueLeftPendingIsSentWithoutAsking) {
  SaveAreaContinueRequestDto::Response reply;
  reply.continueCount = 1;
  server.AnswerOnce(SaveAreaContinueRequestDto::Path, ScriptedReply::Of(reply));
  battle.Status->PendingContinueNonce = "0001767225600000";
  // With no diamonds at all, a window that asked would end at the shop, as 4 diamonds do above;
  // reaching "continued" shows that the price was not looked at.
  Fall(0);
  FinishExchanges();
  RunSeconds(10);
  EXPECT_THAT(screen->Calls, ElementsAre("continued"));
  // An assertion that stops the test, since the next check reads the first received request.
  ASSERT_THAT(server.ReceivedPaths(), ElementsAre(SaveAreaContinueRequestDto::Path));
  EXPECT_EQ(NotNull(ApiSignature::ParseAuthorization(server.Received()[0].Authorization))->Header.AuthNonce,
            "0001767225600000");
  // A nonce left here would make the next defeat send a continue without asking.
  EXPECT_EQ(battle.Status->PendingContinueNonce, "");
}

// The first no declines the continue, the second takes back giving up and returns to the first
// question, the third declines again, and only the yes after it sends the request. The screen then
// hears nothing for 8 seconds, until the tap.
TEST_F(BattleWindows, GivingUpAsksTwiceAndWaitsForATap) {
  AllowLoggedError("character_model null");
  Fall(0);
  Tap("いいえ");
  Tap("いいえ");
  Tap("いいえ");
  EXPECT_THAT(server.ReceivedPaths(), IsEmpty());
  Tap("はい");
  EXPECT_THAT(server.ReceivedPaths(), ElementsAre(AreaClearFailedRequestDto::Path));
  RunSeconds(8);
  EXPECT_THAT(screen->Calls, IsEmpty());
  Tap("画面をタップ");
  Input::Tap({});
  RunSeconds(2);
  EXPECT_THAT(screen->Calls, ElementsAre("game over"));
}

// A no to retiring leaves the menu open and the blocks held; closing it gives them back. A yes
// ends in "game over" without the extra tap that giving up after a defeat waits for.
TEST_F(BattleWindows, TheMenuHoldsTheBattleUntilItClosesOrRetires) {
  const auto menu = Find<InGameMenuWindow>();
  menu->Open();
  Tap("リタイア");
  Tap("いいえ");
  EXPECT_FALSE(AreBlocksEnabled());
  Tap("閉じる");
  RunSeconds(0.3f);
  EXPECT_TRUE(AreBlocksEnabled());

  menu->Open();
  Tap("リタイア");
  Tap("はい");
  RunSeconds(2);
  EXPECT_THAT(server.ReceivedPaths(), ElementsAre(AreaClearFailedRequestDto::Path));
  EXPECT_THAT(screen->Calls, ElementsAre("game over"));
}

// The first tap comes before any stage time has passed since Open, so it falls into the fade and
// the window is still there half a second later. The second tap finds it fully open and closes it.
TEST_F(BattleWindows, TheEnemyWindowHoldsTheInputsAndIgnoresTapsWhileItFades) {
  Find<InGameEnemyInfomation>()->Open(battle.Field->Enemies[0]);
  Input::Tap({});
  RunSeconds(0.5f);
  EXPECT_TRUE(Shows("Lv.1"));
  EXPECT_FALSE(AreBlocksEnabled());
  Input::Tap({});
  RunSeconds(0.3f);
  EXPECT_FALSE(Shows("Lv.1"));
  EXPECT_TRUE(AreBlocksEnabled());
}

TEST(EnemyMoveAreas, AreASquareWithFourArms) {
  // A walk of 2 covers a 3 by 3 square and one cell beyond each side, 9 + 4 = 13; a walk of 1
  // covers 1 + 4 = 5. A negative count gives no area at all.
  for (const auto& [walkCount, cellCount] : {std::pair{-1, 0}, {0, 1}, {1, 5}, {2, 13}}) {
    // A set, so that a cell covered by more than one rectangle counts once.
    std::set<std::pair<int, int>> cells;
    for (const PuzzleBoardRect& area : InGameEnemyInfomation::MoveAreas({4, 5, 1, 1}, walkCount)) {
      for (const PuzzleBoardPoint cell : area.GetPoints()) cells.emplace(cell.X, cell.Y);
    }
    EXPECT_EQ(std::ssize(cells), cellCount) << walkCount;
  }
}

TEST_F(BattleWindows, ThePlayersSkillsTakeTurnsAndTheWindowDoesNotOutliveTheWave) {
  battle.Player->ActiveSkill->Description = "own";
  battle.Player->Equipment = std::make_shared<EquipmentInformation>();
  // A copy of the player's own skill, so that giving it another description leaves the original
  // alone.
  battle.Player->Equipment->ActiveSkill = std::make_shared<PlayerActiveSkillInformation>(*battle.Player->ActiveSkill);
  battle.Player->Equipment->ActiveSkill->Description = "equipment";
  const auto window = Find<InPlayerSkillInfomation>();
  window->OpenPlayerSkill();
  RunSeconds(0.5f);
  // The looks fall at 0.5, 1.5 and 2.5 seconds after opening, each within another skill's turn.
  for (const char* description : {"own", "equipment", "own"}) {
    EXPECT_TRUE(Shows(description));
    RunSeconds(1);
  }

  // The status alone takes the window down, without a Close. The Close that follows must not hand
  // the blocks back while the wave is changing.
  screen->CurrentStatus = BattleConductor::Status::WaveChange;
  RunSeconds(0.4f);
  EXPECT_FALSE(Shows("own") || Shows("equipment"));
  window->Close();
  EXPECT_FALSE(AreBlocksEnabled());
}

}  // namespace
}  // namespace Vantle
