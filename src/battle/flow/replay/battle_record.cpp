/*
 * Records a battle as text and replays such a record to find where the two part. StartBattleRecord
 * gives the battle an input log that holds its opening checkpoint; BattleRecordOf joins that log
 * with a hash of the end state and the outcome, and KeepBattleRecord writes it to a folder.
 * ReplayBattle resumes the opening, plays the inputs in order and compares the check after each
 * with the recorded one. Checks and end state are built from packed checkpoints, so a change to
 * what a checkpoint packs also changes the hashes that older records are compared with.
 */
#include "battle/flow/replay/battle_record.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/codec/message_pack.h"
#include "base/codec/value.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/environment.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "base/text.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/rules/battle.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/application/build_settings.h"
#include "core/storage/message_pack_util.h"

namespace Vantle {
namespace {

// Unlike StateOf it blanks nothing, because ReplayBattle resumes the battle from these bytes.
std::string CheckpointOf(const Battle& battle) {
  InGameSuspendData checkpoint;
  checkpoint.SetData(battle);
  return MessagePackUtil::Pack(checkpoint);
}

// What a damaged record may inflate to at most.
constexpr size_t MostOpeningBytes = size_t{16} << 20;

// Every refusal of a record is a DecodeError with the same prefix, so callers can catch damaged
// records as one kind.
[[noreturn]] void Refuse(std::string_view why) { throw DecodeError(Format("battle record: {0}", why)); }

// FromText cuts an input line at the first of these, so the text of a command must not contain it.
constexpr std::string_view CheckSeparator = " | ";

// The first 8 hex digits of the bytes' SHA-256: enough to tell two states of one part apart.
std::string ShortHash(std::string_view bytes) { return Crypto::ToHex(Crypto::Sha256(bytes)).substr(0, 8); }

// Hashes the packed form, so two values agree when they pack to the same bytes.
template <class Value>
std::string ShortHashOf(const Value& value) {
  return ShortHash(MessagePackUtil::Pack(value));
}

// Gives one word such as "120,0,45", or "-" for an empty list. It must contain no blank, since
// WordsOf splits a check at blanks.
std::string HitpointsOf(const CharacterList& characters) {
  if (characters.empty()) return "-";
  std::vector<std::string> points;
  for (const auto& character : characters) points.push_back(ToText(Deref(character).Hitpoint.Value));
  return Join(points, ",");
}

// The state that a check describes: the end state's, without what is not the battle's.
InGameSuspendData StateOf(const Battle& battle) {
  InGameSuspendData checkpoint;
  checkpoint.SetData(battle);
  // Configuration and selected mission are left out so that a replay under other settings or
  // progress can still give the same state.
  checkpoint.InGameConfiguration = nullptr;
  checkpoint.SelectedMission = nullptr;
  if (battle.Status && battle.Status->MissionArea) {
    // The status is copied and given a new area that has only its id. Changing the area in place
    // would wipe the record that the running battle uses.
    checkpoint.InGameStatus = std::make_shared<InGameStatus>(*battle.Status);
    checkpoint.InGameStatus->MissionArea =
        std::make_shared<MissionAreaInformation>(MissionAreaInformation{.AreaId = battle.Status->MissionArea->AreaId});
  }
  return checkpoint;
}

// "key=value" words, in their order.
std::vector<std::pair<std::string, std::string>> WordsOf(std::string_view check) {
  std::vector<std::pair<std::string, std::string>> words;
  for (const auto& word : SplitWords(check)) {
    // Split at the first equals sign: "hp=120" becomes hp and 120. A bare word such as "no-battle"
    // becomes a key with an empty value.
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      words.emplace_back(word, "");
    } else {
      words.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
  }
  return words;
}

}  // namespace

// Writes three head lines and then one line for each input, with its check behind the separator.
// Base64 keeps the deflated opening on a single line, which FromText relies on as it reads line by
// line.
std::string BattleRecord::ToText() const {
  std::string text =
      "opening " + Crypto::ToBase64(Deflate(Opening)) + "\nend " + EndState + "\noutcome " + Outcome + "\n";
  for (size_t index = 0; index < Inputs.size(); ++index) {
    // Needs the namespace, because inside this class the plain name finds the member function.
    text += Vantle::ToText(Inputs[index]);
    if (index < Checks.size()) text += std::string(CheckSeparator) + Checks[index];
    text += "\n";
  }
  return text;
}

// The first word decides what a line is; whatever is not opening, end or outcome is read as a
// command. Blank lines are skipped, and only the opening is required.
BattleRecord BattleRecord::FromText(std::string_view text) {
  BattleRecord record;
  bool hasOpening = false;
  for (const auto& line : Split(text, '\n')) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    const size_t blank = trimmed.find(' ');
    const std::string_view key = trimmed.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(blank));
    if (key == "opening") {
      const auto bytes = Crypto::FromBase64(rest);
      // The limit of 16 << 20, or 16,777,216 bytes, keeps a damaged opening from filling the
      // memory.
      const auto inflated = bytes ? Inflate(*bytes, MostOpeningBytes) : std::nullopt;
      if (!inflated) Refuse("the opening is not deflated Base64");
      record.Opening = *inflated;
      hasOpening = true;
    } else if (key == "end") {
      record.EndState = std::string(rest);
    } else if (key == "outcome") {
      record.Outcome = std::string(rest);
    } else {
      const size_t separator = trimmed.find(CheckSeparator);
      record.Inputs.push_back(CommandFromText(trimmed.substr(0, separator)));
      if (separator == std::string_view::npos) continue;
      // Checks belong to inputs by index, so only the last inputs may lack one. If the second of
      // three inputs has no check, the third arrives with 1 check and 3 inputs: 1 + 1 is not 3,
      // and the record is refused rather than matched one place off.
      if (record.Checks.size() + 1 != record.Inputs.size()) Refuse("a check follows an input without one");
      record.Checks.emplace_back(Trim(trimmed.substr(separator + CheckSeparator.size())));
    }
  }
  if (!hasOpening) Refuse("no opening");
  return record;
}

// Packs the opening at the moment of the call, so it has to run before the first input. Outside
// development builds it attaches no log.
void StartBattleRecord(Battle& battle) {
  if constexpr (!BuildSettings::IsDevelopment) return;
  battle.Inputs = std::make_shared<BattleInputLog>(battle, CheckpointOf(battle), &CheckOf, &DifferenceOf);
}

// Empty for a battle without an input log. The end state is stored as a SHA-256 in hex, not as the
// packed bytes.
std::optional<BattleRecord> BattleRecordOf(const Battle& battle) {
  const BattleInputLog* log = InputLogOf(battle);
  if (!log) return std::nullopt;
  return BattleRecord{.Opening = log->Opening(),
                      .Inputs = log->Inputs(),
                      .Checks = log->Checks(),
                      .EndState = Crypto::ToHex(Crypto::Sha256(EndStateOf(battle))),
                      .Outcome = OutcomeOf(battle)};
}

// Does nothing unless the environment names a folder and the battle has both a log and a status.
void KeepBattleRecord(const Battle& battle) {
  const std::string folder = EnvironmentOr("VANTLE_BATTLE_RECORDS", "");
  const auto record = BattleRecordOf(battle);
  if (folder.empty() || !record || !battle.Status) return;
  Files::MakeDirectory(folder);
  std::string path;
  // The empty path forces the first pass; after that the number rises until a name is free. If
  // area 7 already has a file 1, this record becomes area-7-2.battle and the earlier one is kept.
  for (int number = 1; path.empty() || Files::Exists(path); ++number) {
    path = Format("{0}/area-{1}-{2}.battle", folder, battle.Status->MissionAreaId, number);
  }
  Files::Write(path, record->ToText());

  Log::Info("The battle's record is in {0}", path);
}

// The area is named by its id alone: the rest of its record is the player's progress, which the result changes.
std::string EndStateOf(const Battle& battle) { return MessagePackUtil::Pack(StateOf(battle)); }

// Describes the state in one line of words: readable figures first, then short hashes, marked by
// "#", for the parts too large to print. The figures say what went wrong, the hashes in which
// part.
std::string CheckOf(const Battle& battle) {
  if (!battle.Status || !battle.PlayerCharacter) return "no-battle";
  const InGameStatus& status = *battle.Status;
  const InGameCharacterData& player = *battle.PlayerCharacter;
  std::vector<std::string> gauges;
  if (battle.Team) {
    for (const auto& member : battle.Team->GetAll()) gauges.push_back(ToText(member->ActiveSkillPower.Value));
  }
  // The state is packed once, at the end of every phase: each part's hash is that of its own bytes within the whole.
  const std::string all = MessagePackUtil::Pack(StateOf(battle));
  // The fields are views, so the packed string must outlive them.
  const auto fields = KeyedFields(all);
  const auto hashOf = [&fields](std::string_view name) {
    const auto field = std::ranges::find(fields, name, &std::pair<std::string_view, std::string_view>::first);
    // The names asked for below must match the packed field names; renaming a checkpoint field
    // without changing them stops here.
    Require(field != fields.end(), "the packed battle holds every part of it");
    return ShortHash(field->second);
  };
  // The first element holds several words at once. They are joined with blanks, so no value may
  // contain one.
  std::vector<std::string> words{
      Format("wave={0} turn={1} turns-left={2} hp={3} player-gauges={4},{5} c-ball={6:f2}", status.WaveNumber(),
             status.TurnCount, status.RemainingWaveTurnCount(), player.Hitpoint.Value, player.ActiveSkillPower.Value,
             player.EquipmentSkillPower.Value, status.CBallRemainingTime),
      "enemies=" + HitpointsOf(battle.Enemies),
      "npcs=" + HitpointsOf(battle.NonPlayerCharacters),
      "member-gauges=" + (gauges.empty() ? std::string("-") : Join(gauges, ",")),
      "status#=" + hashOf("InGameStatus"),
      "statistics#=" + hashOf("InGameStatistics"),
      "team#=" + hashOf("InGameEntryTeam"),
      "player#=" + ShortHashOf(battle.PlayerCharacter),
      "npcs#=" + hashOf("InGameNonPlayerCharacterList"),
      "enemies#=" + hashOf("InGameEnemyCharacterList"),
      "board#=" + hashOf("PuzzleBoard"),
      "field#=" + hashOf("PuzzleField"),
      "random#=" + hashOf("RandomState"),
      "all#=" + ShortHash(all),
  };
  return Join(words, " ");
}

// Compares by key, not by position, and returns an empty text when nothing differs. "hp=90 turn=3"
// against "hp=80 turn=3" gives "hp: 90 recorded, 80 replayed".
std::string DifferenceOf(std::string_view recorded, std::string_view replayed) {
  const auto before = WordsOf(recorded);
  const auto now = WordsOf(replayed);
  std::vector<std::string> differences;
  for (const auto& [key, value] : before) {
    const auto same = std::ranges::find(now, key, &std::pair<std::string, std::string>::first);
    const std::string other = same == now.end() ? "nothing" : same->second;
    if (other != value) differences.push_back(Format("{0}: {1} recorded, {2} replayed", key, value, other));
  }
  // The loop above sees only recorded keys; this one adds those that only the replay has.
  for (const auto& [key, value] : now) {
    if (std::ranges::find(before, key, &std::pair<std::string, std::string>::first) == before.end())
      differences.push_back(Format("{0}: nothing recorded, {1} replayed", key, value));
  }
  return Join(differences, "; ");
}

// A line for people to read. Completed is asked before Failed, so a battle with both set counts as
// cleared.
std::string OutcomeOf(const Battle& battle) {
  if (!battle.Status || !battle.PlayerCharacter) return "no battle";
  const InGameStatus& status = *battle.Status;
  const char* standing = status.Completed ? "cleared" : status.Failed ? "lost" : "going on";
  return Format("wave {0} turn {1} {2}, continues {3}, player's hit points {4}", status.WaveNumber(), status.TurnCount,
                standing, status.ContinueCount, battle.PlayerCharacter->Hitpoint.Value);
}

// Returns the packed end state itself, while the record holds its hash: a caller has to hash the
// result before comparing the two. A record whose opening is not a whole checkpoint is refused
// before the session is touched.
std::string ReplayBattle(BattleSession& session, const BattleRecord& record) {
  const auto opening = MessagePackUtil::Unpack<InGameSuspendData>(record.Opening);
  if (!opening || !opening->IsWhole()) Refuse("the opening is no checkpoint of a whole battle");
  BattleSetup(session).Resume(*opening);
  const Battle& battle = session.Battle;
  for (size_t index = 0; index < record.Inputs.size(); ++index) {
    const BattleCommand& input = record.Inputs[index];
    // Taken before the input is played, so that the message can say where the battle stood when
    // the replay parted.
    const std::string before = OutcomeOf(battle);
    PlayBattleInput(session, input);
    const BattleInputLog* log = InputLogOf(battle);
    // Inputs beyond the recorded checks are still played, only without a comparison.
    if (index >= record.Checks.size() || !log) continue;
    const auto& checks = log->Checks();
    // Each input should have added exactly one check, so after the first the log holds 1 and after
    // the second 2. Any other count becomes "no-phase", which then shows up as a difference.
    const std::string replayed = checks.size() == index + 1 ? checks.back() : "no-phase";
    const std::string difference = DifferenceOf(record.Checks[index], replayed);
    if (difference.empty()) continue;
    // Stops at the first parting, as later differences may merely follow from it. The exception
    // carries the index from 0, the message counts from 1.
    throw ReplayParted(static_cast<int>(index),
                       Format("the replay parts from its record at input {0} of {1}, \"{2}\", from {3}: {4}", index + 1,
                              record.Inputs.size(), Vantle::ToText(input), before, difference));
  }
  return EndStateOf(battle);
}

void PlayBattleInput(BattleSession& session, const BattleCommand& input) {
  Require(session.Battle.Status != nullptr, "no battle is running.");
  // The timer's count, which the command brings as it would the screen's.
  if (const auto time = CBallTimeOf(input)) session.CBallTimeToBring = time;
  // Comes after the time is set, so that the command finds the recorded count in the session.
  IssueAny(session, input);
}

}  // namespace Vantle
