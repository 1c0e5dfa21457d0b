#pragma once

// The skills that the protagonist, members, enemies and equipment carry.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/require.h"
#include "core/board/puzzle_board_point.h"
#include "core/enums/shared_enums.h"
#include "domain/shared/attack_range.h"
#include "domain/skill/skill_effect_type.h"

namespace Vantle {

// A skill's numbers under the keys 1, 2, ...; what each key means is up to the effect that reads it.
using SkillEffectValues = std::map<int, float>;

// The value under a key. A map without it comes only from a damaged row or checkpoint, and breaks an invariant.
inline float EffectValueAt(const SkillEffectValues& values, int key) {
  const auto found = values.find(key);
  Require(found != values.end(), "a skill effect lacks one of its values");
  return found->second;
}

// What every skill that is fired in battle has: a main effect, a sub effect and whom they may reach.
struct SkillInformationBase {
  std::string SkillName;
  int StageEffectGroupId = 0;
  std::string Description;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  bool ThroughBlockFlag = false;  // Barricades do not shield the targets.
  int AttackTargetTypeId = 0;
  ActiveSkillEffectType MainEffectType = ActiveSkillEffectType::None;
  ActiveSkillEffectType SubEffectType = ActiveSkillEffectType::None;
  SkillEffectValues mainSkillEffectValue;
  SkillEffectValues subSkillEffectValue;
  VANTLE_FIELDS(SkillName, StageEffectGroupId, Description, Attribute, ThroughBlockFlag, AttackTargetTypeId,
                MainEffectType, SubEffectType, mainSkillEffectValue, subSkillEffectValue)

  // `number` runs from 1 to 5.
  float GetMainEffectValue(int number) const { return EffectValueAt(mainSkillEffectValue, number); }
  float GetSubEffectValue(int number) const { return EffectValueAt(subSkillEffectValue, number); }
};

// A skill with a level, fired by hand once its gauge is full.
struct ActiveSkillInformationBase : SkillInformationBase {
  int ActiveSkillId = 0;
  int Level = 0;
  Vantle::AttackRange AttackRange;
  int NeedPower = 0;
  int ComboType = 0;  // Which effects grow with the combo: SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_*.
  // Indexed by combo count, 0 to 7; empty when the effect does not grow.
  std::vector<float> mainComboEnhancingValue;
  std::vector<float> subComboEnhancingValue;
  VANTLE_DERIVED_FIELDS(SkillInformationBase, ActiveSkillId, Level, AttackRange, NeedPower, ComboType,
                        mainComboEnhancingValue, subComboEnhancingValue)

  // 0 below a combo of 2; a combo above 7 counts as 7.
  float GetMainComboEnhancingValue(int comboCount) const;
  float GetSubComboEnhancingValue(int comboCount) const;
};

struct CharacterActiveSkillInformation : ActiveSkillInformationBase {
  bool IsMaxLevel() const;
  // Raises the skill to this level; any other request is only logged.
  void LevelUp(int level);
};

// A skill of the protagonist: learnt with a characteristic, or granted by a piece of equipment.
struct PlayerActiveSkillInformation : ActiveSkillInformationBase {
  int Id = 0;  // The server's id of the owned skill; 0 for the skill of an equipment or a recipe.
  Vantle::CharacteristicType CharacteristicType = Vantle::CharacteristicType::None;
  VANTLE_DERIVED_FIELDS(ActiveSkillInformationBase, Id, CharacteristicType)
};

// A skill that fires at the end of a route that is long enough.
struct ChargeSkillInformationBase : SkillInformationBase {
  int ChargeSkillId = 0;
  int BootCount = 0;  // Route steps from which the skill is usable.
  Vantle::AttackRange AttackRange;
  Vantle::ResourceType ResourceType = Vantle::ResourceType::None;
  bool IgnoreTarget = false;              // Usable with no target in range.
  bool TargetCharacterOrGimmick = false;  // A gimmick in range is target enough.
  VANTLE_DERIVED_FIELDS(SkillInformationBase, ChargeSkillId, BootCount, AttackRange, ResourceType, IgnoreTarget,
                        TargetCharacterOrGimmick)

  std::vector<PuzzleBoardRect> CreateAreas(PuzzleBoardPoint center) const;
  // Every covered cell once, in the order of the areas; cells off the board are kept.
  std::vector<PuzzleBoardPoint> CreatePoints(PuzzleBoardPoint center) const;
};

struct CharacterChargeSkillInformation : ChargeSkillInformationBase {};

struct PlayerChargeSkillInformation : ChargeSkillInformationBase {};

struct EnemyCharacterSkillInformation : SkillInformationBase {
  int SkillId = 0;
  // The enemy builds the range with the direction that it faces when it acts.
  Vantle::AttackRangeType AttackRangeType = Vantle::AttackRangeType::None;
  int BootCount = 0;
  int PriorityNumber = 0;
  int SkillRate = 0;  // Weight in the enemy's skill lottery.
  bool IgnoreTarget = false;
  VANTLE_DERIVED_FIELDS(SkillInformationBase, SkillId, AttackRangeType, BootCount, PriorityNumber, SkillRate,
                        IgnoreTarget)
};

struct EquipmentPassiveSkillInformation {
  int Id = 0;
  std::string SkillName;
  int RarityId = 0;
  int GradeId = 0;
  std::string Description;
  bool NoDuplicationFlag = false;  // Of several such skills of one kind only the best counts.
  PassiveSkillEffectType EffectType = PassiveSkillEffectType::None;
  SkillEffectValues skillEffectValue;
  Vantle::Attribute Attribute = Vantle::Attribute::None;
  VANTLE_FIELDS(Id, SkillName, RarityId, GradeId, Description, NoDuplicationFlag, EffectType, skillEffectValue,
                Attribute)

  // `number` is 1 or 2. For the effects by attribute or job, 1 names which and 2 is the amount.
  float GetEffectValue(int number) const { return EffectValueAt(skillEffectValue, number); }
};

// "A", "B" or "C" for the grade of a passive skill; empty without one.
std::string PassiveSkillGrade(const EquipmentPassiveSkillInformation* skill);
inline std::string PassiveSkillGrade(const std::shared_ptr<EquipmentPassiveSkillInformation>& skill) {
  return PassiveSkillGrade(skill.get());
}

}  // namespace Vantle
