/*
 * Holds the state of one combatant, be it player, NPC or enemy, and answers the questions the
 * battle asks about it: which cells it reaches, which skill it uses and how strongly its buffers
 * act. Ailments and buffers live in two lists where a new entry either replaces one it overrides
 * or is appended. The buffer getters fold the second list, and the boss's uncontrollable state
 * from the first, into one factor. Two small specifications at the end judge death and the start
 * of that uncontrollable state from the hit points.
 */
#include "battle/rules/characters/in_game_character_data.h"

#include <algorithm>
#include <utility>

#include "base/require.h"
#include "battle/rules/actions/enemy_select_use_skill_service.h"
#include "battle/rules/field/field_layout.h"

namespace Vantle {
namespace {

constexpr float UncontrollableThreshold = 0.3f;
// Added to the factor for every buffer type, so such a boss gains in defence and evasion as well
// as attack.
constexpr float UncontrollableBuff = 0.2f;

}  // namespace

InGameCharacterData::InGameCharacterData(CharacterType type, Vantle::Hitpoint hitpoint, Vantle::Attribute attribute,
                                         Vantle::CharacteristicType characteristicType, Vantle::AttackPower attackPower,
                                         Vantle::Defence defence, Vantle::RecoveryPower recoveryPower,
                                         CriticalRaito critical, Vantle::Evasion evasion,
                                         Vantle::AttackRange attackRange, Vantle::Size size, PuzzleBoardPoint position)
    : Type(type),
      Hitpoint(hitpoint),
      Attribute(attribute),
      CharacteristicType(characteristicType),
      AttackPower(attackPower),
      Defence(defence),
      RecoveryPower(recoveryPower),
      Critical(critical),
      Evasion(evasion),
      AttackRange(std::move(attackRange)),
      Size(size),
      Position(position) {}

// None and All accept everyone; the other filters test either the suit or the job, never both. A
// value outside the enum falls through to false.
bool InGameCharacterData::IsEffectTarget(EffectTargetType filter) const {
  switch (filter) {
    case EffectTargetType::None:
    case EffectTargetType::All: return true;
    case EffectTargetType::Spade: return Attribute == Vantle::Attribute::Spade;
    case EffectTargetType::Heart: return Attribute == Vantle::Attribute::Heart;
    case EffectTargetType::Clubs: return Attribute == Vantle::Attribute::Clubs;
    case EffectTargetType::Diamond: return Attribute == Vantle::Attribute::Diamond;
    case EffectTargetType::Soldier: return CharacteristicType == Vantle::CharacteristicType::Soldier;
    case EffectTargetType::Sniper: return CharacteristicType == Vantle::CharacteristicType::Sniper;
    case EffectTargetType::Engineer: return CharacteristicType == Vantle::CharacteristicType::Engineer;
    case EffectTargetType::Command: return CharacteristicType == Vantle::CharacteristicType::Command;
  }
  return false;
}

PuzzleBoardRect InGameCharacterData::Rect() const { return {Position.X, Position.Y, Size.Width, Size.Height}; }

// Passing a cell shows the reach from there without moving the character; otherwise its own
// position is used.
std::vector<PuzzleBoardRect> InGameCharacterData::CreateAttackAreas(std::optional<PuzzleBoardPoint> cell) const {
  return PuzzleBoardRect::CreateRects(cell.value_or(Position), AttackRange.Areas);
}

// Empty until a skill has been chosen. The range is built from the skill's range type on each
// call, with no field direction.
std::vector<PuzzleBoardRect> InGameCharacterData::CreateSkillAreas(std::optional<PuzzleBoardPoint> cell) const {
  if (!CurrentEnemySkillInformation) return {};
  const auto range = AttackRangeFactory().Create(CurrentEnemySkillInformation->AttackRangeType, FieldDirection::None);
  return PuzzleBoardRect::CreateRects(cell.value_or(Position), range.Areas);
}

std::vector<PuzzleBoardRect> InGameCharacterData::CreateActiveSkillAreas() const {
  if (!ActiveSkill) return {};
  return PuzzleBoardRect::CreateRects(Position, ActiveSkill->AttackRange.Areas);
}

// One rectangle of the position and its neighbours, 3 by 3 in the open. Each edge is clamped to
// the board, so a corner leaves 2 by 2. The + 1 is needed because both edges are included.
std::vector<PuzzleBoardRect> InGameCharacterData::CreateMovableAreas() const {
  const int left = std::clamp(Position.X - 1, PuzzleConstant::MinX, PuzzleConstant::MaxX);
  const int right = std::clamp(Position.X + 1, PuzzleConstant::MinX, PuzzleConstant::MaxX);
  const int top = std::clamp(Position.Y - 1, PuzzleConstant::MinY, PuzzleConstant::MaxY);
  const int bottom = std::clamp(Position.Y + 1, PuzzleConstant::MinY, PuzzleConstant::MaxY);
  return {PuzzleBoardRect(left, top, right - left + 1, bottom - top + 1)};
}

// Enemies keep the position they were constructed with. The player and NPC take the layout's cell,
// or their own default when the entry is null or has no cell.
void InGameCharacterData::SetPosition(const LayoutInformationBase* layout) {
  if (!IsPlayer() && !IsNonPlayer()) return;
  if (layout != nullptr && layout->HasCell()) {
    Position = layout->Cell();
  } else {
    Position = IsPlayer() ? DefaultPlayerPosition : DefaultNonPlayerPosition;
  }
}

// Without TrackingFlag the call changes nothing, whichever value is passed.
void InGameCharacterData::SetTracking(bool isTracking) {
  if (TrackingFlag) IsTracking = isTracking;
}

// Searches from the back and takes the first skill of the character's own attribute that the
// charge can pay for. This finds the strongest charge only if the list is sorted by rising
// BootCount: with 3, 5 and 8, a charge of 6 gives the skill at 5.
std::shared_ptr<PlayerChargeSkillInformation> InGameCharacterData::GetChargeSkill(int chargeCount) const {
  if (chargeCount == 0) return nullptr;
  const auto found = std::find_if(ChargeSkills.rbegin(), ChargeSkills.rend(), [&](const auto& skill) {
    return skill->BootCount <= chargeCount && skill->Attribute == Attribute;
  });
  return found == ChargeSkills.rend() ? nullptr : *found;
}

// Null leaves the previous skill and priority in place. The two are set together so that the
// priority always belongs to the current skill.
void InGameCharacterData::SetUseSkill(const std::shared_ptr<EnemyCharacterSkillInformation>& skill) {
  if (!skill) return;
  CurrentSkillPriority = skill->PriorityNumber;
  CurrentEnemySkillInformation = skill;
}

// The ailment is added and the priority reset before the selection runs, because the service works
// on this same character and should find it already in its new state.
void InGameCharacterData::StartUncontrollable(RandomGenerator& random) {
  if (!IsEnemy()) return;
  AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(StatusAilmentEffectType::Uncontrollable));
  CurrentSkillPriority = 0;
  EnemySelectUseSkillService(random).Select(*this);
}

std::shared_ptr<InGameStatusAilmentData> InGameCharacterData::GetStatusAilmentData(StatusAilmentEffectType type) const {
  for (const auto& ailment : StatusAilments) {
    if (ailment->Type == type) return ailment;
  }
  return nullptr;
}

// The existing entry decides whether the new type overrides it, and only the first such slot is
// replaced. False is returned only for null.
bool InGameCharacterData::AddChangeStatusAilment(const std::shared_ptr<InGameStatusAilmentData>& ailment) {
  if (!ailment) return false;
  for (auto& slot : StatusAilments) {
    if (slot->IsOverRideEffect(ailment->Type)) {
      slot = ailment;
      return true;
    }
  }
  StatusAilments.push_back(ailment);
  return true;
}

// The lookup returns its pointer by value, so the erase does not compare against an element it is
// shifting. If nothing matches, the pointer is null and the list stays as it was.
void InGameCharacterData::RemoveStatusAilmentData(StatusAilmentEffectType type) {
  std::erase(StatusAilments, GetStatusAilmentData(type));
}

// Matches type, attribute and job exactly. None is an ordinary value here, not the wildcard it is
// in GetStatusBufferValue.
std::shared_ptr<InGameBufferData> InGameCharacterData::GetStatusBufferData(StatusBufferEffectType type,
                                                                           Vantle::Attribute attribute,
                                                                           Vantle::CharacteristicType job) const {
  for (const auto& buffer : StatusBuffers) {
    if (buffer->Type == type && buffer->Attribute == attribute && buffer->Job == job) return buffer;
  }
  return nullptr;
}

// Replaces the first buffer that yields to the new one, otherwise appends. Several buffers of one
// type can therefore be active side by side.
bool InGameCharacterData::AddStatusBufferData(const std::shared_ptr<InGameBufferData>& buffer) {
  if (!buffer) return false;
  for (auto& slot : StatusBuffers) {
    if (slot->IsOverRideEffect(*buffer)) {
      slot = buffer;
      return true;
    }
  }
  StatusBuffers.push_back(buffer);
  return true;
}

void InGameCharacterData::RemoveStatusBufferData(StatusBufferEffectType type, Vantle::Attribute attribute,
                                                 Vantle::CharacteristicType job) {
  std::erase(StatusBuffers, GetStatusBufferData(type, attribute, job));
}

// Buffers add up instead of multiplying: values of 0.2 and 0.3 give 1.5, not 1.56. A buffer with
// attribute or job None fits any request, while a Spade buffer counts only when Spade is asked
// for. With no fitting buffer the factor is 1.
float InGameCharacterData::GetStatusBufferValue(StatusBufferEffectType type, Vantle::Attribute attribute,
                                                Vantle::CharacteristicType job) const {
  float factor = 1.0f;
  for (const auto& buffer : StatusBuffers) {
    const bool attributeFits = buffer->Attribute == Vantle::Attribute::None || buffer->Attribute == attribute;
    const bool jobFits = buffer->Job == Vantle::CharacteristicType::None || buffer->Job == job;
    if (buffer->Type == type && attributeFits && jobFits) factor += buffer->GetValue();
  }
  // Stands outside the loop so that the bonus counts once, even when the boss has no buffers.
  if (IsEnemy() && Boss && HasStatusAilment(StatusAilmentEffectType::Uncontrollable)) factor += UncontrollableBuff;
  return factor;
}

float InGameCharacterData::GetAttackBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const {
  return GetStatusBufferValue(StatusBufferEffectType::Attack, attribute, job);
}

float InGameCharacterData::GetDefenceBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const {
  return GetStatusBufferValue(StatusBufferEffectType::Defence, attribute, job);
}

float InGameCharacterData::GetRecoveryBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const {
  return GetStatusBufferValue(StatusBufferEffectType::Recovery, attribute, job);
}

float InGameCharacterData::GetCriticalBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const {
  return GetStatusBufferValue(StatusBufferEffectType::Critical, attribute, job);
}

float InGameCharacterData::GetEvasionBuffValue(Vantle::Attribute attribute, Vantle::CharacteristicType job) const {
  return GetStatusBufferValue(StatusBufferEffectType::Evasion, attribute, job);
}

// Tests for less than 1, so a value below 0 counts as dead too.
bool InGameCharacterSpecification::IsDead(const CharacterPtr& character) const {
  return Deref(character).Hitpoint.Value < 1;
}

// Call this before the damage is applied, since it subtracts the damage itself, from a copy. It is
// true only for the hit that crosses the threshold: a boss going from 0.35 to 0.28 qualifies, one
// already at 0.25 does not. The ailment check keeps a boss that was healed above the threshold
// from triggering again while the state lasts.
bool EnemyUncontrollableSpecification::Calculate(const CharacterPtr& target, int damage) const {
  if (!target || !target->IsEnemy() || !target->Boss) return false;
  if (target->HasStatusAilment(StatusAilmentEffectType::Uncontrollable)) return false;
  Hitpoint after = target->Hitpoint;
  after.Subtract(damage);
  return target->Hitpoint.Percentage() > UncontrollableThreshold && after.Percentage() <= UncontrollableThreshold;
}

}  // namespace Vantle
