// Battles of the sample game, recorded as the game played them, play again to the end that they had, phase by phase:
// a change that alters what a battle does makes one of these fail, at the first phase that it alters.
//
// Each record in replays/ was made by playing the script of its name there with the pilot of a development build, from
// the top of the tree:
//
//   VANTLE_BATTLE_RECORDS=records build/dev/bin/vantle-pilot tests/battle/flow/replays/win.play
//
// and keeping, under the script's name, the record that the battle wrote as it left the screen (here
// records/area-1-1.battle, for the first area). A record made again so is the same file but for the nonce of each
// continue, which comes from the clock and which the replay only carries. A record whose battle is meant to change is
// made again so, and its new end said in the commit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "base/codec/value.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "base/planted_fault.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sample_game.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/battle.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/storage/message_pack_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr const char* Folder = VANTLE_RECORDED_BATTLES;

std::vector<std::pair<std::string, BattleRecord>> Records() {
  std::vector<std::pair<std::string, BattleRecord>> records;
  for (const std::string& name : Files::List(Folder)) {
    if (!name.ends_with(".battle")) continue;
    records.emplace_back(name, BattleRecord::FromText(Files::Read(std::string(Folder) + "/" + name).value()));
  }
  return records;
}

bool AnyCarries(const Battle& battle, const std::function<bool(const InGameCharacterData&)>& holds) {
  if (battle.PlayerCharacter && holds(*battle.PlayerCharacter)) return true;
  for (const auto* characters : {&battle.Enemies, &battle.NonPlayerCharacters}) {
    for (const auto& character : *characters) {
      if (holds(*character)) return true;
    }
  }
  return false;
}

bool Carries(const InGameCharacterData& character, std::initializer_list<StatusAilmentEffectType> types) {
  for (const auto type : types) {
    if (character.HasStatusAilment(type)) return true;
  }
  return false;
}

bool IsSkill(const BattleCommand& input) {
  return std::holds_alternative<PlayerSkill>(input) || std::holds_alternative<EquipmentSkill>(input) ||
         std::holds_alternative<MemberSkill>(input);
}

// The rules that the battle meets as it stands after `input`, which found the player at `hitpointsBefore`.
void NoteWhatItCrosses(const Battle& battle, const BattleCommand& input, int hitpointsBefore,
                       std::set<std::string>& crossed) {
  const InGameStatus& status = *battle.Status;
  const auto& hitpoints = battle.PlayerCharacter->Hitpoint;
  const auto mark = [&](const char* rule, bool met) {
    if (met) crossed.insert(rule);
  };
  // Where the penalty leaves more than the last hit point, or a heal less than the maximum, its number shows.
  mark("the turn penalty",
       std::holds_alternative<TurnEnd>(input) && status.RemainingWaveTurnCount() <= 0 && hitpoints.Value > 1);
  mark("a skill's heal below the maximum",
       IsSkill(input) && hitpoints.Value > hitpointsBefore && hitpoints.Value < hitpoints.Max);
  mark("poison", AnyCarries(battle, [](const auto& one) { return Carries(one, {StatusAilmentEffectType::Poison}); }));
  mark("regeneration", AnyCarries(battle, [](const auto& one) {
         return Carries(one, {StatusAilmentEffectType::RegenerateSmall, StatusAilmentEffectType::RegenerateMiddle,
                              StatusAilmentEffectType::RegenerateBig});
       }));
  mark("a middling regeneration",
       AnyCarries(battle, [](const auto& one) { return Carries(one, {StatusAilmentEffectType::RegenerateMiddle}); }));
  mark("a big regeneration",
       AnyCarries(battle, [](const auto& one) { return Carries(one, {StatusAilmentEffectType::RegenerateBig}); }));
  // A route's cells hold the player's own before its steps.
  const auto* route = std::get_if<WalkRoute>(&input);
  mark("a chain past fifteen", route && route->Cells.size() > 16);
  mark("a buff", AnyCarries(battle, [](const auto& one) { return !one.StatusBuffers.empty(); }));
  mark("a gimmick's turn", std::holds_alternative<GimmickTurn>(input) && !battle.Field->GetAllGimmick().empty());
  mark("an NPC's act", std::holds_alternative<NpcTurn>(input) && !battle.Field->NonPlayerCharacters.empty());
  mark("the C-Ball", status.CBallRemainingTime > 0);
  mark("the emergency wave", status.JoinEmergencyWave);
  mark("a continue", status.ContinueCount > 0);
  mark("a defeat", status.Failed);
}

TEST(RecordedBattles, PlayAgainPhaseByPhaseToTheEndThatTheyHad) {
  AllowLoggedError("Miss!!");
  std::set<std::string_view> entries;
  std::set<std::string> crossed;
  int played = 0;
  for (const auto& [name, record] : Records()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(record.Checks.size(), record.Inputs.size());
    LogInToSampleGame(SampleGame().readyAccount, 1);
    std::string end;
    try {
      end = ReplayBattle(TestSession(), record);
    } catch (const ReplayParted& parted) {
      ADD_FAILURE() << parted.what();
      continue;
    }
    EXPECT_EQ(InputLogOf(TestSession().Battle)->UnnotedPhases(), 0);
    EXPECT_NO_THROW(InputLogOf(TestSession().Battle)->RequireNoChangeOutsidePhases());
    EXPECT_EQ(OutcomeOf(TestSession().Battle), record.Outcome);
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(end)), record.EndState);

    // Again, looking at the battle after each input.
    LogInToSampleGame(SampleGame().readyAccount, 1);
    BattleSetup(TestSession()).Resume(*MessagePackUtil::Unpack<InGameSuspendData>(record.Opening));
    for (const auto& input : record.Inputs) {
      const auto& player = TestSession().Battle.PlayerCharacter;
      const int hitpointsBefore = player ? player->Hitpoint.Value : 0;
      PlayBattleInput(TestSession(), input);
      NoteWhatItCrosses(TestSession().Battle, input, hitpointsBefore, crossed);
      entries.insert(NameOf(input));
    }
    ++played;
  }
  EXPECT_GE(played, 3);
  // Between them the records issue every command, and meet every rule that a player meets. The game asks for a
  // wave's advance only within another phase, which the record holds instead.
  ForEachCommandType([&]<class Command>() {
    if (!std::is_same_v<Command, WaveAdvance>) {
      EXPECT_TRUE(entries.contains(Command::Name)) << Command::Name;
    }
  });
  for (const char* rule :
       {"poison", "regeneration", "a buff", "a gimmick's turn", "an NPC's act", "the C-Ball", "the emergency wave",
        "a continue", "a defeat", "the turn penalty", "a skill's heal below the maximum", "a middling regeneration",
        "a big regeneration", "a chain past fifteen"}) {
    EXPECT_TRUE(crossed.contains(rule)) << rule;
  }
}

// The whole state after each of the first `count` inputs of the record, replayed from `opening`.
std::vector<std::string> StatesAfterInputs(const std::string& opening, const BattleRecord& record, size_t count) {
  LogInToSampleGame(SampleGame().readyAccount, 1);
  BattleSetup(TestSession()).Resume(*MessagePackUtil::Unpack<InGameSuspendData>(opening));
  std::vector<std::string> states;
  for (size_t index = 0; index < std::min(count, record.Inputs.size()); ++index) {
    PlayBattleInput(TestSession(), record.Inputs[index]);
    states.push_back(EndStateOf(TestSession().Battle));
  }
  return states;
}

// With every enemy one point stronger, a record fails where an enemy's blow first lands otherwise, and says so: the
// input and where the battle stood, and what differs in words. The two battles are played again as far as that input,
// to see that each state before it is the same and the one after it is not.
TEST(RecordedBattles, NameTheFirstPhaseThatDiffers) {
  AllowLoggedError("Miss!!");
  int parted = 0;
  for (const auto& [name, record] : Records()) {
    SCOPED_TRACE(name);
    auto opening = MessagePackUtil::Unpack<InGameSuspendData>(record.Opening);
    for (const auto& enemy : opening->InGameEnemyCharacterList) ++enemy->AttackPower.Value;
    for (const auto& enemy : opening->PuzzleField->Enemies) ++enemy->AttackPower.Value;
    BattleRecord stronger = record;
    stronger.Opening = MessagePackUtil::Pack(*opening);

    LogInToSampleGame(SampleGame().readyAccount, 1);
    int named = 0;
    try {
      ReplayBattle(TestSession(), stronger);
      ADD_FAILURE() << "the stronger enemies' replay went to its end";
      continue;
    } catch (const ReplayParted& error) {
      named = error.Input();
      const std::string what = error.what();
      EXPECT_NE(what.find(Format("input {0} of", named + 1)), std::string::npos) << what;
      EXPECT_NE(what.find(std::string(NameOf(record.Inputs.at(named)))), std::string::npos) << what;
      EXPECT_NE(what.find("wave "), std::string::npos) << what;
      EXPECT_NE(what.find(" recorded, "), std::string::npos) << what;
      EXPECT_NE(what.find("all#"), std::string::npos) << what;
      ++parted;
    }

    const size_t first = static_cast<size_t>(named);
    const auto before = StatesAfterInputs(record.Opening, record, first + 1);
    const auto after = StatesAfterInputs(stronger.Opening, record, first + 1);
    ASSERT_EQ(after.size(), first + 1);
    for (size_t index = 0; index < first; ++index) EXPECT_EQ(before[index], after[index]) << "after input " << index;
    EXPECT_NE(before[first], after[first]) << "the named input left both battles alike";
  }
  EXPECT_GT(parted, 0);
}

TEST(RecordedBattles, TellTheDifferenceOfTwoChecksInWords) {
  EXPECT_EQ(DifferenceOf("hp=40 enemies=0,12 all#=ab", "hp=40 enemies=0,13 all#=cd"),
            "enemies: 0,12 recorded, 0,13 replayed; all#: ab recorded, cd replayed");
  EXPECT_EQ(DifferenceOf("hp=40 all#=ab", "hp=40 all#=ab"), "");
  EXPECT_EQ(DifferenceOf("hp=40", "hp=40 npcs=3"), "npcs: nothing recorded, 3 replayed");
}

// Each input is noted once, with the battle's check after its phase; a phase that runs with no input before it counts
// against the record, and an input whose phase throws is taken back with the phase.
TEST(RecordedBattles, NoteEveryPhaseThatAnInputRuns) {
  StartRandomBattle(5);
  BattleSession& session = TestSession();
  Battle& battle = session.Battle;
  const BattleInputLog* log = InputLogOf(battle);
  ASSERT_TRUE(log);
  const size_t inputs = log->Inputs().size();

  session.CBallTimeToBring = 3.5f;
  TurnStartActService(session).Act();
  ASSERT_EQ(log->Inputs().size(), inputs + 1);
  EXPECT_EQ(CBallTimeOf(log->Inputs().back()), 3.5f);
  EXPECT_EQ(battle.Status->CBallRemainingTime, 3.5f);
  EXPECT_FALSE(session.CBallTimeToBring) << "brought once";
  EXPECT_EQ(log->Checks().size(), log->Inputs().size());
  EXPECT_EQ(log->Checks().back(), CheckOf(battle));

  // A phase that throws takes back what it did, the time that its command brought included; the time goes with the
  // next input instead, for a replay that never saw this one.
  session.CBallTimeToBring = 2.0f;
  PlantedFaults::Plant(FaultKind::Battle);
  EXPECT_THROW(EnemyActService(session).Act(), PlantedFault);
  EXPECT_EQ(battle.Status->CBallRemainingTime, 3.5f);
  EXPECT_EQ(session.CBallTimeToBring, 2.0f);
  EXPECT_EQ(log->Inputs().size(), inputs + 1);
  EXPECT_EQ(log->Checks().size(), inputs + 1);
  EXPECT_EQ(log->UnnotedPhases(), 0);

  BattlePhase::Run(battle, [&] { battle.PlayerCharacter->Hitpoint.Value -= 1; });
  EXPECT_EQ(log->UnnotedPhases(), 1);
}

// Every command of every record reads back from its line as the same command, and writes the same line again.
TEST(RecordedBattles, HoldCommandsThatReadBackAsWritten) {
  int commands = 0;
  for (const auto& [name, record] : Records()) {
    for (const BattleCommand& input : record.Inputs) {
      SCOPED_TRACE(name + ": " + ToText(input));
      const BattleCommand again = CommandFromText(ToText(input));
      EXPECT_TRUE(again == input);
      EXPECT_EQ(ToText(again), ToText(input));
      ++commands;
    }
  }
  EXPECT_GT(commands, 1000);
}

// A record whose opening is a checkpoint but no whole battle (damaged, or written by a build whose checkpoint has
// changed) is refused as the file's fault, as a checkpoint on the device would be.
TEST(RecordedBattles, RefuseAnOpeningThatHoldsNoWholeBattle) {
  LogInToSampleGame(SampleGame().readyAccount, 1);
  InGameSuspendData partial;
  partial.Initialize();
  const BattleRecord record = BattleRecord::FromText(BattleRecord{.Opening = MessagePackUtil::Pack(partial)}.ToText());
  EXPECT_THROW(ReplayBattle(TestSession(), record), DecodeError);
}

}  // namespace
}  // namespace Vantle
