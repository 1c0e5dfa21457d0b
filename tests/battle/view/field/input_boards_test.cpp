/*
 * Sends pointer presses, moves and taps at cells of the field and checks which events the block
 * input board and the enemy panels raise. For the block board, the fixture answers each event
 * through the route services of the battle and passes the result back, so that the board knows
 * which cells may follow. The enemy panels are tried on the plain stage, as they need no route.
 */
#include "battle/flow/support/sortie.h"
#include "battle/view/field/field_stage.h"
#include "battle/view/input/enemy_input_board.h"
#include "engine/input/input.h"

namespace Vantle {
namespace {

// The events are noted as + for a step, - for a step back, x for a cancelled route and ! for a decided one.
class BlockInputTest : public FieldStage {
 protected:
  BlockInputTest() {
    Show({"hhhhhhh", "hPsshhh", "hhhhshh"});
    // The board has to be told after each step, forward or back, which blocks may come next and
    // which one undoes the last step.
    const auto arm = [this](const RouteSelectionPayload& route) {
      input->SetSelectableBlocks(route.SelectableBlocks);
      input->SetDeselectBlock(route.BeforeBlock);
    };
    input->OnBlockSelectHandler = [this, arm](int x, int y) {
      events += '+';
      arm(*SelectBlockService(TestSession()).Select(x, y, std::nullopt, false));
    };
    input->OnBlockDeselectHandler = [this, arm] {
      events += '-';
      arm(*DeselectBlockService(TestSession()).Deselect(std::nullopt, false));
    };
    input->OnClearSelectHandler = [this] {
      events += 'x';
      ClearSelectBlockService(TestSession()).Clear();
    };
    input->OnRouteSelectHandler = [this] { events += '!'; };
  }

  // A unit at a time, as a slow finger moves.
  static void Draw(const Cells& cells) {
    // The pointer stays down when the drawing ends, so a test can read the route or resume the
    // board in the middle of a drag.
    Input::PointerDown(ScreenPointOf(cells.front()));
    for (size_t leg = 1; leg < cells.size(); ++leg) {
      // Neighbours in a row are 95 units apart, so each move covers one unit; a longer leg takes
      // the same 95 moves in wider strides.
      for (int step = 1; step <= 95; ++step) {
        Input::PointerMove(
            Lerp(ScreenPointOf(cells[leg - 1]), ScreenPointOf(cells[leg]), static_cast<float>(step) / 95));
      }
    }
  }
  static void Lift() { Input::PointerUp(Input::PointerPosition()); }

  std::string events;
};

TEST_F(BlockInputTest, ASlowDragTakesEachStepOnceAndOnlyTheLastCanBeTakenBack) {
  Draw({{2, 2}, {3, 2}, {4, 2}, {5, 3}, {4, 2}, {4, 1}, {2, 1}, {2, 2}});
  Lift();
  // The drag takes (2, 2), (3, 2), (4, 2) and (5, 3), then goes back to (4, 2). After that the h
  // cells of the first row add nothing, and returning to (2, 2) undoes nothing, because the step
  // before the last is (3, 2).
  EXPECT_EQ(events, "++++-!");
  EXPECT_EQ(input->GetMoveRoute(), (Cells{{2, 2}, {3, 2}, {4, 2}}));

  Input::Tap(ScreenPointOf({2, 2}));
  EXPECT_EQ(events, "++++-!") << "the board is deaf until it gets a new start point";
}

TEST_F(BlockInputTest, OnlyAQuickSecondTapDecidesToStay) {
  Draw({{2, 2}, {3, 2}, {2, 2}});
  Lift();
  RunSeconds(0.6f);
  Input::Tap(ScreenPointOf({2, 2}));
  input->Enable();
  Input::Tap(ScreenPointOf({2, 2}));
  // The drag leaves just the start cell and is cancelled on release. The first tap comes 0.6 s
  // later, too late to be a second one, and Enable makes the board forget that tap, so the next
  // counts as a first again. The tap 0.5 s after it does decide.
  EXPECT_EQ(events, "++-x+x+x");
  RunSeconds(0.5f);
  Input::Tap(ScreenPointOf({2, 2}));
  EXPECT_EQ(events, "++-x+x+x+!");
  EXPECT_EQ(input->GetMoveRoute(), (Cells{{2, 2}}));
}

TEST_F(BlockInputTest, AForcedRouteRefusesOtherCellsAndGoesNoFurther) {
  input->SetForceRoot(Cells{{2, 2}, {3, 2}});
  Draw({{2, 2}, {2, 3}, {2, 2}, {4, 2}});
  // The detour to (2, 3) is refused, and the route stops at (3, 2) although the drag goes on to
  // (4, 2), a cell of the same kind.
  EXPECT_EQ(input->GetMoveRoute(), (Cells{{2, 2}, {3, 2}}));
}

TEST_F(BlockInputTest, ResumingDropsTheDragAndAllowsANewOne) {
  Draw({{2, 2}, {3, 2}});
  input->Resume();
  // Resume has already cancelled the route, so this release adds no event.
  Lift();
  Draw({{2, 2}, {3, 2}});
  Lift();
  EXPECT_EQ(events, "++x++!");
}

TEST_F(FieldStage, EnemyPanelsCoverTheFootprintsOfTheLiving) {
  const CurrentBattle battle = Show({"sBsssEs", "sssssss", "sssPsss"});
  const auto board = Find<EnemyInputBoard>();
  std::vector<int> tapped;
  board->Initialize();
  board->OnEnemySelectHandler = [&](int id) { tapped.push_back(id); };
  board->SetParamater(battle.Field->Enemies, {});
  board->Enable();
  for (const PuzzleBoardPoint cell : Cells{{3, 2}, {4, 2}, {6, 1}}) Input::Tap(ScreenPointOf(cell));
  // The large enemy stands at (2, 1) and also covers (3, 2), but not (4, 2), so three taps give
  // two ids.
  EXPECT_EQ(tapped, (std::vector{1, 2}));

  tapped.clear();
  battle.Field->Enemies[0]->Hitpoint.Value = 0;
  battle.Field->Enemies[1]->Position = {7, 9};
  // Relocation takes up the new hitpoints and positions: the dead enemy's panel no longer answers,
  // and the other one answers at (7, 9) and no longer at (6, 1).
  board->Relocation();
  for (const PuzzleBoardPoint cell : Cells{{2, 1}, {6, 1}, {7, 9}}) Input::Tap(ScreenPointOf(cell));
  EXPECT_EQ(tapped, std::vector{2});
}

}  // namespace
}  // namespace Vantle
