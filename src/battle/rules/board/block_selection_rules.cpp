/*
 * Answers two questions about a route in progress: which blocks may come directly after its last
 * one, and which cells it could still get to later. Extract narrows the neighbours of one cell by
 * attribute, obstacles and the route itself. Calculate fills a table of states in layers, and each
 * layer relies on what the earlier ones wrote. Both have an overload that takes the route as an
 * argument and one that reads the board's selection, so a route can be tried without being drawn.
 */
#include "battle/rules/board/block_selection_rules.h"

#include "base/require.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/status/in_game_status.h"

namespace Vantle {

std::optional<int> ParalysisRouteLimit(const InGameCharacterData& player) {
  const auto paralysis = player.GetStatusAilmentData(StatusAilmentEffectType::Paralysis);
  if (!paralysis) return std::nullopt;
  return PassiveSkillEffectSpecification().GetParalysisWalkCount(static_cast<int>(paralysis->EffectValue),
                                                                 player.EquipmentPassiveSkills);
}

BlockList PuzzleBlockExtractService::Extract(int columnNum, int rowNum,
                                             const std::shared_ptr<InGameStatus>& inGameStatus,
                                             const BoardPtr& puzzleBoard, const FieldPtr& puzzleField,
                                             const CharacterPtr& playerCharacter) const {
  Require(puzzleBoard != nullptr, "puzzleBoard is null.");
  Require(puzzleField != nullptr, "puzzleField is null.");
  return Extract({columnNum, rowNum}, puzzleBoard->SelectedBlocks, Deref(inGameStatus), *puzzleBoard, *puzzleField,
                 Deref(playerCharacter));
}

BlockList PuzzleBlockExtractService::Extract(PuzzleBoardPoint cell, const BlockList& route,
                                             const InGameStatus& inGameStatus, const PuzzleBoard& puzzleBoard,
                                             const PuzzleField& puzzleField,
                                             const InGameCharacterData& playerCharacter) const {
  BlockList blocks = puzzleBoard.GetAdjacentBlocks(cell.X, cell.Y);
  const bool isFirstStep = playerCharacter.Position == cell;
  // The step off the player's cell may go to any attribute, and so may each step while the C-Ball
  // is active. Otherwise a neighbour must match the block at the cell: of red, red and blue
  // neighbours around a red block, two are left. Only in this case must the cell hold a block.
  if (!isFirstStep && !InGameStatusSpecification().IsActiveCBall(inGameStatus)) {
    blocks = PuzzleBoard::CreateSameAttributeList(blocks, Deref(puzzleBoard.GetBlock(cell)).Attribute);
  }
  PuzzleBoard::RemoveCharacterExistBlock(blocks, puzzleField.NonPlayerCharacters);
  PuzzleBoard::RemoveCharacterExistBlock(blocks, puzzleField.Enemies);
  PuzzleBoard::RemoveBarricadeExistBlock(blocks, puzzleField.Barricades);
  PuzzleBoard::RemoveBuildingGimmickExistBlock(blocks, puzzleField.BuildingGimmicks);
  // Without this the route could step back onto itself.
  for (const auto& selected : route) std::erase(blocks, selected);
  return blocks;
}

MobilityMap PuzzleBlockGetMobilePointsService::Calculate(const ForcedRoute& forceRoot) {
  return Calculate(Deref(battle->Board).SelectedBlocks, forceRoot);
}

MobilityMap PuzzleBlockGetMobilePointsService::Calculate(const BlockList& route, const ForcedRoute& forceRoot) {
  const BoardPtr& board = battle->Board;
  const FieldPtr& field = battle->Field;
  const CharacterPtr& player = battle->PlayerCharacter;
  const std::size_t routeLength = route.size();
  const bool isCBallTime = InGameStatusSpecification().IsActiveCBall(battle->Status);

  mobileBlocks = MobilityMap(UNSELECT);
  // Obstacles come first because the C-Ball and first-step passes skip NOTMOVE cells and the flood
  // enters only UNSELECT ones. With neither a route nor the C-Ball, the table stays at -1 unless a
  // route is forced.
  if (isCBallTime || routeLength > 0) MarkObstacles(Deref(field), player);
  // The C-Ball is tested before the length, so while it is active the route's own cells come out
  // MOBILE, not SELECTED.
  if (isCBallTime) {
    GetMobilePositionsByCBall();
  } else if (routeLength == 1) {
    GetMobilePositionsFirstStep(Deref(player));
  } else if (routeLength > 1) {
    GetMobilePositionsScondOverStep(Deref(board), route);
  }

  if (forceRoot) {
    for (const auto cell : AllBoardCells()) {
      // Runs last so that it overrides the earlier states: a cell that was 1 becomes -2 when the
      // forced route leaves it out.
      if (!cell.Contains(*forceRoot)) mobileBlocks[cell] = NOTMOVE;
    }
  }
  return mobileBlocks;
}

void PuzzleBlockGetMobilePointsService::MarkObstacles(const PuzzleField& puzzleField,
                                                      const CharacterPtr& playerCharacter) {
  CharacterList others = puzzleField.Characters;
  // Takes the player out of a copy, so that the player's own cell is not blocked and the field's
  // list stays whole.
  std::erase(others, playerCharacter);
  for (const auto cell : AllBoardCells()) {
    if (OverlapsAny(others, cell) || OverlapsAny(puzzleField.BuildingGimmicks, cell) ||
        OverlapsAny(puzzleField.Barricades, cell)) {
      mobileBlocks[cell] = NOTMOVE;
    }
  }
}

void PuzzleBlockGetMobilePointsService::GetMobilePositionsByCBall() {
  for (const auto cell : AllBoardCells()) {
    if (mobileBlocks[cell] != NOTMOVE) mobileBlocks[cell] = MOBILE;
  }
}

void PuzzleBlockGetMobilePointsService::GetMobilePositionsFirstStep(const InGameCharacterData& playerCharacter) {
  // Only the first area is used, so there must be at least one. Attributes play no part, in line
  // with the free first step in Extract.
  for (const auto cell : playerCharacter.CreateMovableAreas().front().GetPoints()) {
    if (mobileBlocks[cell] != NOTMOVE) mobileBlocks[cell] = MOBILE;
  }
}

void PuzzleBlockGetMobilePointsService::GetMobilePositionsScondOverStep(const PuzzleBoard& puzzleBoard,
                                                                        const BlockList& route) {
  // Marked before the flood, which would otherwise run back through the route.
  for (const auto& block : route) mobileBlocks[block->Position] = SELECTED;
  CheckBlock(puzzleBoard, *route.back());
}

// Floods outwards through the free blocks of the same attribute.
void PuzzleBlockGetMobilePointsService::CheckBlock(const PuzzleBoard& puzzleBoard, const PuzzleBlock& reached) {
  for (const auto& next : puzzleBoard.GetAdjacentBlocks(reached.Position.X, reached.Position.Y)) {
    // Entering only UNSELECT cells keeps out obstacles, the route and cells already reached. As a
    // cell is marked before the recursion, it is entered at most once and the flood ends. Each
    // branch of a fork becomes MOBILE, even where a single route could follow only one of them.
    if (mobileBlocks[next->Position] != UNSELECT || next->Attribute != reached.Attribute) continue;
    mobileBlocks[next->Position] = MOBILE;
    CheckBlock(puzzleBoard, *next);
  }
}

}  // namespace Vantle
