// A battle's copy is a battle of its own: it reads the same, shares nothing that a battle changes, and keeps the links
// between its parts.
#include <gtest/gtest.h>

#include <set>

#include "base/codec/json.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/random_battle.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/battle.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// Two battles are compared through the JSON of their checkpoint data, as one string; the tests
// compare the route and its targets separately.
std::string StateOf(const Battle& battle) {
  InGameSuspendData state;
  state.SetData(battle);
  return ToJson(state);
}

// Every object of the battle that a phase may change.
std::set<const void*> ChangingParts(const Battle& battle) {
  // Bare addresses let objects of unrelated types share one set. A new kind of part that phases
  // change has to be added here, or a copy that shares it goes unnoticed.
  std::set<const void*> parts{battle.Status.get(), battle.Statistics.get(), battle.Field.get(), battle.Board.get(),
                              battle.Team.get()};
  CharacterList characters = battle.Enemies;
  characters.insert(characters.end(), battle.NonPlayerCharacters.begin(), battle.NonPlayerCharacters.end());
  characters.push_back(battle.PlayerCharacter);
  for (const auto& character : characters) {
    parts.insert(character.get());
    for (const auto& buffer : character->StatusBuffers) parts.insert(buffer.get());
    for (const auto& ailment : character->StatusAilments) parts.insert(ailment.get());
  }
  for (const auto& member : battle.Team->GetAll()) parts.insert(member.get());
  for (const auto& block : battle.Board->Blocks) parts.insert(block.get());
  for (const auto& gimmick : battle.Field->GetAllGimmick()) parts.insert(gimmick.get());
  for (const auto& item : battle.Field->Items) parts.insert(item.get());
  for (const auto& barricade : battle.Field->Barricades) parts.insert(barricade.get());
  return parts;
}

// Entries are pointers, so this finds the very same object and not merely an equal one.
template <class List>
bool Holds(const List& list, const typename List::value_type& entry) {
  return std::ranges::find(list, entry) != list.end();
}

class BattleClone : public testing::Test {
 protected:
  void SetUp() override {
    AllowLoggedError("Miss!!");
    // Some way into a battle with an NPC, a route drawn and its targets recorded.
    StartRandomBattle(4);
    // The wave is played before the route is drawn, so that the route is still selected when a
    // test takes its copy.
    AutoPlayWave();
    DrawPlannedRoute(false);
  }

  // A reference, so that a test can also replace the session's battle by assigning to it.
  static Battle& Running() { return TestSession().Battle; }
};

TEST_F(BattleClone, ReadsTheSameAndSharesNothingThatChanges) {
  const Battle copy = Running().Clone();
  EXPECT_EQ(StateOf(copy), StateOf(Running()));
  EXPECT_EQ(copy.Board->SelectedBlocks.size(), Running().Board->SelectedBlocks.size());
  EXPECT_EQ(copy.TargetsByBlock.size(), Running().TargetsByBlock.size());

  const std::set<const void*> originals = ChangingParts(Running());
  // A part that is null in both battles would count as shared too.
  for (const void* part : ChangingParts(copy)) EXPECT_FALSE(originals.contains(part));

  // ChangingParts leaves these out, so the copy may share them; they only have to compare equal.
  EXPECT_EQ(copy.Waves, Running().Waves);
  EXPECT_EQ(copy.StageEffects, Running().StageEffects);
  EXPECT_EQ(copy.Status->CurrentWave, Running().Status->CurrentWave);
  EXPECT_EQ(copy.Status->MissionArea, Running().Status->MissionArea);
}

// The same character or block is reachable by several paths. Were each list cloned on its own, one
// enemy would become two objects, and damage done through one path would not be seen through the
// other.
TEST_F(BattleClone, KeepsTheLinksBetweenItsParts) {
  const Battle copy = Running().Clone();
  const PuzzleField& field = *copy.Field;
  EXPECT_EQ(field.PlayerCharacter, copy.PlayerCharacter);
  for (const auto& enemy : field.Enemies) EXPECT_TRUE(Holds(copy.Enemies, enemy));
  for (const auto& npc : field.NonPlayerCharacters) EXPECT_TRUE(Holds(copy.NonPlayerCharacters, npc));
  // With three enemies and one NPC the field must list five characters, the player being the
  // fifth.
  ASSERT_EQ(field.Characters.size(), 1 + field.Enemies.size() + field.NonPlayerCharacters.size());
  for (const auto& character : field.Characters) {
    EXPECT_TRUE(character == copy.PlayerCharacter || Holds(field.Enemies, character) ||
                Holds(field.NonPlayerCharacters, character));
  }
  for (const auto cell : AllBoardCells()) {
    // A cell may have no block, which is no broken link.
    const BlockPtr block = copy.Board->GetBlock(cell);
    EXPECT_TRUE(!block || Holds(copy.Board->Blocks, block));
  }
  // With no route selected the loops below would pass without checking anything.
  ASSERT_FALSE(copy.Board->SelectedBlocks.empty());
  for (const auto& block : copy.Board->SelectedBlocks) EXPECT_TRUE(Holds(copy.Board->Blocks, block));
  CharacterList everyone = copy.Enemies;
  everyone.insert(everyone.end(), copy.NonPlayerCharacters.begin(), copy.NonPlayerCharacters.end());
  for (const auto& block : copy.Board->SelectedBlocks) {
    // The copy's own blocks have to work as keys here, and the targets found have to be the copy's
    // characters.
    ASSERT_TRUE(copy.TargetsByBlock.contains(block));
    for (const auto& target : copy.TargetsByBlock.at(block)) EXPECT_TRUE(Holds(everyone, target));
  }
  for (const auto& member : copy.Team->Members) EXPECT_EQ(copy.Team->GetMember(member->UserCharacterId), member);
}

TEST_F(BattleClone, PlaysOnWithoutTouchingTheOriginal) {
  const Battle kept = Running().Clone();
  const std::string before = StateOf(kept);
  // The battle played is a clone of the one kept, so anything the two still share would show as a
  // change in the kept one.
  Running() = kept.Clone();
  AutoPlayBattle();
  // Had the play changed nothing, the comparison below would prove nothing.
  EXPECT_NE(StateOf(Running()), before);
  EXPECT_EQ(StateOf(kept), before);
}

}  // namespace
}  // namespace Vantle
