#include "battle/rules/characters/attack_targets.h"

#include <unordered_map>

#include "base/require.h"
#include "base/static_store.h"
#include "battle/rules/field/puzzle_field.h"

namespace Vantle {
namespace {

StaticStore<std::unordered_map<BlockPtr, CharacterList>> targetsByBlock;

PuzzleFieldInRangeSpecification RangeAround(PuzzleBoardPoint cell, const AttackRange& range) {
  return PuzzleFieldInRangeSpecification(PuzzleBoardRect::CreateRects(cell, range.Areas));
}

}  // namespace

CharacterList GetTargetEnemyService::Get(PuzzleBoardPoint cell, const AttackRange& range) const {
  const PuzzleField& field = Deref(puzzleField);
  return range.Type == AttackRangeType::Whole ? field.GetAllEnemy() : field.FindEnemy(RangeAround(cell, range));
}

GimmickList GetTargetAttackableGimmicksService::Get(const CharacterPtr& attacker, PuzzleBoardPoint cell,
                                                    const AttackRange& range) const {
  const PuzzleField& field = Deref(puzzleField);
  if (range.Type == AttackRangeType::Whole) return field.GetAllAttackableGimmick(attacker);
  return field.FindAttackableGimmick(attacker, RangeAround(cell, range));
}

void TargetEnemyRepository::Set(const BlockPtr& block, CharacterList enemies) {
  (*targetsByBlock)[block] = std::move(enemies);
}

CharacterList TargetEnemyRepository::Find(const BlockPtr& block) const {
  Require(targetsByBlock->contains(block), "block has no recorded targets.");
  return targetsByBlock->at(block);
}

void TargetEnemyRepository::Remove(const BlockPtr& block) { targetsByBlock->erase(block); }

void TargetEnemyRepository::Clear() { targetsByBlock->clear(); }

}  // namespace Vantle
