/*
 * Keeps lists of buff and ailment records and shows them as pages of icons. A priority list of
 * icon types drives everything: each type is looked up in the records, the types found are counted
 * into pages, and those of the current page fill the slots in order. Adding, removing or copying
 * records changes only the lists, so Show has to follow to recount the pages. After that OnUpdate
 * turns the pages by itself, in the normal or the abridged form that isAbridgement selects.
 */
#include "battle/view/hud/character_status_icons.h"

#include <algorithm>
#include <array>

#include "battle/rules/characters/in_game_character_data.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"

namespace Vantle {
namespace {

using IconType = CharacterStatusIcon::Type;
using BufferDirection = InGameBufferData::ParameterStatus;

// In the order of the icons, which is not that of the effect types.
constexpr std::array IconStats{StatusBufferEffectType::Attack, StatusBufferEffectType::Defence,
                               StatusBufferEffectType::Critical, StatusBufferEffectType::Evasion,
                               StatusBufferEffectType::Recovery};
// Filters 1 to 4 are suits and 5 to 8 are jobs; 0 is neither.
constexpr int SuitFilterCount = 4;

template <class Record, class Predicate>
Record FirstOrNull(const std::vector<Record>& records, Predicate matches) {
  const auto found = std::find_if(records.begin(), records.end(), matches);
  return found == records.end() ? nullptr : *found;
}

// Overwrites the first match in place, so the record keeps its position in the list, and the
// lookups, which take the first match, still find it there.
template <class Record, class Predicate>
void ReplaceOrAppend(std::vector<Record>& records, const Record& record, Predicate isOverridden) {
  const auto found = std::find_if(records.begin(), records.end(), isOverridden);
  if (found == records.end()) {
    records.push_back(record);
  } else {
    *found = record;
  }
}

template <class Record, class Predicate>
void EraseFirst(std::vector<Record>& records, Predicate matches) {
  const auto found = std::find_if(records.begin(), records.end(), matches);
  if (found != records.end()) records.erase(found);
}

// The list comes by value, so the loop swaps the pointers of a copy and the caller's list keeps
// its own records. No record may be null.
template <class Record>
std::vector<Record> CloneEach(std::vector<Record> records) {
  for (Record& record : records) record = record->Clone();
  return records;
}

}  // namespace

VANTLE_COMPONENT(CharacterStatusIcons)

CharacterStatusIcons::Priority CharacterStatusIcons::NormalDisplayPriority() {
  // Static, because the returned span only points at the array. It holds the types below Buff in
  // enum order, so the enum's order is also the display order. Buff and DeBuff stay out, as they
  // would repeat the single buffs.
  static constexpr auto order = [] {
    std::array<Type, static_cast<std::size_t>(Type::Buff)> types{};
    for (std::size_t i = 0; i < types.size(); ++i) types[i] = static_cast<Type>(i);
    return types;
  }();
  return order;
}

CharacterStatusIcons::Priority CharacterStatusIcons::AbridgementDisplayPriority() {
  static constexpr std::array order{Type::Buff,      Type::DeBuff, Type::Poison,     Type::Burn,
                                    Type::Paralysis, Type::Sleep,  Type::Regenerate, Type::Uncontrollable};
  return order;
}

void CharacterStatusIcons::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content, icons, isAbridgement);
}

void CharacterStatusIcons::Initilaize() {
  Hide();
  for (const auto& icon : icons) icon->Initilaize();
  statusBuffers.clear();
  statusAilments.clear();
}

void CharacterStatusIcons::Show() { isAbridgement ? ShowAbridgement() : ShowNormal(); }

void CharacterStatusIcons::Hide() {
  content->SetActive(false);
  currentMaxIndex = 0;
  displayIndex = 0;
  time = 0;
}

void CharacterStatusIcons::OnUpdate() {
  // With a single page there is nothing to turn.
  if (currentMaxIndex < 1) return;
  time += Time::Delta();
  if (time + Time::Tolerance < SWITCH_TIME) return;
  time = 0;
  // currentMaxIndex is the last page, not the number of pages: with 2 the pages run 0, 1, 2, 0.
  displayIndex = (displayIndex + 1) % (currentMaxIndex + 1);
  isAbridgement ? ShowIconsAbridgement(displayIndex) : ShowIconsNormal(displayIndex);
}

void CharacterStatusIcons::Recount(int entryCount, Priority priority) {
  // With four slots, 4 entries give (4 - 1) / 4 = 0, one page, and 5 give 1, a second page. No
  // entries count as page 0. The strip needs at least one slot, or this divides by zero.
  const int lastPage = std::max(entryCount - 1, 0) / PageSize();
  if (lastPage != currentMaxIndex) time = 0;
  // With fewer pages the current one may no longer exist, so the strip starts over. Otherwise it
  // stays on its page, and a repeated Show does not disturb the turning.
  if (lastPage < currentMaxIndex) displayIndex = 0;
  currentMaxIndex = lastPage;
  ShowPage(priority, displayIndex);
}

void CharacterStatusIcons::ShowPage(Priority priority, int page) {
  // Slots that the page does not fill stay at MAX, and Show below then hides them instead of
  // leaving the last page's icons.
  for (const auto& icon : icons) icon->Reset();
  // On page 1 with four slots this starts at -4: the first four statuses held only count it up to
  // 0, and the fifth goes into slot 0.
  int slot = -page * PageSize();  // Below 0 for the entries of earlier pages.
  for (const Type type : priority) {
    if (!ExistStatusData(type)) continue;
    if (slot >= 0) SetIcon(type, slot);
    if (++slot == PageSize()) break;
  }
  for (const auto& icon : icons) icon->Show();
  content->SetActive(true);
}

void CharacterStatusIcons::SetIcon(Type type, int index) {
  icons.at(static_cast<std::size_t>(index))->SetIcon(type, TurnsOf(type).value_or(CharacterStatusIcon::NoTurns));
}

int CharacterStatusIcons::CountEntries(Priority priority) const {
  return static_cast<int>(
      std::count_if(priority.begin(), priority.end(), [this](Type type) { return ExistStatusData(type); }));
}

// None when the character does not have the status.
std::optional<int> CharacterStatusIcons::TurnsOf(Type type) const {
  if (const auto ailment = GetStatusAilmentData(type)) return ailment->DurationTurn;
  const auto buffer = GetStatusBufferData(type);
  if (!buffer) return std::nullopt;
  // The shared icon may stand for several buffs with different turns, so it shows no number.
  return type == Type::Buff || type == Type::DeBuff ? CharacterStatusIcon::NoTurns : buffer->DurationTurn;
}

void CharacterStatusIcons::AddStatusBuffer(const BufferPtr& buffer) {
  if (!buffer) return;
  ReplaceOrAppend(statusBuffers, buffer, [&](const BufferPtr& held) { return held->IsOverRideEffect(*buffer); });
}

void CharacterStatusIcons::RemoveStatusBuffer(const BufferPtr& buffer) {
  if (!buffer) return;
  EraseFirst(statusBuffers, [&](const BufferPtr& held) { return held->IsOverRideEffect(*buffer); });
}

void CharacterStatusIcons::AddStatusAilment(const AilmentPtr& ailment) {
  if (!ailment) return;
  ReplaceOrAppend(statusAilments, ailment,
                  [&](const AilmentPtr& held) { return held->IsOverRideEffect(ailment->Type); });
}

void CharacterStatusIcons::RemoveStatusAilment(const AilmentPtr& ailment) {
  if (!ailment) return;
  EraseFirst(statusAilments, [&](const AilmentPtr& held) { return held->IsOverRideEffect(ailment->Type); });
}

void CharacterStatusIcons::CopyStatuses(const InGameCharacterData& character) {
  // Cloned records keep their turns when the rules count down the originals.
  SetStatusBuffers(CloneEach(character.StatusBuffers));
  SetStatusAilments(CloneEach(character.StatusAilments));
}

CharacterStatusIcons::BufferPtr CharacterStatusIcons::GetStatusBufferData(StatusBufferEffectType type,
                                                                          Attribute attribute,
                                                                          CharacteristicType job) const {
  return FirstOrNull(statusBuffers, [&](const BufferPtr& held) {
    return held->Type == type && held->Attribute == attribute && held->Job == job;
  });
}

CharacterStatusIcons::BufferPtr CharacterStatusIcons::GetStatusBufferData(BufferDirection status) const {
  return FirstOrNull(statusBuffers, [&](const BufferPtr& held) { return held->Status == status; });
}

CharacterStatusIcons::BufferPtr CharacterStatusIcons::GetStatusBufferData(Type type) const {
  if (type == Type::Buff) return GetStatusBufferData(BufferDirection::Up);
  if (type == Type::DeBuff) return GetStatusBufferData(BufferDirection::Down);
  // Ailments and MAX have no stat, suit or job to decode.
  if (type < Type::AttackUp || type >= Type::Poison) return nullptr;

  // DefenceDownSniper is 60: row 60 / 9 = 6, and 6 % 5 = 1 is Defence; filter 60 % 9 = 6 gives
  // attribute 0 and job 6 - 4 = 2; 60 is not below AttackDown, 45, so the direction is Down. The
  // casts need both enums to number their values in the order of the icons.
  const auto row = static_cast<std::size_t>(type) / CharacterStatusIcon::FilterCount;
  const int filter = static_cast<int>(type) % CharacterStatusIcon::FilterCount;
  const auto attribute = static_cast<Attribute>(filter <= SuitFilterCount ? filter : 0);
  const auto job = static_cast<CharacteristicType>(std::max(filter - SuitFilterCount, 0));
  const auto buffer = GetStatusBufferData(IconStats[row % IconStats.size()], attribute, job);
  const auto direction = type < Type::AttackDown ? BufferDirection::Up : BufferDirection::Down;
  // The lookup above ignores the direction, so without this test a raised stat would also light
  // the icon of the lowered one.
  return buffer && buffer->Status == direction ? buffer : nullptr;
}

CharacterStatusIcons::AilmentPtr CharacterStatusIcons::GetStatusAilmentData(StatusAilmentEffectType type) const {
  return FirstOrNull(statusAilments, [&](const AilmentPtr& held) { return held->Type == type; });
}

CharacterStatusIcons::AilmentPtr CharacterStatusIcons::GetStatusAilmentData(Type type) const {
  using Ailment = StatusAilmentEffectType;
  // Three strengths share the Regenerate icon. The first one held wins, so the order decides whose
  // turns are shown: big before middle before small.
  static constexpr std::pair<IconType, Ailment> ailmentsByIcon[] = {
      {Type::Poison, Ailment::Poison},
      {Type::Burn, Ailment::Burn},
      {Type::Paralysis, Ailment::Paralysis},
      {Type::Sleep, Ailment::Sleep},
      {Type::Regenerate, Ailment::RegenerateBig},
      {Type::Regenerate, Ailment::RegenerateMiddle},
      {Type::Regenerate, Ailment::RegenerateSmall},
      {Type::Uncontrollable, Ailment::Uncontrollable},
  };
  for (const auto& [icon, kind] : ailmentsByIcon) {
    if (icon != type) continue;
    if (auto ailment = GetStatusAilmentData(kind)) return ailment;
  }
  return nullptr;
}

}  // namespace Vantle
