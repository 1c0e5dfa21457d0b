#pragma once

namespace Vantle {

// Damage factors by characteristic matchup.
struct JobCorrectionValue {
  static constexpr float Nomal = 1.0f;
  static constexpr float Weak = 1.0f;
  static constexpr float Strong = 1.1f;
};

// Damage factors by attribute matchup.
struct AttributeCorrectionValue {
  static constexpr float Nomal = 1.0f;
  static constexpr float Effective = 2.0f;
  static constexpr float NonEffective = 0.5f;
};

}  // namespace Vantle
