/*
 * Checks the path search on bare grids first and then the auto-play planner that picks a route on
 * a drawn board. The planner gets the possible first steps from the extract service and weighs
 * suits, enemies and route length to choose one way. The search counts points from 0 and the board
 * counts cells from 1, so the helper shifts each point before comparing.
 */
#include <gtest/gtest.h>

#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/support/board_picture.h"

namespace Vantle::BoardPicture {
namespace {

using Points = std::vector<AStarService::Point>;

Cells Plan(const CurrentBattle& battle) {
  const PuzzleBoardPoint start = battle.Player->Position;
  // The first steps are extracted before the route is reset to the starting block, the state from
  // which the planner begins.
  const BlockList firstSteps =
      PuzzleBlockExtractService().Extract(start.X, start.Y, battle.Status, battle.Board, battle.Field, battle.Player);
  battle.Board->SelectedBlocks = {battle.Board->GetBlock(start)};
  AutoPlayRoutingService planner(TestBattle());
  planner.Routing(battle.Field.get(), battle.Board.get(), firstSteps);
  // Planning must leave the route on the board as it was; the result is only in Route.
  EXPECT_EQ(battle.Board->SelectedBlocks.size(), 1);

  Cells cells;
  // Without a route the result is an empty list, which is how a test sees that the planner found
  // no way.
  for (const auto point : planner.Route.value_or(Points())) cells.emplace_back(point.x + 1, point.y + 1);
  return cells;
}

TEST(AStarService, SlipsBetweenObstaclesAndWindsWhenAskedForTheHighestScore) {
  AStarService search;
  // A search that was not initialised fails instead of returning a path.
  EXPECT_FALSE(search.Search(true, true));

  search.Init(7, 9, 0, 0, 2, 2);
  search.SetObstacle(1, 0, true);
  search.SetObstacle(0, 1, true);
  search.SetObstacle(2, 2, true);
  // Obstacles on both sides do not stop the diagonal step, and an obstacle on the goal itself does
  // not keep the path from ending there.
  EXPECT_EQ(search.Search(true, true), (Points{{0, 0}, {1, 1}, {2, 2}}));

  // From (1, 1) it expands (0, 0), (0, 1) and (1, 0) before the goal, whose cheapest way stays the direct one.
  search.Init(3, 2, 1, 1, 2, 1);
  EXPECT_EQ(search.Search(true, false), (Points{{1, 1}, {2, 1}}));

  // The far side of the ring is expanded first, and reaches the goal before the near side is looked at.
  search.Init(3, 3, 0, 1, 2, 0);
  search.SetObstacle(1, 1, true);
  // The way over (1, 0) would take two steps, while this one takes three.
  EXPECT_EQ(search.Search(true, false), (Points{{0, 1}, {1, 2}, {2, 1}, {2, 0}}));
}

TEST(AStarService, GivesUpOnAWalledOffGoalEvenAtTheOrigin) {
  AStarService search;
  search.Init(7, 9, 4, 4, 0, 0);
  // These are all the neighbours of the corner, so no diagonal leads in either.
  for (const auto wall : Points{{1, 0}, {0, 1}, {1, 1}}) search.SetObstacle(wall.x, wall.y, true);
  EXPECT_FALSE(search.Search(true, false));

  // Start and goal stay the same; the path is found now because the reset dropped the walls.
  search.Reset(4, 4, 0, 0);
  EXPECT_TRUE(search.Search(true, false));
}

TEST(AutoPlayRouting, PrefersTheTeamsSuitAndOtherwiseTheLastFirstStepThatTouchesAnEnemy) {
  // Two ways lead from the player to the enemy at (4, 4): four hearts on the left, or three clubs
  // on the right that end diagonally next to it.
  const Rows picture{"#######", "#######", "#######", "hhhE###", "h###c##", "h##c###", "#Pc####", "#######", "#######"};
  const CurrentBattle hearts = SetUpBattle(picture);
  AddMember(hearts, Attribute::Spade);
  AddMember(hearts, Attribute::Heart);
  EXPECT_EQ(Plan(hearts), (Cells{{1, 6}, {1, 5}, {2, 4}, {3, 4}}));

  const CurrentBattle diamonds = SetUpBattle(picture);
  AddMember(diamonds, Attribute::Diamond);
  EXPECT_EQ(Plan(diamonds), (Cells{{3, 7}, {4, 6}, {5, 5}}));
}

TEST(AutoPlayRouting, HeadsForTheEnemyUnlessThatRouteIsTooShort) {
  // Three hearts are enough to keep the way towards the enemy, though they do not reach it. With
  // only two, the longer way over the clubs wins.
  EXPECT_EQ(Plan(SetUpBattle(
                {"###E###", "#######", "#######", "###h###", "###h###", "###h###", "###Pccc", "######c", "######c"})),
            (Cells{{4, 6}, {4, 5}, {4, 4}}));
  EXPECT_EQ(Plan(SetUpBattle(
                {"###E###", "#######", "#######", "#######", "###h###", "###h###", "###Pcc#", "######c", "######c"})),
            (Cells{{5, 7}, {6, 7}, {7, 8}, {7, 9}}));
}

TEST(AutoPlayRouting, StopsWhereParalysisWouldStopAFinger) {
  const CurrentBattle battle =
      SetUpBattle({"###E###", "#######", "#######", "###h###", "###h###", "###h###", "###P###", "#######", "#######"});
  battle.Player->AddChangeStatusAilment(
      std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Paralysis, 3.0f, 1));
  // The third heart at (4, 4) is left out, since the limit of 3 counts the starting cell as well.
  EXPECT_EQ(Plan(battle), (Cells{{4, 6}, {4, 5}}));
}

TEST(AutoPlayRouting, NeverUsesGimmicksOrThePlayersOwnCell) {
  const Rows walls(7, "#######");
  Rows corridor{"E######", "#Phcdsf"};
  corridor.insert(corridor.end(), walls.begin(), walls.end());
  const CurrentBattle battle = SetUpBattle(corridor);
  // C-Ball lets the route cross four different suits; it still stops before the gimmick at (7, 2).
  battle.Status->SetCBallRemainingTime(5.0f);
  // The only cell next to the enemy is the player's own.
  EXPECT_EQ(Plan(battle), (Cells{{3, 2}, {4, 2}, {5, 2}, {6, 2}}));

  corridor[1] = "#Pw####";
  EXPECT_TRUE(Plan(SetUpBattle(corridor)).empty());
}

}  // namespace
}  // namespace Vantle::BoardPicture
