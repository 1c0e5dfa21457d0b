// Plays the areas of the built sample game with the real rules.
#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "base/files.h"
#include "base/static_store.h"
#include "battle/flow/start/battle_setup.h"
#include "battle/flow/support/auto_player.h"
#include "battle/flow/support/sortie.h"
#include "core/random/math_util.h"
#include "data/save_master_data.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "domain/friend/friend_information.h"
#include "domain/mission/mission_area_information.h"
#include "domain/organization/organization_information.h"
#include "services/login/setup_login_response_service.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

struct ServedArea {
  int id = 0;
  int missionId = 0;
  std::vector<InGameAreaWaveDto> waves;
  std::vector<InGameAreaWaveEnemyDto> enemies;
  std::optional<InGameAreaWaveEnemyDto> npc;
  VANTLE_FIELDS(id, missionId, waves, enemies, npc)
};

struct ServedPlayer {
  UserInformationDto profile;
  VANTLE_FIELDS(profile)
};

struct ServedGame {
  std::vector<ServedArea> areas;
  LoginResponseDto readyAccount;
  std::vector<ServedPlayer> players;
  VANTLE_FIELDS(areas, readyAccount, players)
};

template <class Record>
const Record& Served(const char* name) {
  static const auto record = FromJson<Record>(Files::Read(Files::ShareDirectory() + "/served/" + name).value());
  return record;
}

class SampleGameBattles : public testing::Test {
 protected:
  void SetUp() override { AllowLoggedError("Miss!!"); }

  // A team at the height of its powers, of the members from `first` on, in one occupation with one piece.
  LoginResponseDto Veterans(size_t first) const {
    LoginResponseDto account = game.readyAccount;
    for (auto& member : account.userCharacterDtoList) {
      const MasterCharacterDto& row = master.masterCharacterDtoList.at(first++ % master.masterCharacterDtoList.size());
      member.characterId = row.id;
      member.characterLevelNumber = row.maxLevelNumber;
      member.skillLevelNumber = 10;
    }
    for (auto& occupation : account.userOccupationDtoList) occupation.rankNumber = 19;
    for (auto& set : account.userPlayerSetDtoList) {
      set.occupationId = set.userPlayerSkillId = static_cast<int>(first / 4 % 4) + 1;
    }
    account.userEquipmentDtoList.front().equipmentLevelNumber = 8;
    return account;
  }

  WaveAdvanceStatus Fight(const ServedArea& served, LoginResponseDto account, int seed) const {
    ResetStaticStores();
    MathUtil::Seed(seed);
    SaveMasterData(master);
    account.userDto = UserDto{.id = 1, .staminaTime = "0", .sex = 1, .levelId = 1, .partySetNumber = 1};
    account.userTutorialDto.reset();
    SetupLoginResponseService().Setup(account);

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
    return *std::ranges::find(game.areas.rbegin(), game.areas.rend(), 3, &ServedArea::missionId);
  }

  const GetMasterResponseDto& master = Served<GetMasterResponseDto>("master.json");
  const ServedGame& game = Served<ServedGame>("server.json");
};

TEST_F(SampleGameBattles, TheStartingTeamClearsTheFirstMissionAndLosesTheLastArea) {
  for (int seed = 1; seed <= 3; ++seed) {
    for (const ServedArea& area : game.areas) {
      if (area.missionId != 1) continue;
      EXPECT_EQ(Fight(area, game.readyAccount, seed), WaveAdvanceStatus::Compete) << "area " << area.id;
    }
    EXPECT_EQ(Fight(LastStoryArea(), game.readyAccount, seed), WaveAdvanceStatus::Failed);
  }
}

TEST_F(SampleGameBattles, EveryAreaIsPlayedToItsEndWithOtherMembersEachTime) {
  size_t first = 0;
  for (const ServedArea& area : game.areas) {
    EXPECT_NE(Fight(area, Veterans(first), area.id), WaveAdvanceStatus::None) << "area " << area.id;
    first += 4;
  }
}

TEST_F(SampleGameBattles, ATrainedTeamClearsTheLastArea) {
  EXPECT_EQ(Fight(LastStoryArea(), Veterans(1), 1), WaveAdvanceStatus::Compete);
}

}  // namespace
}  // namespace Vantle
