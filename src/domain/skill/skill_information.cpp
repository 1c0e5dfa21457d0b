/*
 * Answers what skill records work out from their own data: growth with the combo, the cells that a
 * charge skill covers and the grade letter of a passive skill. Raising a level is the exception,
 * as it goes back to the factory and the master rows.
 */
#include "domain/skill/skill_information.h"

#include <algorithm>

#include "base/log.h"
#include "base/require.h"
#include "core/constants/game_constant.h"
#include "core/texts/equipment.h"
#include "domain/skill/skill_factories.h"

namespace Vantle {

namespace {

float ComboFactor(const std::vector<float>& factors, int comboCount) {
  // An empty list must leave here, as the upper bound below would be -1. With eight factors, a
  // count of 9 reads index 7 and a negative count reads index 0.
  if (factors.empty()) return 0.0f;
  return factors[std::clamp(comboCount, 0, static_cast<int>(factors.size()) - 1)];
}

}  // namespace

float ActiveSkillInformationBase::GetMainComboEnhancingValue(int comboCount) const {
  return ComboFactor(mainComboEnhancingValue, comboCount);
}

float ActiveSkillInformationBase::GetSubComboEnhancingValue(int comboCount) const {
  return ComboFactor(subComboEnhancingValue, comboCount);
}

bool CharacterActiveSkillInformation::IsMaxLevel() const { return Level >= GameConstant::MAX_SKILL_LEVEL; }

// A raise replaces the whole record in place, so the power needed and the effect values are read
// afresh and holders of this object see the new level. It may skip levels, as from 3 to 5. Zero is
// turned away first because the factory answers null for it.
void CharacterActiveSkillInformation::LevelUp(int level) {
  if (level == 0) {
    Log::Warning("アクティブスキルレベルを「0」にすることはできません. level = {0}", level);
  } else if (level < Level) {
    Log::Warning("アクティブスキルレベルを下げることはできません. currentLevel = {0}, level = {1}", Level, level);
  } else if (level == Level) {
    Log::Info("アクティブスキルレベルに変化がないため、処理をスキップします. currentLevel = {0}, level = {1}", Level,
              level);
  } else {
    *this = Deref(CharacterActiveSkillInformationFactory().Create(ActiveSkillId, level), "the skill to raise");
  }
}

std::vector<PuzzleBoardRect> ChargeSkillInformationBase::CreateAreas(PuzzleBoardPoint center) const {
  return PuzzleBoardRect::CreateRects(center, AttackRange.Areas);
}

std::vector<PuzzleBoardPoint> ChargeSkillInformationBase::CreatePoints(PuzzleBoardPoint center) const {
  std::vector<PuzzleBoardPoint> points;
  for (const PuzzleBoardRect& area : CreateAreas(center)) {
    for (const PuzzleBoardPoint& point : area.GetPoints()) {
      // Areas may overlap, so a cell is added only if it is not yet in the list.
      if (!point.Contains(points)) points.push_back(point);
    }
  }
  return points;
}

// A piece of equipment may have no passive skill (the detail and sale pages show it all the same), and a grade that
// the master adds later shows no letter rather than a wrong one.
std::string PassiveSkillGrade(const EquipmentPassiveSkillInformation* skill) {
  // A null skill is treated as grade 0 and so takes the default branch.
  switch (skill ? skill->GradeId : 0) {
    case 3: return GameString::EquipmentPassiveGradeA;
    case 2: return GameString::EquipmentPassiveGradeB;
    case 1: return GameString::EquipmentPassiveGradeC;
    default: return "";
  }
}

}  // namespace Vantle
