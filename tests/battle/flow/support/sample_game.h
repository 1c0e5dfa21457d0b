// The built sample game as the stand-in server serves it: its master, its areas and a player who has just finished the
// tutorial.
#pragma once

#include <optional>
#include <vector>

#include "base/fields.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/endpoints/mission_dto.h"

namespace Vantle {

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

const GetMasterResponseDto& SampleMaster();
const ServedGame& SampleGame();

// Resets the static stores and seeds the process's generator, stores the master and logs this account in, past its
// tutorials.
void LogInToSampleGame(LoginResponseDto account, int seed);

}  // namespace Vantle
