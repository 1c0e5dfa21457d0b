/*
 * Looks up what an attack from a cell would hit, and keeps enemy lists per block in the battle.
 * The two Get services turn the range's areas into board rectangles around the cell and ask the
 * field what is in them. The repository records enemies only, not gimmicks.
 */
#include "battle/rules/characters/attack_targets.h"

#include <unordered_map>

#include "base/require.h"
#include "battle/rules/battle.h"
#include "battle/rules/field/puzzle_field.h"

namespace Vantle {
namespace {

PuzzleFieldInRangeSpecification RangeAround(PuzzleBoardPoint cell, const AttackRange& range) {
  return PuzzleFieldInRangeSpecification(PuzzleBoardRect::CreateRects(cell, range.Areas));
}

}  // namespace

CharacterList GetTargetEnemyService::Get(PuzzleBoardPoint cell, const AttackRange& range) const {
  const PuzzleField& field = Deref(puzzleField);
  // Whole ignores the cell and its areas, here and for gimmicks.
  return range.Type == AttackRangeType::Whole ? field.GetAllEnemy() : field.FindEnemy(RangeAround(cell, range));
}

GimmickList GetTargetAttackableGimmicksService::Get(const CharacterPtr& attacker, PuzzleBoardPoint cell,
                                                    const AttackRange& range) const {
  const PuzzleField& field = Deref(puzzleField);
  if (range.Type == AttackRangeType::Whole) return field.GetAllAttackableGimmick(attacker);
  return field.FindAttackableGimmick(attacker, RangeAround(cell, range));
}

void TargetEnemyRepository::Set(const BlockPtr& block, CharacterList enemies) {
  // Overwrites an earlier entry for the same block.
  battle->TargetsByBlock[block] = std::move(enemies);
}

CharacterList TargetEnemyRepository::Find(const BlockPtr& block) const {
  // An empty list is a valid entry, so a block that hits nobody is told apart from one that was
  // never recorded.
  Require(battle->TargetsByBlock.contains(block), "block has no recorded targets.");
  return battle->TargetsByBlock.at(block);
}

void TargetEnemyRepository::Remove(const BlockPtr& block) { battle->TargetsByBlock.erase(block); }

void TargetEnemyRepository::Clear() { battle->TargetsByBlock.clear(); }

}  // namespace Vantle
