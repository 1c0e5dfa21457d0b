/*
 * Turns battle commands into one line of text and back, and does the steps that Issue takes around
 * a command's phase. Both directions run through the same Words list of a command: ToText gives it
 * a WordWriter that appends words, and CommandFromText gives it a WordReader for each word, until
 * a field claims that word. The C-Ball's time is in no Words list, so both functions handle it
 * apart. In CommandRuns, Open moves the session's pending time into the command before noting it,
 * BringTime applies it within the phase, and TakenBack returns it when the phase throws.
 */
#include "battle/flow/commands/battle_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "base/codec/value.h"
#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/rules/battle.h"
#include "battle/rules/status/in_game_status.h"

namespace Vantle {
namespace {

constexpr std::string_view TimeKey = "c-ball-time";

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
  // The shortest form needs at most 15 characters (a sign, nine digits, a point and an exponent
  // such as e-38), so 32 cannot run out and the error code is not read.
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

// A field with no key is written bare: a cell, the cells of a route, or a number. The others are "key=value", a flag
// its key alone; a field left at its default is left out, and reads back as it.
struct WordWriter {
  std::vector<std::string>& words;

  void operator()(std::string_view, PuzzleBoardPoint cell) { words.push_back(CellText(cell)); }
  void operator()(std::string_view, const std::vector<PuzzleBoardPoint>& cells) {
    for (const auto cell : cells) words.push_back(CellText(cell));
  }
  void operator()(std::string_view key, const ForcedRoute& forced) {
    // A forced route that is present but empty is still written, as "forced=", because it differs
    // from having none.
    if (forced) words.push_back(std::string(key) + "=" + CellsText(*forced, ";"));
  }
  void operator()(std::string_view key, bool flag) {
    if (flag) words.emplace_back(key);
  }
  void operator()(std::string_view key, int number) {
    // A bare number is written even when it is 0, as in "hit-points 0", since no key would show
    // that it was left out. A keyed 0 is the default and is dropped.
    if (key.empty()) {
      words.push_back(ToText(number));
    } else if (number != 0) {
      words.push_back(Format("{0}={1}", key, number));
    }
  }
  // A nonce is letters and digits, so it needs no quoting.
  void operator()(std::string_view key, const std::string& text) {
    if (!text.empty()) words.push_back(std::string(key) + "=" + text);
  }
};

// Offers one word to each field in turn, until one takes it.
struct WordReader {
  std::string_view line;
  std::string_view word;
  std::string_view key;
  std::string_view value;
  bool hasValue = false;
  bool isTaken = false;
  std::set<const void*>& filled;  // The fields of one value that have had it.

  bool IsBare() const { return !hasValue; }
  bool Takes(std::string_view fieldKey) const { return !isTaken && hasValue && key == fieldKey; }
  // Fields are told apart by address. A repeated one leaves the word untaken, so in "count=1
  // count=2" the second word is refused instead of overwriting the first.
  bool TakesOnce(const void* field) {
    if (!filled.insert(field).second) return false;
    isTaken = true;
    return true;
  }

  void operator()(std::string_view fieldKey, PuzzleBoardPoint& cell) {
    // The comma is what tells a bare cell from a bare number or a flag.
    if (isTaken || !fieldKey.empty() || !IsBare() || word.find(',') == std::string_view::npos) return;
    if (TakesOnce(&cell)) cell = CellIn(line, word);
  }
  // Does without TakesOnce, because each word adds one more cell, in the order of the line.
  void operator()(std::string_view fieldKey, std::vector<PuzzleBoardPoint>& cells) {
    if (isTaken || !fieldKey.empty() || !IsBare() || word.find(',') == std::string_view::npos) return;
    cells.push_back(CellIn(line, word));
    isTaken = true;
  }
  void operator()(std::string_view fieldKey, ForcedRoute& forced) {
    if (!Takes(fieldKey) || !TakesOnce(&forced)) return;
    // Set before the value is looked at, so that "forced=" reads back as an empty list and not as
    // none.
    forced.emplace();
    if (!value.empty()) {
      for (const auto& cell : Split(value, ';')) forced->push_back(CellIn(line, cell));
    }
  }
  void operator()(std::string_view fieldKey, bool& flag) {
    // Compares the whole word and wants no "=", so "cball" sets the flag while "cball=1" is
    // refused.
    if (isTaken || !IsBare() || word != fieldKey) return;
    if (TakesOnce(&flag)) flag = true;
  }
  void operator()(std::string_view fieldKey, int& number) {
    // A bare word without a comma is claimed before it is parsed, so "hit-points abc" is refused
    // as not a number, not as an unknown argument.
    const bool bare = fieldKey.empty() && !isTaken && IsBare() && word.find(',') == std::string_view::npos;
    if ((bare || Takes(fieldKey)) && TakesOnce(&number)) number = NumberIn(line, bare ? word : value);
  }
  void operator()(std::string_view fieldKey, std::string& text) {
    if (Takes(fieldKey) && TakesOnce(&text)) text = std::string(value);
  }
};

// The fold compares the name with that of every alternative and builds the matching one with its
// fields at their defaults. The optional is needed because a default BattleCommand would already
// be a TurnStart.
template <std::size_t... Index>
BattleCommand CommandNamed(std::string_view line, std::string_view name, std::index_sequence<Index...>) {
  std::optional<BattleCommand> named;
  ((std::variant_alternative_t<Index, BattleCommand>::Name == name ? (void)named.emplace(std::in_place_index<Index>)
                                                                   : (void)0),
   ...);
  if (!named) Refuse(line, "no such entry");
  return *named;
}

float TimeIn(std::string_view line, std::string_view value) {
  float seconds = 0;
  const auto read = std::from_chars(value.data(), value.data() + value.size(), seconds);
  // The number must use up the whole text: "2.75" passes, while "2.75s" stops early and is
  // refused.
  if (read.ec != std::errc() || read.ptr != value.data() + value.size()) Refuse(line, "not a time");
  return seconds;
}

}  // namespace

std::string_view NameOf(const BattleCommand& command) {
  return std::visit([](const auto& any) { return std::decay_t<decltype(any)>::Name; }, command);
}

std::optional<float> CBallTimeOf(const BattleCommand& command) {
  return std::visit([](const BattleCommandBase& any) { return any.CBallTime; }, command);
}

std::string ToText(const BattleCommand& command) {
  std::vector<std::string> words{std::string(NameOf(command))};
  // Words is not const, since a reader fills the fields through it, so the visitor takes a copy of
  // the command.
  std::visit(
      [&](auto any) {
        WordWriter writer{words};
        any.Words(writer);
        if (any.CBallTime) words.push_back(std::string(TimeKey) + "=" + FloatText(*any.CBallTime));
      },
      command);
  return Join(words, " ");
}

BattleCommand CommandFromText(std::string_view line) {
  // The readers hold views into these strings, so the vector must outlive the loop.
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) Refuse(line, "no entry");
  BattleCommand command = CommandNamed(line, words[0], std::make_index_sequence<std::variant_size_v<BattleCommand>>());
  // Shared by all the words of the line, as each word gets a new reader. It relies on the command
  // being visited in place, which keeps the addresses of its fields the same.
  std::set<const void*> filled;
  std::visit(
      [&](auto& any) {
        for (size_t index = 1; index < words.size(); ++index) {
          const std::string_view word = words[index];
          // Splits at the first "=": "count=3" gives the key "count" and the value "3", while
          // "cball" has no value and its key is the whole word.
          const size_t equals = word.find('=');
          WordReader reader{.line = line,
                            .word = word,
                            .key = word.substr(0, equals),
                            .value = equals == std::string_view::npos ? std::string_view() : word.substr(equals + 1),
                            .hasValue = equals != std::string_view::npos,
                            .filled = filled};
          // Picked out before Words sees it, as no field would take this key.
          if (reader.hasValue && reader.key == TimeKey) {
            if (any.CBallTime) Refuse(line, "two times");
            any.CBallTime = TimeIn(line, reader.value);
            continue;
          }
          any.Words(reader);
          if (!reader.isTaken) Refuse(line, "no such argument");
        }
      },
      command);
  return command;
}

bool BattleGoesOn(const Battle& battle) {
  return battle.Status && battle.PlayerCharacter && !battle.Status->Completed && !battle.Status->Failed;
}

namespace CommandRuns {

void Open(BattleSession& session, BattleCommand& command) {
  Battle& battle = session.Battle;
  // The exchange empties the session's pending time, so that one time goes with one command only.
  // It also replaces a time that the command already held, with none if nothing is pending. This
  // comes before Note, so that the record holds the time too.
  std::visit([&](BattleCommandBase& any) { any.CBallTime = std::exchange(session.CBallTimeToBring, std::nullopt); },
             command);
  if (BattleInputLog* log = InputLogOf(battle)) log->Note(battle, command);
}

void TakenBack(BattleSession& session, const BattleCommand& command) {
  // A time that is already waiting in the session is kept over the one handed back.
  if (!session.CBallTimeToBring) session.CBallTimeToBring = CBallTimeOf(command);
}

void BringTime(Battle& battle, const BattleCommandBase& command) {
  if (command.CBallTime && battle.Status) battle.Status->SetCBallRemainingTime(*command.CBallTime);
}

}  // namespace CommandRuns

void IssueAny(BattleSession& session, const BattleCommand& command) {
  // The result is dropped, as its type differs from command to command.
  std::visit([&](const auto& any) { (void)Issue(session, any); }, command);
}

}  // namespace Vantle
