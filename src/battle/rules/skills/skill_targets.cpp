/*
 * Selects skill targets in two stages. Each query first drops the entries of its own list that the
 * skill may not target, then hands the rest to one shared template, which drops what the range
 * misses and sorts by distance. Characters are judged by the target type and gimmicks by their own
 * answer about the user. The field's list of characters is copied first, so filtering and sorting
 * leave it as it was.
 */
#include "battle/rules/skills/skill_targets.h"

#include <algorithm>

#include "battle/rules/actions/field_rules.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "domain/shared/attack_range_type.h"

namespace Vantle {

template <class Target>
void GetSkillTargetsService::KeepCoveredNearestFirst(std::vector<Target>& targets, Size userSize,
                                                     PuzzleBoardPoint position, const AttackRange& attackRange) const {
  // A Whole range skips the area test, so its Areas are not consulted and every admitted target
  // stays.
  if (attackRange.Type != AttackRangeType::Whole) {
    const auto areas = CreateAttackAreas(attackRange, position);
    std::erase_if(targets,
                  [&](const Target& target) { return !AnyAreaOverlaps(areas, target->Position, target->Size); });
  }
  // Distance counts from the user's full footprint placed on the firing cell, not from where the
  // user stands now.
  const PuzzleBoardRect user(position.X, position.Y, userSize.Width, userSize.Height);
  const auto distanceTo = [&](const Target& target) { return FindClosestCells(user, target->Rect()).Distance; };
  // The sort is stable, so equally distant targets keep their field order: A, B, C at distances 2,
  // 1, 2 come out as B, A, C.
  std::ranges::stable_sort(targets, {}, distanceTo);
}

CharacterList GetSkillTargetsService::GetCharacters(const CharacterPtr& character, PuzzleBoardPoint position,
                                                    const AttackRange& attackRange, int targetTypeId,
                                                    bool /*throughBlockFlag*/) const {
  CharacterList targets = puzzleField->Characters;
  std::erase_if(targets, [&](const CharacterPtr& target) { return !IsSkillTargetCharacter(targetTypeId, target); });
  // The user's size is read before the range is looked at, so a character is needed even for a
  // Whole range.
  KeepCoveredNearestFirst(targets, Deref(character).Size, position, attackRange);
  return targets;
}

GimmickList GetSkillTargetsService::GetGimmicks(const CharacterPtr& character, PuzzleBoardPoint position,
                                                const AttackRange& attackRange, int /*targetTypeId*/,
                                                bool /*throughBlockFlag*/) const {
  GimmickList targets = puzzleField->GetAllGimmick();
  std::erase_if(targets, [&](const GimmickPtr& target) { return !target->IsSkillTargetCharacter(character); });
  KeepCoveredNearestFirst(targets, Deref(character).Size, position, attackRange);
  return targets;
}

bool GetSkillTargetsService::IsSkillTargetCharacter(int targetTypeId, const CharacterPtr& character) const {
  // Only the target itself is judged, not its relation to the user, so the user can appear among
  // its own targets if the type admits it.
  return TargetTypeAdmits(targetTypeId, character);
}

std::vector<PuzzleBoardRect> GetSkillTargetsService::CreateAttackAreas(const AttackRange& attackRange,
                                                                       std::optional<PuzzleBoardPoint> position) const {
  return position ? PuzzleBoardRect::CreateRects(*position, attackRange.Areas) : attackRange.Areas;
}

}  // namespace Vantle
