// Battles of the sample game, recorded as the game played them, play again to the end that they had: a change that
// alters what a battle does makes one of these fail.
//
// Each record in replays/ was made by playing the script of its name there with the pilot of a development build:
//
//   VANTLE_BATTLE_RECORDS=records build/dev/bin/vantle-pilot tests/battle/flow/replays/win.play
//
// and keeping the record that the battle wrote as it left the screen. A record whose battle is meant to change is
// made again so, and its new end said in the commit.
#include <gtest/gtest.h>

#include <set>

#include "base/codec/value.h"
#include "base/crypto.h"
#include "base/files.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/replay/battle_record.h"
#include "battle/flow/support/sample_game.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/battle.h"
#include "core/storage/message_pack_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr const char* Folder = VANTLE_RECORDED_BATTLES;

TEST(RecordedBattles, PlayAgainToTheEndThatTheyHad) {
  AllowLoggedError("Miss!!");
  std::set<BattleEntry> entries;
  int played = 0;
  for (const std::string& name : Files::List(Folder)) {
    if (!name.ends_with(".battle")) continue;
    SCOPED_TRACE(name);
    const BattleRecord record = BattleRecord::FromText(Files::Read(std::string(Folder) + "/" + name).value());
    LogInToSampleGame(SampleGame().readyAccount, 1);
    const std::string end = ReplayBattle(TestSession(), record);
    EXPECT_EQ(TestSession().Battle.Inputs->UnnotedPhases(), 0);
    EXPECT_EQ(OutcomeOf(TestSession().Battle), record.Outcome);
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(end)), record.EndState);
    for (const auto& input : record.Inputs) entries.insert(input.Entry);
    ++played;
  }
  EXPECT_GE(played, 3);
  // Between them the records call every entry point that a player's choice reaches.
  for (const BattleEntry entry : {BattleEntry::Route, BattleEntry::PlayerSkill, BattleEntry::MemberSkill,
                                  BattleEntry::EmergencyAnswer, BattleEntry::Continue}) {
    EXPECT_TRUE(entries.contains(entry)) << static_cast<int>(entry);
  }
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
