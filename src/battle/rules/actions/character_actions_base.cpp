/*
 * Walks a character along its route, one block a call, and appends what happens to Actions.
 * LaunchFloorGimmick looks under the cell where the character stands, so it has to follow the Move
 * that leads there.
 */
#include "battle/rules/actions/character_actions_base.h"

#include "base/require.h"
#include "battle/rules/actions/action_record.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/board/puzzle_block.h"

namespace Vantle {

void CharacterActionsBase::Move() {
  if (const BlockPtr block = TakeNextStep()) StepTo(block->Position);
}

int CharacterActionsBase::LaunchFloorGimmick() { return static_cast<int>(LaunchGimmicksUnderfoot().size()); }

BlockPtr CharacterActionsBase::TakeNextStep() {
  if (routeIndex >= routeBlocks.size()) return nullptr;
  // The index advances on the first call too, though that call returns null. A route of three
  // blocks gives null, the second block, the third, and then null from there on.
  const std::size_t index = routeIndex++;
  return index == 0 ? nullptr : NotNull(routeBlocks[index], "a block of the route");
}

void CharacterActionsBase::StepTo(PuzzleBoardPoint cell) {
  auto step = ExecuteRecord<CharacterMove>(character, cell);
  // The step has already moved the character. If the last record is a move, only the cell is kept
  // and the new record is dropped.
  if (const auto last = std::dynamic_pointer_cast<CharacterMove>(GetLastAction())) {
    last->AddMovePoint(cell);
  } else {
    Actions.push_back(std::move(step));
  }
}

std::vector<std::shared_ptr<CharacterLaunchFloorGimmick>> CharacterActionsBase::LaunchGimmicksUnderfoot() {
  std::vector<std::shared_ptr<CharacterLaunchFloorGimmick>> launches;
  for (const GimmickPtr& gimmick : FindFloorGimmicksUnder(*puzzleField, character)) {
    launches.push_back(ExecuteRecord<CharacterLaunchFloorGimmick>(random, character, puzzleField, gimmick));
    Actions.push_back(launches.back());
  }
  return launches;
}

}  // namespace Vantle
