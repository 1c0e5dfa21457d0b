// Finds the characters and gimmicks that a skill covers, nearest to the firing cell first.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/size.h"
#include "domain/shared/attack_range.h"

namespace Vantle {

class GetSkillTargetsService {
 public:
  explicit GetSkillTargetsService(FieldPtr field) : puzzleField(std::move(field)) {}

  // `position` is the cell fired from, which the user may not have reached yet. Barricades never
  // stop a skill, so the through-block flag changes nothing.
  CharacterList GetCharacters(const CharacterPtr& character, PuzzleBoardPoint position, const AttackRange& attackRange,
                              int targetTypeId, bool throughBlockFlag) const;
  // The gimmicks themselves decide whose skills find them; the target type changes nothing.
  GimmickList GetGimmicks(const CharacterPtr& character, PuzzleBoardPoint position, const AttackRange& attackRange,
                          int targetTypeId, bool throughBlockFlag) const;

  bool IsSkillTargetCharacter(int targetTypeId, const CharacterPtr& character) const;
  // Without a position, the range's own offsets.
  std::vector<PuzzleBoardRect> CreateAttackAreas(const AttackRange& attackRange,
                                                 std::optional<PuzzleBoardPoint> position) const;

 private:
  template <class Target>
  void KeepCoveredNearestFirst(std::vector<Target>& targets, Size userSize, PuzzleBoardPoint position,
                               const AttackRange& attackRange) const;

  FieldPtr puzzleField;
};

}  // namespace Vantle
