#pragma once

// How the base stats of a master row grow with a level's correction factors.

namespace Vantle {

struct StatSpecification {
  // The single-precision product, rounded up: 100 x 1.2f is a hair above 120 and gives 121.
  static int Calculate(int baseValue, float correctionValue);
  static float CalculateRate(float baseValue, float correctionValue) { return baseValue * correctionValue; }
};

using MemberInformationPrameterSpecification = StatSpecification;
using EquipmentInformationPrameterSpecification = StatSpecification;
using EnemyPrameterSpecification = StatSpecification;

// The six stats that members, equipment, recipes and characteristics all have. The rates are in percent.
struct BaseStats {
  int Hitpoint = 0;
  int AttackPower = 0;
  int Defence = 0;
  int RecoveryPower = 0;
  float EvasionRate = 0.0f;
  float CriticalRate = 0.0f;

  void CopyStats(const BaseStats& source) { *this = source; }

  // Takes the stats of a character or equipment row at one of its level rows.
  template <class Row, class LevelRow>
  void ScaleStats(const Row& row, const LevelRow& level) {
    Hitpoint = StatSpecification::Calculate(row.hitPoint, level.hitPointCorrection);
    AttackPower = StatSpecification::Calculate(row.attack, level.attackCorrection);
    Defence = StatSpecification::Calculate(row.defense, level.defenseCorrection);
    RecoveryPower = StatSpecification::Calculate(row.recover, level.recoverCorrection);
    EvasionRate = StatSpecification::CalculateRate(row.dexterity, level.dexterityCorrection);
    CriticalRate = StatSpecification::CalculateRate(row.critical, level.criticalCorrection);
  }
};

}  // namespace Vantle
