/*
 * Checks that the field's blocks, the links between them and the range frames show what the battle
 * rules say. Boards are written as rows of characters, one per cell, with cells counted from 1 at
 * the top left. The rules change the board and produce payloads, renderers or the block views play
 * them, and after enough time the picture is compared with the rules again. Range frames are read
 * back as the same kind of rows.
 */
#include "battle/flow/support/sortie.h"
#include "battle/rules/board/board_moves.h"
#include "battle/view/field/field_stage.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/renderers/board/block_fall_renderers.h"
#include "core/board/puzzle_utility.h"

namespace Vantle {
namespace {

using BlockStatus = FieldBlock::FieldBlockStatus;

class FieldBlocksTest : public FieldStage {
 protected:
  // Valid once all movement has ended, since it expects blocks exactly on their cells. The cell
  // under the player is the one that shows Stay.
  void ExpectBoardShown(const CurrentBattle& battle) {
    for (const BlockPtr& block : battle.Board->Blocks) {
      const Ref<FieldBlock> view = blocks->GetBlock(block->Position.X, block->Position.Y);
      EXPECT_EQ(view->Attribute, block->Attribute);
      EXPECT_EQ(view->GetNode()->LocalPosition(), PuzzleUtility::PointToVector3(block->Position));
      EXPECT_EQ(view->Status(), block->Position == battle.Player->Position ? BlockStatus::Stay : BlockStatus::Nomal);
    }
  }

  // The shown squares of the first visible frame below `frames`, as rows of # and dots.
  static BoardPicture::Rows Marked(const Ref<Component>& frames, size_t rows) {
    // A full board of 9 rows and 7 columns, so that any square on it can be marked before the rows
    // are cut. Square positions start at 1 and indices at 0: (2, 1) marks picture[0][1].
    BoardPicture::Rows picture(9, ".......");
    for (const auto& square : frames->GetNode()->GetComponentsInChildren<RangeSquare>()) {
      if (square->GetNode()->IsActiveInHierarchy()) picture[square->Position.Y - 1][square->Position.X - 1] = '#';
    }
    picture.resize(rows);
    return picture;
  }
};

TEST_F(FieldBlocksTest, BlocksDropInAndRefillAsTheRulesPlaceThem) {
  const CurrentBattle battle = Show({"hcdhcdE", "chdchdc", "Pss#hcd", "hhhsccd"});
  int completions = 0;
  const auto placement = Find<InitialPlacementBlockPayloadRenderer>();
  const auto removal = Find<RemoveBlockPayloadRenderer>();
  // Both renderers share the counter, so the 2 expected at the end stands for one report from
  // each.
  placement->OnCompleteHandler = removal->OnCompleteHandler = [&] { ++completions; };

  blocks->SetInitialPlacement(battle.Board->Blocks);
  // Before the placement is rendered, the blocks wait high above the field.
  EXPECT_EQ(blocks->GetBlock(7, 1)->GetNode()->LocalPosition().y, 16 * 95);
  placement->Render(BoardMoves::InitialPlacement(TestSession().Battle));
  RunSeconds(1.1f);
  ExpectBoardShown(battle);
  // The seventh character of the first row is the E, at (7, 1).
  EXPECT_TRUE(blocks->GetBlock(7, 1)->IsBlack());

  // The route starts on the player's cell and passes below the barricade at (4, 3). Rules and view
  // are told separately about every cell, and must agree for the refill to match.
  for (const PuzzleBoardPoint cell : Cells{{1, 3}, {2, 3}, {3, 3}, {4, 4}, {4, 5}, {4, 6}}) {
    battle.Board->Select(cell.X, cell.Y);
    blocks->VanishBlock(cell.X, cell.Y);
  }
  // The player moves to the end of the route, where ExpectBoardShown then looks for the Stay
  // status.
  battle.Player->Position = {4, 6};
  input->AutoDecideRoute();
  removal->Render(RemoveBlockService(TestSession()).RemoveSelectedBlock());
  EXPECT_EQ(blocks->GetBlock(4, 1)->GetNode()->LocalPosition().y, 2 * 95);
  RunSeconds(0.5f);
  ExpectBoardShown(battle);
  EXPECT_EQ(completions, 2);
}

TEST_F(FieldBlocksTest, ANewWaveForgetsTheBlocksUnderItsBarricades) {
  Show({"Pssssss"});
  Show({"P#sssss"});
  // The block that the first wave had at (2, 1) must not be found any more, and using the cell
  // logs an error instead of touching the old block.
  EXPECT_FALSE(blocks->GetBlock(2, 1));
  ExpectLoggedError("block not found. x=2 y=1");
  blocks->SetStartPoint(2, 1);
}

TEST_F(FieldBlocksTest, LinksFollowARouteThatIsShortenedRedrawnAndDropped) {
  Show({"Pssssss"});
  const auto start = blocks->GetBlock(1, 1);
  const auto next = blocks->GetBlock(2, 2);
  const auto link = [&] {
    start->Connect(next->Position());
    next->SetSelected(start->Position());
  };
  link();
  start->DisConnect(next->Position());
  next->Disconnect();
  // The link is drawn again 0.3 seconds after it was dropped, and the ending of the old one must
  // not hide the new beam.
  RunSeconds(0.3f);
  link();
  RunSeconds(1);
  EXPECT_EQ(next->Status(), BlockStatus::Selected);
  // `next` lies at (2, 2), so its partner at (1, 1) is to its upper left.
  EXPECT_TRUE(next->IsConnected(FieldDirection::UpLeft));
  const Ref<Node> beam = start->GetNode()->Find("Connector4/Beam");
  EXPECT_TRUE(beam->IsActiveInHierarchy());

  blocks->SetNormal();
  RunSeconds(0.2f);
  // The block returns to Stay rather than to the normal status because the player stands on it.
  EXPECT_EQ(start->Status(), BlockStatus::Stay);
  EXPECT_FALSE(beam->IsActiveInHierarchy());
}

TEST_F(FieldBlocksTest, AMoveRangeReachesFurthestAlongTheAxes) {
  const auto frames = Find<CharacterInfomationRangeFrames>();
  frames->Initialize();
  frames->SetMove({2, 3}, {1, 1}, 2, Attribute::Heart);
  frames->ShowMoveRange();
  // With a range of 2 around (2, 3), column and row distance together may not exceed 2. (4, 3) and
  // (3, 2) are reached, (4, 2) is not, and column 0 falls off the board.
  EXPECT_EQ(Marked(frames, 6), (BoardPicture::Rows{".#.....", "###....", "####...", "###....", ".#.....", "......."}));
}

TEST_F(FieldBlocksTest, ChargeRangesTakeTurnsUntilCleared) {
  const auto frames = Find<ChargeSkillAttackRangeFrames>();
  const auto member = std::make_shared<CharacterChargeSkillInformation>();
  member->AttackRange = {AttackRangeType::Whole, {}};
  frames->Initialize();
  // Each rectangle gives an offset from the player, a width and a height. From column 2, the first
  // covers columns -1 to 1, of which 1 is on the board, and the second covers 4 and 5.
  frames->SetPlayerSkill({2, 1}, {AttackRangeType::Cross1_1x1, {{-3, 0, 3, 1}, {2, 0, 2, 1}}}, Attribute::Spade);
  frames->SetMemberSkills({2, 1}, {member});
  frames->StartShowAnimation();
  // The player's range, the member's whole board, then the player's again: 1.1 seconds are enough
  // for one change.
  for (const char* row : {"#..##..", "#######", "#..##.."}) {
    EXPECT_EQ(Marked(frames, 1).front(), row);
    RunSeconds(1.1f);
  }
  frames->Clear();
  // Waits for another turn, to show that the cleared ranges do not come back.
  RunSeconds(1.1f);
  EXPECT_EQ(Marked(frames, 1).front(), ".......");
}

}  // namespace
}  // namespace Vantle
