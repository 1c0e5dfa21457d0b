// The skill effects that change the field: setting and breaking gimmicks, and pushing characters.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "battle/rules/actions/action_record.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/skills/skill_action_base.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"
#include "domain/shared/attack_range.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

// Sets gimmicks of one master row on free cells in range, drawn at random.
class SkillSetGimmick final : public SkillActionBase {
 public:
  VANTLE_ACTION_RECORD(SkillSetGimmick)
  SkillSetGimmick(CharacterPtr character, MemberPtr author, AttackRange range, FieldPtr field, SkillEffectValues values,
                  int comboCount)
      : SkillActionBase(std::move(character)),
        effectValue(std::move(values)),
        skillComboCount(comboCount),
        attackRange(std::move(range)),
        puzzleField(std::move(field)),
        member(std::move(author)) {}
  void Execute(RandomGenerator& random) override;

  GimmickList Gimmicks;

 private:
  std::vector<PuzzleBoardPoint> FindRoomFor(Size size) const;
  int GetRandomIndex(RandomGenerator& random, int num);

  SkillEffectValues effectValue;
  int skillComboCount;
  AttackRange attackRange;
  FieldPtr puzzleField;
  MemberPtr member;
  // The offered cells that are no longer free.
  std::set<int> useIndexList;
};

// Removes the other side's floor and building gimmicks in range. Walls stay.
class SkillBreakGimmick final : public SkillActionBase {
 public:
  VANTLE_ACTION_RECORD(SkillBreakGimmick)

  // The side for whose benefit gimmicks are broken.
  enum class BreakType : int { None = 0, ForPlayer = 1, ForEnemy = 2 };

  SkillBreakGimmick(CharacterPtr character, AttackRange range, FieldPtr field, BreakType type)
      : SkillActionBase(std::move(character)),
        attackRange(std::move(range)),
        puzzleField(std::move(field)),
        breakType(type) {}
  void Execute(RandomGenerator& random) override;

  static bool IsBreakTypeGimmick(BreakType type, const GimmickPtr& gimmick);

 private:
  AttackRange attackRange;
  FieldPtr puzzleField;
  BreakType breakType;
};

// Pushes every target away from the user, the nearest first.
class SkillBlowOff final : public TargetedSkillEffect {
 public:
  VANTLE_ACTION_RECORD(SkillBlowOff)
  SkillBlowOff(CharacterPtr character, CharacterList targets, SkillEffectValues values, FieldPtr field)
      : TargetedSkillEffect(std::move(character), std::move(targets), std::move(values), 0.0f),
        puzzleField(std::move(field)) {}
  void Execute(RandomGenerator& random) override;

  // None for a character that was not among the targets.
  std::optional<PuzzleBoardPoint> GetOldPoint(const CharacterPtr& target) const;
  std::optional<PuzzleBoardPoint> GetMovePoint(const CharacterPtr& target) const;

  // The player's cell before the push, if the player is among the targets.
  std::optional<PuzzleBoardPoint> PlayerStartPosition;

 private:
  struct Push {
    PuzzleBoardPoint From;
    PuzzleBoardPoint To;
  };

  void ReleaseSeparatedFollowers() const;

  FieldPtr puzzleField;
  ResultsByTarget<InGameCharacterData, Push> pushes;
};

// Keeps its targets and moves nobody. No effect type of the master data leads to it.
class SkillPullIn final : public TargetedSkillEffect {
 public:
  VANTLE_ACTION_RECORD(SkillPullIn)
  SkillPullIn(CharacterPtr character, CharacterList targets, SkillEffectValues values)
      : TargetedSkillEffect(std::move(character), std::move(targets), std::move(values), 0.0f) {}
  void Execute(RandomGenerator& /*random*/) override { ApplyTargetLimit(); }
};

}  // namespace Vantle
