/*
 * Checks how a battle is built from a server reply or from a checkpoint, and when a checkpoint is
 * written. A Sortie collects waves and pieces, and its Start hands them to the setup; the tests
 * then compare the payload with the repositories of the session. Checkpoints go through local
 * storage, so what is read back has been serialized. Master rows and the process's random
 * generator are shared state, which the tests seed or reset where it matters.
 */
#include "battle/flow/start/battle_setup.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/codec/json.h"
#include "base/files.h"
#include "base/static_store.h"
#include "base/text.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/information/in_game_menu_information.h"
#include "battle/flow/information/navigation_messages.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/stage_effect_catalogue.h"
#include "battle/rules/status/in_game_configuration.h"
#include "core/random/math_util.h"
#include "core/random/random_generator.h"
#include "core/storage/local_storage.h"
#include "data/master_repositories.h"
#include "domain/mission/mission_area_information.h"
#include "domain/mission/mission_information.h"
#include "domain/player/player.h"
#include "net/errors/error_ui.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

TEST(BattleSetup, NumbersTheEnemiesOfAllWavesAndStartsInTheFirst) {
  Sortie sortie;
  sortie.Wave({1, 1}).Enemy(Sortie::Brawler, {2, 2}).Enemy(Sortie::Brawler, {3, 3});
  sortie.Wave({0, 5}).Enemy(Sortie::Giant, {5, 5});
  sortie.Wave({1, 1}, WaveType::Emergency).Enemy(Sortie::Pusher, {4, 4}).Gimmick(50, {6, 6});
  // The effect is reached in two steps, from gimmick 50 by its group 70 to effect 7, and must be
  // registered at the start although the gimmick belongs to the last wave.
  MasterGimmickRepository().Add(
      MasterGimmickDto{.id = 50, .settingId = 2, .widthSizeValue = 1, .heightSizeValue = 1, .effectGroupId = 70});
  MasterSkillEffectRepository().Add(MasterSkillEffectDto{.id = 7, .effectGroupId = 70});
  // The giant's wave is second in the reply but first in order, so the battle must go by the order
  // number and not by the position in the list.
  std::swap(sortie.Reply.inGameAreaWaveDtoList[0].orderNumber, sortie.Reply.inGameAreaWaveDtoList[1].orderNumber);
  // Breaks the link of one brawler, which is logged and left out without stopping the battle.
  sortie.Reply.inGameAreaWaveEnemyDtoList[0].areaWaveEnemyId = 77;
  MasterSkillEffectRepository().Add(MasterSkillEffectDto{.id = 5, .effectGroupId = Sortie::Poisoner});
  MasterSkillEffectRepository().Add(MasterSkillEffectDto{.id = 6, .effectGroupId = Sortie::Stunner});
  ExpectLoggedError("areaWaveEnemyId=1");

  const auto payload = sortie.Start();

  // The last regular wave is 2, while the total of 3 includes the emergency wave.
  EXPECT_EQ((std::vector{payload->WaveNumber, payload->LastWaveNumber,
                         CurrentBattle(TestSession().Battle).Status->TotalWaveNumber}),
            (std::vector{1, 2, 3}));
  // The giant's wave names {0, 5}, and the board has no column 0; the player stands at (4, 8)
  // instead.
  EXPECT_EQ(payload->PlayerCharacter->Position, PuzzleBoardPoint(4, 8));
  EXPECT_TRUE(payload->NonPlayerCharacters.empty());
  ASSERT_EQ(payload->Enemies.size(), 1);
  // Numbers follow the reply over all waves and pass over the brawler that was left out: the other
  // brawler is 1, the giant 2 and the pusher 3. Neither the order of the waves nor the one being
  // played changes them.
  EXPECT_EQ(payload->Enemies[0]->Id, 2);
  EXPECT_EQ(payload->Enemies[0]->AttackRange.Type, AttackRangeType::Cross1_2x2);
  EXPECT_EQ(InGameEnemyCharacterRepository(TestSession().Battle).Find(3)->CharacterId, Sortie::Pusher);
  EXPECT_TRUE(InGameSkillStageEffectRepository(TestSession().Battle).Exist(5));  // The giant's emergency skill.
  EXPECT_FALSE(InGameSkillStageEffectRepository(TestSession().Battle).Exist(6));
  EXPECT_TRUE(InGameSkillStageEffectRepository(TestSession().Battle).Exist(7));  // A gimmick of the last wave.
}

TEST(BattleSetup, ThePlayerCarriesThePartysHitPointsAndDefence) {
  Sortie sortie;
  auto passive = Share(EquipmentPassiveSkillInformation{.EffectType = PassiveSkillEffectType::DefenceUpAttribute,
                                                        .skillEffectValue = {{1, 2.0f}, {2, 0.5f}}});
  auto equipment =
      Share(EquipmentInformation{.UserEquipmentId = 8, .Attribute = Attribute::Heart, .PassiveSkill = passive});
  equipment->Hitpoint = 200;
  equipment->AttackPower = 30;
  EquipmentInformationRepository().Set(equipment);
  sortie.Team->UserEquipmentId = 8;

  const auto payload = sortie.Wave({4, 8}).Start();

  const InGameCharacterData& player = *payload->PlayerCharacter;
  EXPECT_EQ(player.Attribute, Attribute::Heart);
  // 3600 in all. Without the equipment's 200 it is the 3400 that the checkpoint tests count from.
  EXPECT_EQ(player.Hitpoint.Max, 1000 + 4 * 500 + 400 + 200);
  EXPECT_EQ(player.AttackPower.Value, 230);
  // The factor 1.5, from the passive's 0.5, takes a defence of 20 to 30 in the member and to 45 in
  // the sum below, which so comes to 15 + 60 + 90 = 165.
  EXPECT_EQ(payload->Members.back()->Defence, 30);
  EXPECT_EQ(player.Defence.Value, 15 + 3 * 20 + 2 * 45);  // The two hearts are raised a second time.
  EXPECT_TRUE(CurrentBattle(TestSession().Battle).Team->IsEnableCooperationAttack());
}

TEST(BattleSetup, NeedsNeitherSkillsNorSupportButAFirstWave) {
  Sortie sortie;
  // No wave has been added yet, so there is nothing to start in.
  EXPECT_THROW(sortie.Start(), InvariantError);

  sortie.Team->UserActiveSkillId = 0;
  sortie.Support = nullptr;
  const auto payload = sortie.Wave({4, 8}).Start();
  // Without an active skill the gauge has no length.
  EXPECT_EQ(payload->PlayerCharacter->ActiveSkillPower.Max, 0);
  EXPECT_EQ(payload->Members.size(), 4);
  // The support player's seat stays empty and the four others keep their places.
  EXPECT_EQ(CurrentBattle(TestSession().Battle).Team->GetMember(0), nullptr);
}

TEST(BattleSetup, RefusesAPieceOffTheBoardInAnyWave) {
  // Each entry spoils a battle that is valid so far. The first adds to the opening wave and the
  // others to a second one, so a bad later wave must be refused at the start and not when the
  // player reaches it.
  const std::function<void(Sortie&)> offTheBoard[] = {
      [](Sortie& sortie) {
        sortie.Enemy(Sortie::Giant, {7, 1});
      },  // Its left column alone is on the board.
      [](Sortie& sortie) {
        sortie.Wave({4, 8}).Gimmick(Sortie::Turret, {8, 1});
      },
      [](Sortie& sortie) {
        sortie.Wave({4, 8}).Barricade(Sortie::Boulder, {1, 9});
      },
      [](Sortie& sortie) {
        sortie.Wave({4, 8}).Item(Sortie::Potion, {0, 3});
      },
      [](Sortie& sortie) {
        sortie.Wave({3, 10});
      },
  };
  for (const auto& spoil : offTheBoard) {
    // The master rows and selections of the previous case would otherwise meet those that the new
    // sortie brings.
    ResetStaticStores();
    Sortie sortie;
    sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
    spoil(sortie);
    EXPECT_THROW(sortie.Start(), InvariantError);
  }
}

// A refused resume also leaves what stays process-wide as it was: the configuration and the selections.
TEST(Checkpoint, IsRefusedWithAPieceOffTheBoard) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();
  auto checkpoint = InGameSuspendData::Load();
  // Row 10 lies below the board. The checkpoint still loads; the resume is what has to refuse it.
  checkpoint->InGameEnemyCharacterList.at(0)->Position = {1, 10};
  // Values that differ from the current ones, so a resume that took them over before checking the
  // pieces would be caught below.
  checkpoint->InGameConfiguration = std::make_shared<InGameConfiguration>();
  checkpoint->InGameConfiguration->SetSkipStory(true);
  checkpoint->SelectedMission = std::make_shared<MissionInformation>();
  LocalStorage::SaveToFile(*checkpoint);
  // The objects themselves are kept for comparison, as an equal copy put in their place would be a
  // change too.
  const auto configuration = InGameConfigurationRepository().Configuration();
  const auto mission = SelectMissionInformationRepository::SelectedMission();
  const auto area = MissionAreaInformationRepository::SelectedArea();

  EXPECT_THROW(BattleSetup(TestSession()).Resume(*InGameSuspendData::Load()), InvariantError);
  EXPECT_EQ(InGameConfigurationRepository().Configuration(), configuration);
  EXPECT_FALSE(configuration->IsSkipStory);
  EXPECT_EQ(SelectMissionInformationRepository::SelectedMission(), mission);
  EXPECT_EQ(MissionAreaInformationRepository::SelectedArea(), area);
}

TEST(Checkpoint, BringsBackTheWaveWithItsObjectsLinkedAgain) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Npc({7, 7});
  sortie.Wave({2, 5})
      .Enemy(Sortie::Giant, {5, 1})
      .Gimmick(Sortie::Turret, {1, 1})
      .Barricade(Sortie::Rock, {3, 3})
      .Item(Sortie::Potion, {4, 4});
  // The damage is done in the first wave and has to be carried into the second, then through the
  // checkpoint.
  sortie.Start()->PlayerCharacter->Hitpoint.Subtract(123);
  ClearWave();
  // Built straight from the running battle, to be compared with the same picture after the resume.
  InGameSuspendData written;
  written.SetData(TestSession().Battle);
  const std::string before = ToJson(written);
  TestSession() = {};  // The battle ends with its session.
  EXPECT_THROW(CurrentBattle(TestSession().Battle), InvariantError);

  const auto payload = BattleSetup(TestSession()).Resume(*InGameSuspendData::Load());

  InGameSuspendData resumed;
  resumed.SetData(TestSession().Battle);
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole checkpoints.
  EXPECT_TRUE(ToJson(resumed) == before);
  EXPECT_TRUE(payload->Resume);
  EXPECT_EQ(payload->CurrentTurnNum, 2);
  EXPECT_EQ(payload->MissionArea, sortie.Area);
  const CurrentBattle battle(TestSession().Battle);
  EXPECT_EQ(battle.Player->Hitpoint.Value, 3400 - 123);
  // The field has to hold the very characters that the repositories hand out. Separate copies
  // would drift apart at the first hit.
  EXPECT_EQ(battle.Field->Characters,
            (CharacterList{battle.Player, InGameEnemyCharacterRepository(TestSession().Battle).Find(2),
                           InGameNonPlayerCharacterRepository(TestSession().Battle).Find(1)}));
  EXPECT_EQ(battle.Board->GetBlock(1, 1), payload->Blocks[0]);
}

// The battle's generator goes into the checkpoint whole, its highest bit included, and a resume takes it up again; one
// written without it, as before, resumes with the process's generator.
TEST(Checkpoint, KeepsTheBattlesGeneratorAndResumesOneWrittenWithoutItFromTheProcesss) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();
  // More significant bits than a double holds, and too large for a signed 64-bit number, so a
  // detour through either would change it.
  constexpr std::uint64_t bits = 0xfedcba9876543210;
  TestSession().Battle.Random.SetState(bits);
  SuspendDataSaveService(TestSession()).Save();
  const auto written = InGameSuspendData::Load();
  ASSERT_NE(written, nullptr);
  ASSERT_TRUE(written->RandomState.has_value());
  // Puts the process's generator elsewhere, so the bits found after the resume can only come from
  // the checkpoint.
  MathUtil::Seed(77);
  BattleSetup(TestSession()).Resume(*written);
  EXPECT_EQ(TestSession().Battle.Random.State(), bits);

  written->RandomState.reset();
  LocalStorage::SaveToFile(*written);
  const auto older = InGameSuspendData::Load();
  ASSERT_NE(older, nullptr);
  EXPECT_FALSE(older->RandomState.has_value());
  // Copied before the resume, which may move the process's generator on.
  const RandomGenerator process = MathUtil::ProcessGenerator();
  BattleSetup(TestSession()).Resume(*older);
  EXPECT_NE(TestSession().Battle.Random.State(), bits);
  EXPECT_TRUE(TestSession().Battle.Random == process);
}

// A failed mission stops the C-Ball's timer and writes a checkpoint at once, before any input has brought the battle
// the stopped time.
TEST(Checkpoint, HoldsTheCBallTimeThatTheNextInputWouldBring) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();
  Battle& battle = TestSession().Battle;
  battle.Status->SetCBallRemainingTime(4.5f);
  // A time that waits in the session, not yet given to the battle. The checkpoint must prefer it
  // to the battle's own 4.5.
  TestSession().CBallTimeToBring = 0.0f;
  SuspendDataSaveService(TestSession()).Save();
  const auto written = InGameSuspendData::Load();
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->InGameStatus->CBallRemainingTime, 0.0f);
  EXPECT_EQ(battle.Status->CBallRemainingTime, 4.5f);  // Only an input gives the battle the time.

  // With nothing waiting, the battle's own time is written again.
  TestSession().CBallTimeToBring.reset();
  SuspendDataSaveService(TestSession()).Save();
  EXPECT_EQ(InGameSuspendData::Load()->InGameStatus->CBallRemainingTime, 4.5f);
}

// The checkpoint written inside the phase in which the player fell holds the C-Ball time that the phase ran with. No
// timer counts it after a resume, so a resumed battle must not stay in C-Ball time, with every turn the player's.
TEST(Checkpoint, ResumesOutsideCBallTimeWhateverTimeItHolds) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Start();
  TestSession().Battle.Status->SetCBallRemainingTime(3.25f);
  SuspendDataSaveService(TestSession()).Save();
  const auto written = InGameSuspendData::Load();
  ASSERT_NE(written, nullptr);
  // Makes sure that the time did reach the checkpoint, so the 0 below is the work of the resume.
  ASSERT_EQ(written->InGameStatus->CBallRemainingTime, 3.25f);

  BattleSetup(TestSession()).Resume(*written);
  EXPECT_EQ(TestSession().Battle.Status->CBallRemainingTime, 0.0f);
  EXPECT_EQ(CBallTimeNow(TestSession()), 0.0f);
}

// A battle starts where the process's sequence stands and the process goes on past it, so that neither the next
// battle nor the pages after it draw again what the battle drew.
TEST(BattleSetup, LeavesTheProcesssDrawsToThoseNoBattleTakes) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
  MathUtil::Seed(5);
  sortie.Start();
  // Copies, so that drawing from them below moves neither battle's own generator.
  RandomGenerator first = TestSession().Battle.Random;

  sortie.Start();
  RandomGenerator second = TestSession().Battle.Random;
  // Eight draws from a fixed seed: the three series are the same on each run, so the comparison
  // does not hang on luck.
  std::vector<int> firstDraws, secondDraws, pageDraws;
  for (int i = 0; i < 8; ++i) {
    firstDraws.push_back(first.Next(1000));
    secondDraws.push_back(second.Next(1000));
    pageDraws.push_back(MathUtil::Random(0, 1000));
  }
  EXPECT_NE(secondDraws, firstDraws);
  EXPECT_NE(pageDraws, firstDraws);
  EXPECT_NE(pageDraws, secondDraws);
}

TEST(Checkpoint, IsNotWrittenInTheFirstBattleAndNotReadWithoutABattleInIt) {
  Sortie sortie;
  PlayerRepository::LoggedInPlayer().RegistrationEndFlag = false;
  sortie.Wave({4, 8}).Start();
  EXPECT_EQ(InGameSuspendData::Load(), nullptr);
  EXPECT_FALSE(InGameSuspendData::Exists());

  // The file is there this time, but it holds no battle and must read as none.
  LocalStorage::SaveToFile(InGameSuspendData());
  EXPECT_EQ(InGameSuspendData::Load(), nullptr);
}

// A device that refuses the checkpoint is told to the player, who may write it again, as it was, while the battle runs;
// not once its stores are gone, nor once it has left the screen for the result with its stores still full. The battle
// keeps it all the same, to go back to after a failure.
TEST(Checkpoint, ThatTheDeviceRefusesIsOfferedAgainAsItWasWhileItsBattleRuns) {
  // Keeps the handler for yes instead of answering, so the test decides when the player agrees and
  // what happens to the battle before that.
  struct Asking : ErrorUi {
    void OpenConfirmPopup(const std::string& message, Handler<> onYes, Handler<> /*onNo*/) override {
      Message = message;
      Yes = std::move(onYes);
    }
    std::string Message;
    Handler<> Yes;
  };
  enum class Battle { Running, Cleared, Left };
  for (const Battle battle : {Battle::Running, Battle::Cleared, Battle::Left}) {
    SCOPED_TRACE(static_cast<int>(battle));
    ResetStaticStores();
    // Stored data is not part of the static stores and has to be removed separately.
    InGameSuspendData::Delete();
    const auto ui = std::make_shared<Asking>();
    ErrorUi::Install(ui);
    AllowLoggedError("The battle checkpoint was not written");
    Sortie sortie;
    sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
    // Held by pointer, so that dropping it plays the end of the battle while the question is still
    // open.
    auto session = std::make_shared<BattleSession>();
    Files::SetWriteFault(ENOSPC);
    const auto payload = sortie.Start(*session);
    EXPECT_TRUE(Contains(ui->Message, "空き容量")) << ui->Message;
    ASSERT_TRUE(ui->Yes);
    // Done after the refused write. Both the kept copy and the one written later must show 3400
    // and not 3300, the state that was to be saved.
    payload->PlayerCharacter->Hitpoint.Subtract(100);
    if (battle == Battle::Cleared) session = nullptr;  // Ending a battle drops its session.
    if (battle == Battle::Left) InGameSuspendData::EndRunningBattle(*session);
    // What a failure inside the battle goes back to, although the device refused it.
    const auto kept = session ? InGameSuspendData::OfRunningBattle(*session) : nullptr;
    // The copy to go back to lasts as long as the battle runs and is gone in the other two rounds.
    ASSERT_EQ(kept != nullptr, battle == Battle::Running);
    if (kept) {
      EXPECT_EQ(kept->PuzzleField->PlayerCharacter->Hitpoint.Value, 3400);
    }

    Files::SetWriteFault(0);
    // Takes the handler out before calling it, so a handler found afterwards would mean that the
    // question was asked again.
    std::exchange(ui->Yes, {})();
    EXPECT_FALSE(ui->Yes);
    const auto written = InGameSuspendData::Load();
    // Agreeing too late writes nothing: a checkpoint of a finished battle would offer it for
    // resuming.
    ASSERT_EQ(written != nullptr, battle == Battle::Running);
    if (written) {
      EXPECT_EQ(written->PuzzleField->PlayerCharacter->Hitpoint.Value, 3400);
    }
  }

  // A write that fails on a read that it needs, of the checkpoint that it replaces, is told as the read that it was.
  ResetStaticStores();
  const auto ui = std::make_shared<Asking>();
  ErrorUi::Install(ui);
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
  const auto session = std::make_shared<BattleSession>();
  sortie.Start(*session);
  // There must be a checkpoint to replace, since reading it is the step that fails next.
  ASSERT_TRUE(InGameSuspendData::Exists());
  Files::SetReadFault(EIO);
  SuspendDataSaveService(*session).Save();
  // Lifted at once, as the fault would hit later reads too.
  Files::SetReadFault(0);
  EXPECT_TRUE(Contains(ui->Message, "読み込めない")) << ui->Message;
  // The installed interface would otherwise outlive the test that made it.
  ErrorUi::Install(nullptr);
}

TEST(MenuInformation, CountsTheDropsOfDefeatedEnemiesByRarity) {
  Sortie sortie;
  sortie.Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1}).Wave({4, 8}).Enemy(Sortie::Brawler, {1, 1});
  // Item ids are 100 plus the rarity, from 100 to 105, so a drop's id shows its rarity.
  for (int rarity = 0; rarity <= 5; ++rarity) {
    MasterItemDto item;
    item.id = 100 + rarity;
    item.dropRarityId = rarity;
    MasterItemRepository().Add(item);
  }
  constexpr int money = 2, character = 8, material = 10;
  // The last row belongs to the enemy of the second wave, which is not defeated, and item 999 has
  // no master row; neither may count.
  sortie.Reply.inGameAreaWaveEnemyItemDtoList = {
      {1, 0, 102, material, 9}, {1, 0, 104, character, 1}, {1, 0, 0, money, 100},    {1, 0, 104, material, 1},
      {1, 0, 100, material, 1}, {1, 0, 105, character, 1}, {1, 0, 999, material, 1}, {2, 0, 101, material, 1}};
  sortie.Start();
  ClearWave();

  InGameMenuInformation menu;
  menu.Create(TestSession().Battle);
  // Created twice on purpose: the counts must be set anew and not added to the earlier ones.
  menu.Create(TestSession().Battle);
  // The slot is the rarity less one. Item 102 fills the second of three slots, as one drop despite
  // its amount of 9; rarities 0 and 4 have none.
  EXPECT_EQ(menu.AcquiredItemsInformation.Item, (std::array{0, 1, 0}));
  // Character 104 takes the last of four slots, and 105, one rarity higher, falls outside.
  EXPECT_EQ(menu.AcquiredItemsInformation.Character, (std::array{0, 0, 0, 1}));
  EXPECT_EQ(menu.GetMoneyAmount(), 150);
}

TEST(NavigationMessages, AreThoseOfTheTeamWhoseRowsAreComplete) {
  Sortie sortie;
  MasterNavigationRepository().Add(MasterNavigationDto{.id = 1, .timingId = 4, .priority = 7});
  for (const int character : {5, 6}) {
    MasterMessageRepository().Add(MasterMessageDto{.id = character, .characterId = character, .comment = "Well done"});
    // This row points to message 999, which does not exist, so it is passed over; the next one
    // names a real message.
    MasterNavigationInformationRepository().Add(MasterNavigationInformationDto{1, 1, "", character, 999});
    MasterNavigationInformationRepository().Add(MasterNavigationInformationDto{2, 1, "", character, character});
  }
  sortie.Wave({4, 8}).Start();

  const auto messages = InGameNavigationMessageRepository(TestSession()).FindByTiming(NavigationTimingType::WaveClear);
  ASSERT_EQ(messages.size(), 1);
  // Character 6 has the same rows but is not in the team, so one message remains of the four rows.
  EXPECT_EQ(messages[0]->CharacterId, 5);
  EXPECT_EQ(messages[0]->Priority, 7);
}

}  // namespace
}  // namespace Vantle
