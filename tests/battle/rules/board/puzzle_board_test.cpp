/*
 * Draws small boards as rows of letters, plays selections and removals on them through BoardMoves,
 * and compares the board and the returned payloads with expected pictures. The moves work on one
 * shared battle: each selection extends the route held by the board, and removal uses up that
 * route and refills the columns. Tests therefore depend on the order of their calls, and those
 * that remove blocks first put the player on the last cell of the route. Cells are given as column
 * and row, both counted from 1.
 */
#include "battle/rules/board/puzzle_board.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "battle/rules/board/board_moves.h"
#include "battle/rules/board/puzzle_board_near_point.h"
#include "battle/rules/support/board_picture.h"
#include "core/catalogues/all_attribute.h"
#include "core/random/math_util.h"

namespace Vantle::BoardPicture {
namespace {

// Selects the cells one after another and returns the payload of the last selection alone. The
// route stays on the board, so a later call continues it; with no cells the result is null.
std::shared_ptr<SelectBlockPayload> Draw(const Cells& cells, const ForcedRoute& forced = std::nullopt) {
  std::shared_ptr<SelectBlockPayload> payload;
  for (const auto cell : cells) payload = BoardMoves::Select(TestBattle(), cell, forced, false);
  return payload;
}

TEST(PuzzleBoard, IsFilledColumnByColumnWithOneDrawForEveryUnreservedCell) {
  PuzzleBlockAttributeSpecification attributes(AllAttribute::Get());
  // The two reserved values go to the first cells of column 1: 3.9 comes out as Clubs and 2.0 as
  // Heart.
  attributes.SetReserveList({3.9f, 2.0f});
  const int drawsBefore = TestBattle().Random.DrawCount();
  const BoardPtr board = PuzzleBoardFactory().Create(
      TestBattle().Random, attributes, {std::make_shared<BarricadeData>(BarricadeData{1, 1, {2, 2}, {3, 4}})});

  // The board has 7 * 9 = 63 cells, of which two are reserved. The four cells under the barricade
  // still take a draw.
  EXPECT_EQ(TestBattle().Random.DrawCount() - drawsBefore, 61);
  EXPECT_EQ(board->GetBlock(1, 1)->Attribute, Attribute::Clubs);
  EXPECT_EQ(board->GetBlock(1, 2)->Attribute, Attribute::Heart);
  // Column 1 uses up nine ids, so the top of column 2 gets the tenth.
  EXPECT_EQ(board->GetBlock(2, 1)->Id, 10);
  EXPECT_EQ(CellsOf(board->UnusedBlocks), (Cells{{3, 4}, {3, 5}, {4, 4}, {4, 5}}));
  EXPECT_EQ(CellsOf(board->GetAdjacentBlocks(1, 1)), (Cells{{2, 1}, {1, 2}, {2, 2}}));
  // A cell under a barricade is refused just like one below the ninth row.
  EXPECT_THROW(board->Select(3, 4), InvariantError);
  EXPECT_THROW(board->Select(1, 10), InvariantError);

  PuzzleBoardRepository(TestBattle()).Set(board);
  EXPECT_THROW(PuzzleBoardRepository(TestBattle()).Set(board), InvariantError);
}

TEST(PuzzleBoard, BlocksFallPastBarricadesAndThePlayerAndAreRefilledFromTheTop) {
  const CurrentBattle battle =
      SetUpBattle({"hc#ssss", "chdssss", "ddhssss", "hccssss", "#dcssss", "chdssss", "Pssssss", "dssssss", "hhhssss"});
  Draw({{1, 7}, {2, 8}, {3, 8}, {3, 7}, {2, 7}});
  const BlockList route = battle.Board->SelectedBlocks;
  // Selecting does not move the player. The block on the player's cell is kept, so the position
  // has to be the end of the route before the removal.
  battle.Player->Position = {2, 7};
  TestBattle().Random.Script({0, 1, 2, 0});  // Diamond, heart, clubs, diamond.

  const auto payload = BoardMoves::RemoveSelectedBlocks(TestBattle());

  // In column 1 the blocks above the barricade at (1, 5) drop past it to fill (1, 7). In column 2
  // they pass the player's cell at (2, 7) to fill (2, 8).
  EXPECT_EQ(Print(*battle.Board),
            (Rows{"dh#ssss", "hccssss", "chdssss", "dddssss", "#chssss", "hdcssss", "cscssss", "dhdssss", "hhhssss"}));
  // The new blocks are the same objects as the first four of the route, placed at the top and
  // given new attributes.
  EXPECT_EQ(payload->CreatedBlocks, BlockList(route.begin(), route.end() - 1));
  EXPECT_EQ(CellsOf(payload->CreatedBlocks), (Cells{{1, 1}, {2, 1}, {3, 2}, {3, 3}}));
  EXPECT_EQ(battle.Board->GetBlock(2, 7), route.back());
  EXPECT_EQ(payload->MoveBlocks.size(), 7 + 8 + 6);
  EXPECT_EQ(battle.Statistics->HighestRemoveBlockCount, 4);
  // The first removal emptied the route, so there is nothing left to remove.
  EXPECT_EQ(BoardMoves::RemoveSelectedBlocks(TestBattle()), nullptr);
}

// The tutorial's reserved blocks come from the battle, which read them when it was set up; only those of the turn
// count.
TEST(PuzzleBoard, IsRefilledWithTheBlocksThatTheBattleHoldsReservedForTheTurn) {
  const CurrentBattle battle =
      SetUpBattle({"hc#ssss", "chdssss", "ddhssss", "hccssss", "#dcssss", "chdssss", "Pssssss", "dssssss", "hhhssss"});
  const int wave = battle.Status->WaveNumber();
  const int turn = battle.Status->TotalWaveTurnCount;
  // The entry for the next turn stands first, so taking simply the first entry would fail. The
  // right one holds three blocks for four gaps, and the fourth gap takes the single scripted draw.
  TestBattle().ReservedBlocks = {{.Wave = wave, .Turn = turn + 1, .Attributes = {2, 2, 2, 2}},
                                 {.Wave = wave, .Turn = turn, .Attributes = {1, 1, 1}}};
  Draw({{1, 7}, {2, 8}, {3, 8}, {3, 7}, {2, 7}});
  battle.Player->Position = {2, 7};
  TestBattle().Random.Script({2});
  const int drawsBefore = TestBattle().Random.DrawCount();

  const auto payload = BoardMoves::RemoveSelectedBlocks(TestBattle());

  std::vector<Attribute> created;
  for (const BlockPtr& block : payload->CreatedBlocks) created.push_back(block->Attribute);
  const auto reserved = static_cast<Attribute>(1);
  EXPECT_EQ(created, (std::vector{reserved, reserved, reserved, Attribute::Clubs}));
  EXPECT_EQ(TestBattle().Random.DrawCount() - drawsBefore, 1);  // Only the block that nothing reserves.
}

TEST(BlockSelection, TheFirstStepTakesAnyFreeNeighbourAndLaterStepsOnlyTheSameSuit) {
  const CurrentBattle battle =
      SetUpBattle({"sssssss", "sssssss", "Bssssss", "ssNfsss", "sbPhsss", "s#cdhss", "ssssshs", "ssssssh", "hssssss"});

  const auto first = Draw({{3, 5}});
  EXPECT_EQ(first->BeforeBlock, nullptr);
  EXPECT_EQ(CellsOf(first->SelectableBlocks), (Cells{{4, 4}, {4, 5}, {3, 6}, {4, 6}}));
  // One of the 63 cells lies under the barricade, which leaves 62; the selected block and the four
  // selectable ones are taken off.
  EXPECT_EQ(first->UnselectableBlocks.size(), 62 - 1 - 4);
  EXPECT_EQ(Print(first->MobileBlocks),
            (Rows{".......", ".......", "xx.....", "xxx+...", ".x++...", ".x++...", ".......", ".......", "......."}));

  const auto second = Draw({{4, 5}});
  // Only (5, 6) can come next, but the picture follows the hearts further, to (6, 7) and (7, 8).
  EXPECT_EQ(CellsOf(second->SelectableBlocks), (Cells{{5, 6}}));
  EXPECT_EQ(Print(second->MobileBlocks),
            (Rows{".......", ".......", "xx.....", "xxx....", ".xoo...", ".x..+..", ".....+.", "......+", "......."}));

  battle.Status->SetCBallRemainingTime(5.0f);
  const auto underCBall = Draw({{5, 6}}, Cells{{5, 6}, {1, 1}, {1, 3}});
  // Under C-Ball any suit will do: (5, 6) has eight neighbours, and one of them is already in the
  // route. The forced cells do not narrow this list, only the picture, where (1, 3) stays blocked
  // because it is occupied.
  EXPECT_EQ(underCBall->SelectableBlocks.size(), 7);
  EXPECT_EQ(Print(underCBall->MobileBlocks),
            (Rows{"+xxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxxxxx", "xxxx+xx", "xxxxxxx", "xxxxxxx", "xxxxxxx"}));
}

// What a selection's query answers on the battle as it stands is what the selection then does, and the query leaves the
// route as it was: a look-ahead learns without drawing.
TEST(BlockSelection, TheQueryOfASelectionTellsWhatItWouldDoAndDrawsNothing) {
  const CurrentBattle battle =
      SetUpBattle({"sssssss", "sssssss", "Bssssss", "ssNfsss", "sbPhsss", "s#cdhss", "ssssshs", "ssssssh", "hEsssss"});
  const auto forced = ForcedRoute(Cells{{3, 5}, {4, 5}, {5, 6}, {1, 1}});
  for (const auto& [cell, route, cBall] : std::vector<std::tuple<PuzzleBoardPoint, ForcedRoute, bool>>{
           {{3, 5}, std::nullopt, false}, {{4, 5}, forced, false}, {{5, 6}, std::nullopt, true}}) {
    SCOPED_TRACE(testing::Message() << cell.X << "," << cell.Y);
    battle.Status->SetCBallRemainingTime(cBall ? 5.0f : 0.0f);
    const BlockList drawn = battle.Board->SelectedBlocks;
    // The battle is passed as const, so the preview cannot go through a call that changes it. Each
    // round continues the route of the round before.
    const SelectionPreview preview = BoardMoves::PreviewSelect(std::as_const(TestBattle()), cell, route);
    EXPECT_EQ(battle.Board->SelectedBlocks, drawn);
    ASSERT_TRUE(preview.MayRun);

    const auto selected = Draw({cell}, route);
    EXPECT_EQ(preview.Route, selected->SelectedBlocks);
    EXPECT_EQ(preview.Reach, selected->SelectableBlocks);
    EXPECT_EQ(preview.Targets, selected->Targets);
    EXPECT_EQ(Print(preview.Mobility), Print(selected->MobileBlocks));
    // The same question gets a different answer once the cell is part of the route.
    EXPECT_FALSE(BoardMoves::PreviewSelect(TestBattle(), cell, route).MayRun) << "selected already";
  }
  EXPECT_FALSE(BoardMoves::PreviewSelect(TestBattle(), {2, 6}, std::nullopt).MayRun) << "no block under a barricade";
}

TEST(BlockSelection, ParalysisLimitsTheRoute) {
  const CurrentBattle battle = SetUpBattle({"Pssssss"});
  battle.Player->AddChangeStatusAilment(
      std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Paralysis, 3.0f, 1));

  // The limit of 3 includes the player's own block: after two blocks a further one is offered,
  // after three none.
  EXPECT_FALSE(Draw({{1, 1}, {2, 1}})->SelectableBlocks.empty());
  EXPECT_TRUE(Draw({{3, 1}})->SelectableBlocks.empty());
}

TEST(BlockSelection, TakingABlockBackReturnsItsTargetsAndWithdrawsItsChargeSkill) {
  const CurrentBattle battle = SetUpBattle({"PssEsss", "sssEsss"});
  AddMember(battle, Attribute::Heart);
  const MemberPtr spade = AddMember(battle, Attribute::Spade, AttackRangeType::Square1_1x1);
  auto skill = std::make_shared<CharacterChargeSkillInformation>();
  // Three blocks are two steps, just enough for the skill. Taking one back leaves a single step,
  // so the skill is withdrawn.
  skill->BootCount = 2;
  skill->IgnoreTarget = true;
  for (const auto& member : battle.Team->Members) member->ChargeSkills = {skill};

  const auto selected = Draw({{1, 1}, {2, 1}, {3, 1}});
  EXPECT_EQ(selected->Targets, battle.Field->Enemies);
  // Both members carry the skill, but the route is of spades, so only the Spade member uses it.
  EXPECT_EQ(selected->UseChargeSkillMembers, std::vector{spade->UserCharacterId});

  const auto takenBack = BoardMoves::Deselect(TestBattle(), std::nullopt, false);
  EXPECT_EQ(takenBack->DeselectBlock, selected->CurrentBlock);
  EXPECT_EQ(takenBack->CurrentBlock, selected->BeforeBlock);
  EXPECT_EQ(takenBack->Untargets, selected->Targets);
  EXPECT_TRUE(takenBack->MemberChargeSkills.empty());

  // This takes back the second block. The starting block cannot be taken back, hence the null that
  // follows.
  EXPECT_NE(BoardMoves::Deselect(TestBattle(), std::nullopt, false), nullptr);
  EXPECT_EQ(BoardMoves::Deselect(TestBattle(), std::nullopt, false), nullptr);
}

TEST(PuzzleBoardNearPoint, ALargeMoverFacesItsTargetWithThreeCells) {
  PuzzleBoardNearPoint near;
  near.Calculate({3, 3}, {2, 2}, {6, 2}, {1, 1});
  // The mover covers (3, 3) to (4, 4). The corner nearest the target comes first, its two
  // neighbours in the square follow, and the far corner (3, 4) is left out.
  EXPECT_EQ(near.Positions, (Cells{{4, 3}, {3, 3}, {4, 4}}));

  // The same object is used again, and the new result replaces the three earlier positions.
  near.Calculate({6, 7}, {1, 1}, {3, 3}, {2, 2});
  EXPECT_EQ(near.Positions, (Cells{{6, 7}}));
  EXPECT_EQ(near.TargetPosition, PuzzleBoardPoint(4, 4));
}

}  // namespace
}  // namespace Vantle::BoardPicture
