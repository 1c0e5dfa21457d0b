/*
 * Writes battle inputs as one-line records, reads them back, and keeps the running log of them.
 * Entry names and outside changes are expanded from the two tables in the header, so writing,
 * reading and comparing follow the same rows. In the log, Note comes before an outermost phase and
 * PhaseEnded after it; when the phase throws, PhaseUndone comes between them. The three share the
 * flag isNoted and the snapshot atLastPhaseEnd, against which the next input is compared to find
 * what changed between phases.
 */
#include "battle/rules/battle_inputs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/codec/value.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"

namespace Vantle {
namespace {

struct EntryName {
  BattleEntry Entry;
  std::string_view Name;
};

// The play column is dropped here without being compiled, so the services and the session that it
// names need not be declared.
constexpr EntryName EntryNames[] = {
#define VANTLE_ENTRY_NAME(entry, name, play) {BattleEntry::entry, name},
    VANTLE_BATTLE_ENTRIES(VANTLE_ENTRY_NAME)
#undef VANTLE_ENTRY_NAME
};

// Never returns, which lets a caller use a value straight after its check. The message quotes the
// whole line, not only the word that failed.
[[noreturn]] void Refuse(std::string_view line, std::string_view why) {
  throw DecodeError(Format("battle input \"{0}\": {1}", line, why));
}

std::string CellText(PuzzleBoardPoint cell) { return Format("{0},{1}", cell.X, cell.Y); }

std::string CellsText(const std::vector<PuzzleBoardPoint>& cells, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const auto cell : cells) pieces.push_back(CellText(cell));
  return Join(pieces, separator);
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
  // The shortest form of a float fits well within 32 characters, so the error code is not looked
  // at; 2.75f becomes "2.75".
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

int NumberIn(std::string_view line, std::string_view text) {
  const auto number = ParseInt(text);
  if (!number) Refuse(line, "not a number");
  return *number;
}

PuzzleBoardPoint CellIn(std::string_view line, std::string_view text) {
  const auto parts = Split(text, ',');
  if (parts.size() != 2) Refuse(line, "a cell is two numbers");
  return {NumberIn(line, parts[0]), NumberIn(line, parts[1])};
}

// The words of an outside change's value in a record. A nonce is letters and digits, so it needs no quoting.
std::string WordOf(int value) { return ToText(value); }
std::string WordOf(const std::string& value) { return value; }
// The type column of the outside table picks the overload, so a new type there needs its own
// WordOf and Read.
void Read(std::string_view line, std::string_view word, int& value) { value = NumberIn(line, word); }
void Read(std::string_view, std::string_view word, std::string& value) { value = std::string(word); }

// Reads one of the outside changes into the input; false for another key.
bool ReadOutside(std::string_view line, std::string_view key, std::string_view value, BattleInput& input) {
#define VANTLE_OUTSIDE_READ(member, name, type, place) \
  if (key == name) {                                   \
    Read(line, value, input.member.emplace());         \
    return true;                                       \
  }
  VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_READ)
#undef VANTLE_OUTSIDE_READ
  return false;
}

}  // namespace

std::string_view NameOf(BattleEntry entry) {
  const auto named = std::ranges::find(EntryNames, entry, &EntryName::Entry);
  return named == std::end(EntryNames) ? std::string_view("?") : named->Name;
}

const std::vector<BattleEntry>& AllBattleEntries() {
  static const std::vector<BattleEntry> all = [] {
    std::vector<BattleEntry> entries;
    for (const auto& named : EntryNames) entries.push_back(named.Entry);
    return entries;
  }();
  return all;
}

float CBallTimeNow(const Battle& battle) {
  if (battle.CBallTimeToGive) return *battle.CBallTimeToGive;
  return battle.Status ? battle.Status->CBallRemainingTime : 0.0f;
}

std::string BattleInput::ToText() const {
  // Members at their defaults leave no word, and FromText starts from the same defaults, so what
  // is omitted comes back unchanged.
  std::vector<std::string> words{std::string(NameOf(Entry))};
  if (!Cells.empty()) words.push_back(CellsText(Cells, " "));
  // A forced route that is present but empty still writes "forced=", which FromText reads as
  // present and empty rather than as none.
  if (Forced) words.push_back("forced=" + CellsText(*Forced, ";"));
  if (IsUseCBall) words.emplace_back("cball");
  if (Answer) words.emplace_back("join");
  if (CharacterId != 0) words.push_back(Format("member={0}", CharacterId));
  if (Count != 0) words.push_back(Format("count={0}", Count));
  if (CBallRemainingTime) words.push_back("c-ball-time=" + FloatText(*CBallRemainingTime));
// Tests whether the optional is filled, not its value: hit points that changed to 0 are written as
// "hit-points=0".
#define VANTLE_OUTSIDE_TEXT(member, name, type, place) \
  if (member) words.push_back(std::string(name) + "=" + WordOf(*member));
  VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_TEXT)
#undef VANTLE_OUTSIDE_TEXT
  return Join(words, " ");
}

BattleInput BattleInput::FromText(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) Refuse(line, "no entry");
  const auto named = std::ranges::find(EntryNames, words[0], &EntryName::Name);
  if (named == std::end(EntryNames)) Refuse(line, "no such entry");

  BattleInput input{.Entry = named->Entry};
  for (size_t index = 1; index < words.size(); ++index) {
    const std::string_view word = words[index];
    const size_t equals = word.find('=');
    // Without '=' the key is the whole word: "4,7" matches no key and falls through to the cells,
    // while "count=3" splits into "count" and "3".
    const std::string_view key = word.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1);
    if (key == "cball") {
      input.IsUseCBall = true;
    } else if (key == "join") {
      input.Answer = true;
    } else if (key == "forced") {
      input.Forced.emplace();
      if (!value.empty()) {
        for (const auto& cell : Split(value, ';')) input.Forced->push_back(CellIn(line, cell));
      }
    } else if (key == "member") {
      input.CharacterId = NumberIn(line, value);
    } else if (key == "count") {
      input.Count = NumberIn(line, value);
    } else if (key == "c-ball-time") {
      float seconds = 0;
      const auto read = std::from_chars(value.data(), value.data() + value.size(), seconds);
      // The whole value must be consumed: "2.75s" parses as 2.75 but stops before the s, and is
      // refused.
      if (read.ec != std::errc() || read.ptr != value.data() + value.size()) Refuse(line, "not a time");
      input.CBallRemainingTime = seconds;
    } else if (ReadOutside(line, key, value, input)) {
    } else if (equals == std::string_view::npos) {
      input.Cells.push_back(CellIn(line, word));
    } else {
      Refuse(line, "no such argument");
    }
  }
  return input;
}

BattleInputLog::BattleInputLog(const Battle& battle, std::string opening,
                               std::function<std::string(const Battle&)> checkOf)
    : opening(std::move(opening)), checkOf(std::move(checkOf)), atLastPhaseEnd(OutsideOf(battle)) {}

void BattleInputLog::Note(Battle& battle, BattleInput input) {
  if (!battle.Inputs || battle.RunningPhase != nullptr) return;
  BattleInputLog& log = *battle.Inputs;
  // Kept before the snapshot moves on, since PhaseUndone needs the older one to let the next input
  // report the same change.
  log.beforeLastInput = log.atLastPhaseEnd;
  log.NoteOutside(battle, input);
  log.inputs.push_back(std::move(input));
  log.atLastPhaseEnd = OutsideOf(battle);  // Also for an entry that runs no phase.
  log.isNoted = true;
}

std::vector<BattleInput> BattleInputLog::InputsToEnd(const Battle& battle) const {
  // Works on a copy and leaves the snapshot alone, so asking halfway does not disturb the log. If
  // hit points went from 120 to 0 after the last phase, the list closes with "end hit-points=0".
  std::vector<BattleInput> all = inputs;
  BattleInput end{.Entry = BattleEntry::End};
  if (NoteOutside(battle, end)) all.push_back(std::move(end));
  return all;
}

bool BattleInputLog::NoteOutside(const Battle& battle, BattleInput& input) const {
  const Outside now = OutsideOf(battle);
  bool changed = false;
#define VANTLE_OUTSIDE_NOTE(member, name, type, place) \
  if (now.member != atLastPhaseEnd.member) {           \
    input.member = now.member;                         \
    changed = true;                                    \
  }
  VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_NOTE)
#undef VANTLE_OUTSIDE_NOTE
  return changed;
}

void BattleInputLog::PhaseEnded(const Battle& battle) {
  // After an undo the snapshot stays as PhaseUndone set it back; taking it afresh here would hide
  // the outside change from the next input.
  if (!std::exchange(isUndone, false)) atLastPhaseEnd = OutsideOf(battle);
  // The flag is used up here, so a later phase with no Note before it is counted as unnoted.
  if (!std::exchange(isNoted, false)) {
    ++unnotedPhases;
  } else if (checkOf && checks.size() < inputs.size()) {
    checks.push_back(checkOf(battle));
  }
}

std::optional<float> BattleInputLog::PhaseUndone() {
  // While no input is kept, as in the set-up, both sizes are 0 and this returns before
  // inputs.back() is read.
  if (!isNoted || checks.size() >= inputs.size()) return std::nullopt;
  const std::optional<float> time = inputs.back().CBallRemainingTime;
  inputs.pop_back();
  // What changed outside the phases before it is still in the battle, which the undo put back as the input found it:
  // the next input carries it instead.
  atLastPhaseEnd = beforeLastInput;
  isUndone = true;
  return time;
}

BattleInputLog::Outside BattleInputLog::OutsideOf(const Battle& battle) {
  // The table's expressions dereference both pointers, so while either is null the default values
  // are given instead.
  if (!battle.Status || !battle.PlayerCharacter) return {};
  Outside outside;
#define VANTLE_OUTSIDE_OF(member, name, type, place) outside.member = place;
  VANTLE_BATTLE_OUTSIDE_CHANGES(VANTLE_OUTSIDE_OF)
#undef VANTLE_OUTSIDE_OF
  return outside;
}

}  // namespace Vantle
