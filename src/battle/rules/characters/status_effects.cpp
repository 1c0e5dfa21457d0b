/*
 * Supplies the usual strength and length of each ailment, counts ailments and buffs down and tells
 * which effect replaces which. In both types a positive duration falls by one a turn, 0 means over
 * and a negative one stays as it is, which is how Endless works. An effect whose Type or Status is
 * None is empty: it neither counts down nor ends. The objects do not remove themselves, so their
 * holder has to ask IsEnd after AdvanceTurn.
 */
#include "battle/rules/characters/status_effects.h"

#include "core/constants/in_game_constant.h"

namespace Vantle {
namespace {

using Ailment = StatusAilmentEffectType;

InGameStatusAilmentData UsualAilment(Ailment type) {
  using C = InGameConstant;
  // Seal has the same number as Uncontrollable and takes that case, so a case of its own would not
  // compile.
  switch (type) {
    case Ailment::Poison: return {type, C::CHARACTER_STATE_VALUE_POISON, C::CHARACTER_STATE_TURN_POISON};
    case Ailment::Burn:  // Lasts as long as poison, not CHARACTER_STATE_TURN_BURN.
      return {type, C::CHARACTER_STATE_VALUE_BURN, C::CHARACTER_STATE_TURN_POISON};
    case Ailment::Paralysis: return {type, C::CHARACTER_STATE_VALUE_PARALYZE, C::CHARACTER_STATE_TURN_PARALYZE};
    case Ailment::Sleep: return {type, 0.0f, C::CHARACTER_STATE_TURN_SLEEP};
    case Ailment::RegenerateSmall:
      return {type, C::CHARACTER_STATE_VALUE_REGENERATE_SMALL, C::CHARACTER_STATE_TURN_REGENERATE_SMALL};
    case Ailment::RegenerateMiddle:
      return {type, C::CHARACTER_STATE_VALUE_REGENERATE_MIDDLE, C::CHARACTER_STATE_TURN_REGENERATE_MIDDLE};
    case Ailment::RegenerateBig:
      return {type, C::CHARACTER_STATE_VALUE_REGENERATE_BIG, C::CHARACTER_STATE_TURN_REGENERATE_BIG};
    case Ailment::Uncontrollable: return {type, 0.0f, InGameStatusAilmentData::Endless};
    case Ailment::Reflection: return {type, 0.0f, C::CHARACTER_STATE_TURN_REGENERATE_REFLECTION};
    case Ailment::Invincible: return {type, 0.0f, C::CHARACTER_STATE_TURN_REGENERATE_INVINCIBLE};
    case Ailment::Guts: return {type, C::CHARACTER_STATE_VALUE_GUTS, InGameStatusAilmentData::Endless};
    // Death lands here with 0 turns and so counts as ended from the start, while None does not,
    // because IsEnd leaves it out.
    default: return {type, 0.0f, 0};
  }
}

bool IsDamageOverTime(Ailment type) { return type == Ailment::Poison || type == Ailment::Burn; }

bool IsRegeneration(Ailment type) {
  return type == Ailment::RegenerateSmall || type == Ailment::RegenerateMiddle || type == Ailment::RegenerateBig;
}

}  // namespace

InGameStatusAilmentData::InGameStatusAilmentData(StatusAilmentEffectType type)
    : InGameStatusAilmentData(UsualAilment(type)) {}

void InGameStatusAilmentData::AdvanceTurn() {
  if (Type != Ailment::None && DurationTurn > 0) --DurationTurn;
}

bool InGameStatusAilmentData::IsEnd() const { return Type != Ailment::None && DurationTurn == 0; }

bool InGameStatusAilmentData::IsOverRideEffect(StatusAilmentEffectType newType) const {
  // Poison and burn share one place, and so do the three regenerations. Strength is not compared,
  // so a small regeneration also replaces a big one.
  return newType == Type || (IsDamageOverTime(Type) && IsDamageOverTime(newType)) ||
         (IsRegeneration(Type) && IsRegeneration(newType));
}

std::shared_ptr<InGameStatusAilmentData> InGameStatusAilmentData::Clone() const {
  return std::make_shared<InGameStatusAilmentData>(*this);
}

InGameBufferData::InGameBufferData(StatusBufferEffectType type, ParameterStatus status, Vantle::Attribute attribute,
                                   CharacteristicType job, float percent, int durationTurn)
    : Type(type), Status(status), Attribute(attribute), Job(job), DurationTurn(durationTurn), value(percent / 100.0f) {}

float InGameBufferData::GetValue() const { return Status == ParameterStatus::None ? 0.0f : value; }

// Clears Status too, so the buffer then has a value of 0 and IsEnd is false.
void InGameBufferData::Reset() { *this = {}; }

bool InGameBufferData::AdvanceTurn() {
  if (Status == ParameterStatus::None || DurationTurn <= 0) return false;
  // The step from 1 to 0 still returns true; the end shows in IsEnd.
  --DurationTurn;
  return true;
}

bool InGameBufferData::IsEnd() const { return Status != ParameterStatus::None && DurationTurn == 0; }

bool InGameBufferData::IsOverRideEffect(const InGameBufferData& other) const {
  // None matches just None here, so a buff for any attribute and one for Heart exist side by side.
  return other.Type == Type && other.Attribute == Attribute && other.Job == Job;
}

std::shared_ptr<InGameBufferData> InGameBufferData::Clone() const { return std::make_shared<InGameBufferData>(*this); }

}  // namespace Vantle
