// Finds what an attack from a cell hits, and remembers it for each block of the route being drawn.
#pragma once

#include <utility>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

class GetTargetEnemyService {
 public:
  explicit GetTargetEnemyService(FieldPtr field) : puzzleField(std::move(field)) {}

  CharacterList Get(PuzzleBoardPoint cell, const AttackRange& range) const;

 private:
  FieldPtr puzzleField;
};

class GetTargetAttackableGimmicksService {
 public:
  explicit GetTargetAttackableGimmicksService(FieldPtr field) : puzzleField(std::move(field)) {}

  GimmickList Get(const CharacterPtr& attacker, PuzzleBoardPoint cell, const AttackRange& range) const;

 private:
  FieldPtr puzzleField;
};

class TargetEnemyRepository {
 public:
  explicit TargetEnemyRepository(Battle& battle) : battle(&battle) {}

  void Set(const BlockPtr& block, CharacterList enemies);
  // Throws for a block that has no entry.
  CharacterList Find(const BlockPtr& block) const;
  void Remove(const BlockPtr& block);
  void Clear();

 private:
  Battle* battle;
};

}  // namespace Vantle
