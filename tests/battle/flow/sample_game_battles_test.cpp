// Plays the areas of the built sample game with the real rules.
#include <gtest/gtest.h>

#include "battle/flow/start/battle_setup.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/sample_game.h"
#include "battle/flow/support/sortie.h"
#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// Fight ties the fixture together: it logs an account in, rebuilds the server's reply from a
// served area, sets the battle up in the shared test session and lets the auto player finish it.
class SampleGameBattles : public testing::Test {
 protected:
  void SetUp() override { AllowLoggedError("Miss!!"); }

  // A team at the height of its powers, of the members from `first` on, in one occupation with one piece.
  LoginResponseDto Veterans(size_t first) const {
    // Works on a copy, because the served account is shared by the tests.
    LoginResponseDto account = game.readyAccount;
    for (auto& member : account.userCharacterDtoList) {
      // The row index wraps at the end of the master list, so a large `first` starts over from its
      // beginning.
      const MasterCharacterDto& row = master.masterCharacterDtoList.at(first++ % master.masterCharacterDtoList.size());
      member.characterId = row.id;
      member.characterLevelNumber = row.maxLevelNumber;
      member.skillLevelNumber = 10;
    }
    for (auto& occupation : account.userOccupationDtoList) occupation.rankNumber = 19;
    for (auto& set : account.userPlayerSetDtoList) {
      // `first` has moved on by the number of members by now. With four members, a start of 0 has
      // become 4 and gives occupation 2, and a start of 12 gives 16 and wraps to 1.
      set.occupationId = set.userPlayerSkillId = static_cast<int>(first / 4 % 4) + 1;
    }
    account.userEquipmentDtoList.front().equipmentLevelNumber = 8;
    return account;
  }

  WaveAdvanceStatus Fight(const ServedArea& served, LoginResponseDto account, int seed) const {
    // Has to come first, since logging in resets the stores that the lookups below read from.
    LogInToSampleGame(std::move(account), seed);
    AreaStartResult reply;
    reply.inGameAreaWaveDtoList = served.waves;
    reply.inGameAreaWaveEnemyDtoList = served.enemies;
    reply.inGameAreaWaveEnemyDto = served.npc;
    // The areas of events and of the tutorial have no master row.
    const auto area = served.npc ? MissionAreaInformationFactory().Create(served.id)
                                 : Share(MissionAreaInformation{.AreaId = served.id});
    const auto support = SupportPlayerInformationFactory().Create(1, game.players.front().profile);
    BattleSetup(TestSession()).Build(reply, area, *OrganizationInformationRepository().Find(1), support);
    return AutoPlayBattle();
  }

  const ServedArea& LastStoryArea() const {
    // Searches from the back for an area of mission 3. The result is dereferenced unchecked, so
    // the served game must hold one.
    return *std::ranges::find(game.areas.rbegin(), game.areas.rend(), 3, &ServedArea::missionId);
  }

  const GetMasterResponseDto& master = SampleMaster();
  const ServedGame& game = SampleGame();
};

TEST_F(SampleGameBattles, TheStartingTeamClearsTheFirstMissionAndLosesTheLastArea) {
  for (int seed = 1; seed <= 3; ++seed) {
    for (const ServedArea& area : game.areas) {
      if (area.missionId != 1) continue;
      EXPECT_EQ(Fight(area, game.readyAccount, seed), WaveAdvanceStatus::Compete) << "area " << area.id;
    }
    // Expects Failed, not merely anything but a win, because None would mean that the battle got
    // stuck.
    EXPECT_EQ(Fight(LastStoryArea(), game.readyAccount, seed), WaveAdvanceStatus::Failed);
  }
}

TEST_F(SampleGameBattles, EveryAreaIsPlayedToItsEndWithOtherMembersEachTime) {
  size_t first = 0;
  for (const ServedArea& area : game.areas) {
    // Winning and losing are both fine here. None means that a wave ran out of turns or that an
    // expectation failed on the way.
    EXPECT_NE(Fight(area, Veterans(first), area.id), WaveAdvanceStatus::None) << "area " << area.id;
    first += 4;
  }
}

TEST_F(SampleGameBattles, ATrainedTeamClearsTheLastArea) {
  EXPECT_EQ(Fight(LastStoryArea(), Veterans(1), 1), WaveAdvanceStatus::Compete);
}

}  // namespace
}  // namespace Vantle
