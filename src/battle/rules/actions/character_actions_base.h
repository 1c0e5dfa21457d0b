// A turn that walks a route of blocks, step by step, and lists the records of what happens.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "battle/rules/actions/character_records.h"
#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"

namespace Vantle {

class CharacterActionsBase {
 public:
  // The route begins with the block under the character. It is empty for a turn without a walk.
  // Draws from `random`, the generator of the battle that `field` belongs to.
  CharacterActionsBase(RandomGenerator& random, CharacterPtr walker, BlockList route, FieldPtr field)
      : random(random), character(std::move(walker)), puzzleField(std::move(field)), routeBlocks(std::move(route)) {}
  virtual ~CharacterActionsBase() = default;

  // Advances to the next block of the route. The first call stays on the character's own block.
  virtual void Move();
  // Returns how many floor gimmicks under the character went off.
  virtual int LaunchFloorGimmick();

  std::shared_ptr<CharacterActionBase> GetLastAction() const { return Actions.empty() ? nullptr : Actions.back(); }

  CharacterActionList Actions;
  CharacterActionList ChargeSkillActions;

 protected:
  // Null at the route's first block and past its end.
  BlockPtr TakeNextStep();
  // Steps with no other record between them share one move record.
  void StepTo(PuzzleBoardPoint cell);
  std::vector<std::shared_ptr<CharacterLaunchFloorGimmick>> LaunchGimmicksUnderfoot();

  RandomGenerator& random;
  CharacterPtr character;
  FieldPtr puzzleField;

 private:
  BlockList routeBlocks;
  std::size_t routeIndex = 0;
};

}  // namespace Vantle
