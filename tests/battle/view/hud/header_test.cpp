/*
 * Checks the parts of the display that change as a battle runs: drop counters, navigator messages,
 * the charge count, the C-ball timer, the turn bonus and the attack range data. Most tests show
 * the small battle first, trigger one part, run time and then read amounts, visible texts or node
 * positions. Several of them share the session's message repository or battle status with the
 * view, so data is put there before the view is asked to show it.
 */
#include "battle/flow/commands/battle_input_log.h"
#include "battle/flow/information/navigation_messages.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/rules/status/turn_bonus_result_data.h"
#include "battle/view/hud/cball_timer_board.h"
#include "battle/view/hud/charge_count.h"
#include "battle/view/hud/hud_stage.h"
#include "battle/view/hud/in_game_range_data_container.h"
#include "battle/view/hud/turn_bonus_window.h"
#include "core/board/puzzle_constant.h"
#include "data/master/item_repositories.h"
#include "engine/widgets/label.h"
#include "engine/widgets/particles.h"

namespace Vantle {
namespace {

using DropType = DropItemData::DropItemType;
using HudHeader = HudStage;

// The item's id is its drop rarity.
DropItemData DropOf(DropType type, int rarity) {
  // The row is added once per id, so asking for the same rarity again does not add a duplicate.
  // Character drops get a row in the same way.
  if (!MasterItemRepository().Find(rarity))
    MasterItemRepository().Add(MasterItemDto{.id = rarity, .dropRarityId = rarity});
  DropItemData drop;
  drop.Type = type;
  drop.ItemId = rarity;
  return drop;
}

TEST_F(HudHeader, DropsArriveOneAfterAnotherAndUnknownRaritiesAreLeftOut) {
  const CharacterPtr enemy = ShowSmallBattle().Field->Enemies[0];
  enemy->DropGameMoney = 70;
  enemy->DropItems = {DropOf(DropType::Item, 4), DropOf(DropType::Item, 3), DropOf(DropType::Character, 0),
                      DropOf(DropType::Character, 4)};
  const auto totals = [this] {
    // The counters are indexed from zero, one below the rarity: an item of rarity 3 counts in slot
    // 2, a character of rarity 4 in slot 3.
    return std::array{header->GetMoneyAmount(), header->GetItemAmount(2), header->GetCharacterAmount(3)};
  };

  header->AddDrop(enemy);
  RunSeconds(1);
  // Nothing has arrived after one second. Then the money, the item and the character land in
  // successive half seconds, and the item of rarity 4 and the character of rarity 0 take no turn.
  EXPECT_EQ(totals(), (std::array{0, 0, 0}));
  RunSeconds(0.5f);
  EXPECT_EQ(totals(), (std::array{70, 0, 0}));
  RunSeconds(0.5f);
  EXPECT_EQ(totals(), (std::array{70, 1, 0}));
  // The character is still on its way, so the container may not report the effect as complete yet.
  EXPECT_FALSE(DropItemObjectContainer::Instance()->IsDropEffectComplete());
  RunSeconds(0.5f);
  EXPECT_EQ(totals(), (std::array{70, 1, 1}));
  EXPECT_TRUE(DropItemObjectContainer::Instance()->IsDropEffectComplete());
}

TEST_F(HudHeader, DropsBeyondThePoolCountAtOnce) {
  const CharacterPtr enemy = ShowSmallBattle().Field->Enemies[0];
  const std::size_t poolSize = root->GetComponentsInChildren<DropItemObject>().size();
  // With no money to show, the items alone ask for pooled objects, and exactly one of them finds
  // none left.
  enemy->DropGameMoney = 0;
  enemy->DropItems.assign(poolSize + 1, DropOf(DropType::Item, 1));
  ExpectLoggedError("未使用のDropItemObjectがありません");
  header->AddDrop(enemy);
  // No time is run: the item without an object is counted within AddDrop, while the others are
  // still to arrive.
  EXPECT_EQ(header->GetItemAmount(0), 1);
}

TEST_F(HudHeader, AMessageGivesWayOnlyToAMoreImportantOne) {
  using Timing = NavigationTimingType;
  ShowSmallBattle();
  for (const auto& [timing, priority] :
       {std::pair{Timing::WaveClear, 1}, {Timing::GetDropItem, 1}, {Timing::GetCBall, 2}}) {
    const auto message = std::make_shared<InGameNavigationMessageData>();
    message->Id = static_cast<int>(timing);
    message->Timing = timing;
    message->Priority = priority;
    InGameNavigationMessageRepository(TestSession()).Set(message);
  }
  // Collects the types of the bars in use 1.3 s after a request; a bar of type None is idle.
  const auto shownAfter = [this](Timing request) {
    InGameNavigation::Request(request);
    RunSeconds(1.3f);
    std::vector<Timing> shown;
    for (const auto& bar : root->GetComponentsInChildren<InGameNavigationBar>()) {
      if (bar->Type != Timing::None) shown.push_back(bar->Type);
    }
    return shown;
  };
  EXPECT_EQ(shownAfter(Timing::WaveClear), std::vector{Timing::WaveClear});
  // Equal priority is not enough to replace the message on show.
  EXPECT_EQ(shownAfter(Timing::GetDropItem), std::vector{Timing::WaveClear});
  EXPECT_EQ(shownAfter(Timing::GetCBall), std::vector{Timing::GetCBall});
  // No message is stored for BossWaveStart, so the request leaves the current one standing.
  EXPECT_EQ(shownAfter(Timing::BossWaveStart), std::vector{Timing::GetCBall});
  // The request is refused because priority 1 is below 2. When the bars are read, 3.9 s after the
  // C-ball message was requested, that message has ended too, which leaves none.
  EXPECT_EQ(shownAfter(Timing::WaveClear), std::vector<Timing>{});
  // With the bar free, the same request is accepted.
  EXPECT_EQ(shownAfter(Timing::WaveClear), std::vector{Timing::WaveClear});
}

// The navigator speaks in the strip that holds the area's name, and a route that ends on the top row has its charge
// count hang below the cell, not over that strip.
TEST_F(HudHeader, TheAreaNameIsNeverWrittenOver) {
  ShowSmallBattle();
  const Ref<Label> areaName = header->GetNode()->Find("AreaName")->GetComponent<Label>();
  areaName->Text = "森の入り口";
  const auto message = std::make_shared<InGameNavigationMessageData>();
  message->Timing = NavigationTimingType::Wave1Start;
  message->Comment = "よし、出陣だ！";
  InGameNavigationMessageRepository(TestSession()).Set(message);

  InGameNavigation::Request(NavigationTimingType::Wave1Start);
  RunSeconds(1);
  EXPECT_TRUE(Shows("よし、出陣だ！"));
  EXPECT_FALSE(Shows("森の入り口"));
  // Four seconds after the request the message is gone and the name must be back, without anyone
  // asking for it.
  RunSeconds(3);
  EXPECT_FALSE(Shows("よし、出陣だ！"));
  EXPECT_TRUE(Shows("森の入り口"));

  const Rect strip = areaName->GetNode()->WorldRect();
  const auto count = Find<ChargeCount>();
  // The top row is where a count above the cell would reach the strip; the row below it is checked
  // as well.
  for (const int row : {PuzzleConstant::MinY, PuzzleConstant::MinY + 1}) {
    count->Show(4, {1, row});
    RunSeconds(0.3f);
    const Rect bubble = count->GetNode()->Find("Plate")->WorldRect();
    EXPECT_TRUE(bubble.Intersection(strip).IsEmpty()) << "row " << row;
  }
}

// The rules see the timer's count only as the next input brings it, so that nothing of the view writes over what the
// battle holds between inputs.
TEST_F(HudHeader, TheCBallTimerHandsItsCountToTheNextInputAndTheMusicBack) {
  const auto status = ShowSmallBattle().Status;
  const auto timer = Find<CBallTimerBoard>();
  timer->Stop();
  timer->StartCountDown(5.25f);
  // The text gives seconds and hundredths, so 5.25 reads 5:25.
  EXPECT_TRUE(Shows("5:25"));
  RunSeconds(1);
  timer->Pause();
  // The second spent paused must not count: 5.25 less the one second that ran leaves 4.25. The
  // tolerance covers whole frames.
  RunSeconds(1);
  EXPECT_EQ(status->CBallRemainingTime, 0);
  EXPECT_NEAR(CBallTimeNow(TestSession()), 4.25f, 0.04f);
  // Until this input acts, the status still holds 0 and the count waits in the session; afterwards
  // the waiting value is empty.
  TurnStartActService(TestSession()).Act();
  EXPECT_NEAR(status->CBallRemainingTime, 4.25f, 0.04f);
  EXPECT_FALSE(TestSession().CBallTimeToBring);

  timer->Restart();
  // This is more than the 4.25 s left, so the count stops at exactly zero. The screen is asked for
  // the music a little later, in the second that follows.
  RunSeconds(4.5f);
  EXPECT_EQ(CBallTimeNow(TestSession()), 0);
  EXPECT_THAT(screen->Calls, testing::IsEmpty());
  RunSeconds(1);
  EXPECT_FALSE(timer->IsActive());
  EXPECT_THAT(screen->Calls, testing::ElementsAre("music"));
}

TEST_F(HudHeader, TheTurnBonusFliesToTheMembersThatEarnedIt) {
  const auto bonus = std::make_shared<TurnBonusResultData>();
  bonus->SetMemberBonus(Attribute::Heart, 40);
  bonus->SetMemberTopBonus(Attribute::Heart, true);
  ShowSmallBattle().Status->SetTurnBonusResult(bonus);
  const auto window = Find<TurnBonusWindow>();
  int opened = 0;
  window->OnCompleteOpenHandler = [&opened] { ++opened; };
  window->Open();
  RunSeconds(2);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Shows("+40") && Shows("TOP"));

  window->ShowParticle();
  RunSeconds(1.1f);
  std::vector<Vec3> landings;
  for (const auto& particle : window->GetNode()->GetComponentsInChildren<ParticleSystem>()) {
    // Inactive particle systems took no part in the flight and are skipped.
    if (particle->IsActive()) landings.push_back(particle->GetNode()->WorldPosition());
  }
  // The Heart bonus goes to members 2 and 0, in that order. Positions are compared exactly, so the
  // flights have to be over after 1.1 s.
  EXPECT_EQ(landings,
            (std::vector{footer->GetMemberButton(2)->GaugePosition(), footer->GetMemberButton(0)->GaugePosition()}));
}

// The scene lists them as type numbers.
TEST_F(HudHeader, TheRangeDataFindAListedTypeAndWarnOfAnUnlistedOne) {
  // The container is built under the root before GetInstance is called, because the result is
  // dereferenced at once.
  Layouts::Build(R"xml(<group component="InGameRangeDataContainer" AttackRangeList="11 1021 21"/>)xml", root);
  const auto& ranges = *InGameRangeDataContainer::GetInstance();
  ASSERT_EQ(ranges.AttackRangeList.size(), 3u);
  EXPECT_EQ(ranges.GetAttackRangeData(AttackRangeType::Square1_2x2)->Type, AttackRangeType::Square1_2x2);
  // A type outside the list gives an empty result and a logged message that names it.
  EXPECT_FALSE(ranges.GetAttackRangeData(AttackRangeType::Cross1_1x1));
  EXPECT_THAT(LoggedMessages(), testing::Contains("NotFound AttackRangeData:Cross1_1x1"));
}

}  // namespace
}  // namespace Vantle
