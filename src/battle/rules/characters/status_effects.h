// The ailments and buffs that a battle character carries.
#pragma once

#include <memory>

#include "base/fields.h"
#include "core/enums/shared_enums.h"

namespace Vantle {

enum class StatusAilmentEffectType : int {
  None = 0,
  Poison = 1,
  Burn = 2,
  Paralysis = 3,
  Sleep = 4,
  RegenerateSmall = 5,
  RegenerateMiddle = 6,
  RegenerateBig = 7,
  Uncontrollable = 8,
  Seal = 8,
  Death = 9,
  Reflection = 10,
  Invincible = 11,
  Guts = 12,
};

enum class StatusBufferEffectType : int { None = 0, Attack = 1, Defence = 2, Recovery = 3, Critical = 4, Evasion = 5 };

struct InGameStatusAilmentData {
  static constexpr int Endless = -1;

  InGameStatusAilmentData() = default;
  // With the usual strength and duration of its kind.
  explicit InGameStatusAilmentData(StatusAilmentEffectType type);
  InGameStatusAilmentData(StatusAilmentEffectType type, float effectValue, int durationTurn)
      : Type(type), EffectValue(effectValue), DurationTurn(durationTurn) {}

  void AdvanceTurn();
  bool IsEnd() const;
  // Whether a new ailment of that kind takes this one's place.
  bool IsOverRideEffect(StatusAilmentEffectType newType) const;
  std::shared_ptr<InGameStatusAilmentData> Clone() const;

  StatusAilmentEffectType Type = StatusAilmentEffectType::None;
  float EffectValue = 0.0f;  // Percent of the maximum hit points a turn; for paralysis, the blocks a route may hold.
  int DurationTurn = 0;
  VANTLE_FIELDS(Type, EffectValue, DurationTurn)
};

class InGameBufferData {
 public:
  enum class ParameterStatus : int { None = 0, Up = 1, Down = 2 };

  InGameBufferData() = default;
  // The percentage carries the sign: `status` only tells the view which icon to show.
  InGameBufferData(StatusBufferEffectType type, ParameterStatus status, Vantle::Attribute attribute,
                   CharacteristicType job, float percent, int durationTurn);

  // The change as a fraction: 0.2 for 20 %.
  float GetValue() const;
  void Reset();
  // False when there was nothing to count down.
  bool AdvanceTurn();
  bool IsEnd() const;
  // A debuff replaces the buff of the same kind and filters, and the reverse.
  bool IsOverRideEffect(const InGameBufferData& other) const;
  std::shared_ptr<InGameBufferData> Clone() const;

  StatusBufferEffectType Type = StatusBufferEffectType::None;
  ParameterStatus Status = ParameterStatus::None;
  Vantle::Attribute Attribute = Vantle::Attribute::None;  // None: any attribute.
  CharacteristicType Job = CharacteristicType::None;      // None: any job.
  int DurationTurn = 0;
  VANTLE_FIELDS(Type, Status, Attribute, Job, value, DurationTurn)

 private:
  float value = 0.0f;
};

}  // namespace Vantle
