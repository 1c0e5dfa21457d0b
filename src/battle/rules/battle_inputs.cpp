#include "battle/rules/battle_inputs.h"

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

constexpr std::array<std::pair<BattleEntry, std::string_view>, 19> EntryNames{{
    {BattleEntry::TurnStart, "turn-start"},
    {BattleEntry::PlayerTurnStart, "player-turn-start"},
    {BattleEntry::Sleeping, "sleeping"},
    {BattleEntry::Select, "select"},
    {BattleEntry::Deselect, "deselect"},
    {BattleEntry::ClearSelection, "clear-selection"},
    {BattleEntry::Route, "route"},
    {BattleEntry::RemoveBlocks, "remove-blocks"},
    {BattleEntry::NpcTurn, "npcs"},
    {BattleEntry::GimmickTurn, "gimmicks"},
    {BattleEntry::EnemyTurn, "enemies"},
    {BattleEntry::TurnEnd, "turn-end"},
    {BattleEntry::PlayerSkill, "player-skill"},
    {BattleEntry::EquipmentSkill, "equipment-skill"},
    {BattleEntry::MemberSkill, "member-skill"},
    {BattleEntry::WaveAdvance, "wave-advance"},
    {BattleEntry::EmergencyAnswer, "emergency-answer"},
    {BattleEntry::Continue, "continue"},
    {BattleEntry::End, "end"},
}};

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

}  // namespace

std::string BattleInput::ToText() const {
  const auto named = std::ranges::find(EntryNames, Entry, &std::pair<BattleEntry, std::string_view>::first);
  std::vector<std::string> words{std::string(named->second)};
  if (!Cells.empty()) words.push_back(CellsText(Cells, " "));
  if (Forced) words.push_back("forced=" + CellsText(*Forced, ";"));
  if (IsUseCBall) words.emplace_back("cball");
  if (Answer) words.emplace_back("join");
  if (CharacterId != 0) words.push_back(Format("member={0}", CharacterId));
  if (Count != 0) words.push_back(Format("count={0}", Count));
  if (CBallRemainingTime) words.push_back("c-ball-time=" + FloatText(*CBallRemainingTime));
  if (PendingContinueNonce) words.push_back("nonce=" + *PendingContinueNonce);
  if (PlayerHitpoint) words.push_back(Format("hit-points={0}", *PlayerHitpoint));
  return Join(words, " ");
}

BattleInput BattleInput::FromText(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) Refuse(line, "no entry");
  const auto named = std::ranges::find(EntryNames, words[0], &std::pair<BattleEntry, std::string_view>::second);
  if (named == EntryNames.end()) Refuse(line, "no such entry");

  BattleInput input{.Entry = named->first};
  for (size_t index = 1; index < words.size(); ++index) {
    const std::string_view word = words[index];
    const size_t equals = word.find('=');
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
      if (read.ec != std::errc() || read.ptr != value.data() + value.size()) Refuse(line, "not a time");
      input.CBallRemainingTime = seconds;
    } else if (key == "hit-points") {
      input.PlayerHitpoint = NumberIn(line, value);
    } else if (key == "nonce") {
      input.PendingContinueNonce = std::string(value);
    } else if (equals == std::string_view::npos) {
      input.Cells.push_back(CellIn(line, word));
    } else {
      Refuse(line, "no such argument");
    }
  }
  return input;
}

BattleInputLog::BattleInputLog(const Battle& battle, std::string opening)
    : opening(std::move(opening)), atLastPhaseEnd(OutsideOf(battle)) {}

void BattleInputLog::Note(Battle& battle, BattleInput input) {
  if (!battle.Inputs || battle.RunningPhase != nullptr) return;
  BattleInputLog& log = *battle.Inputs;
  log.NoteOutside(battle, input);
  log.inputs.push_back(std::move(input));
  log.atLastPhaseEnd = OutsideOf(battle);  // Also for an entry that runs no phase.
  log.isNoted = true;
}

std::vector<BattleInput> BattleInputLog::InputsToEnd(const Battle& battle) const {
  std::vector<BattleInput> all = inputs;
  BattleInput end{.Entry = BattleEntry::End};
  if (NoteOutside(battle, end)) all.push_back(std::move(end));
  return all;
}

bool BattleInputLog::NoteOutside(const Battle& battle, BattleInput& input) const {
  const Outside now = OutsideOf(battle);
  if (now.CBallRemainingTime != atLastPhaseEnd.CBallRemainingTime) input.CBallRemainingTime = now.CBallRemainingTime;
  if (now.PendingContinueNonce != atLastPhaseEnd.PendingContinueNonce)
    input.PendingContinueNonce = now.PendingContinueNonce;
  if (now.PlayerHitpoint != atLastPhaseEnd.PlayerHitpoint) input.PlayerHitpoint = now.PlayerHitpoint;
  return input.CBallRemainingTime || input.PendingContinueNonce || input.PlayerHitpoint;
}

void BattleInputLog::PhaseEnded(const Battle& battle) {
  atLastPhaseEnd = OutsideOf(battle);
  if (!std::exchange(isNoted, false)) ++unnotedPhases;
}

BattleInputLog::Outside BattleInputLog::OutsideOf(const Battle& battle) {
  if (!battle.Status || !battle.PlayerCharacter) return {};
  return {battle.Status->CBallRemainingTime, battle.Status->PendingContinueNonce,
          battle.PlayerCharacter->Hitpoint.Value};
}

}  // namespace Vantle
