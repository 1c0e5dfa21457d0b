/*
 * Reads the served files of the sample game, keeps them parsed, and logs accounts in against their
 * master data.
 */
#include "battle/flow/support/sample_game.h"

#include "base/codec/json.h"
#include "base/files.h"
#include "base/static_store.h"
#include "core/random/math_util.h"
#include "data/save_master_data.h"
#include "services/login/setup_login_response_service.h"

namespace Vantle {
namespace {

template <class Record>
const Record& Served(const char* name) {
  // Read once for each Record type, so a type must stay with one file name: a second name would
  // get the first file's record. A missing file throws.
  static const auto record = FromJson<Record>(Files::Read(Files::ShareDirectory() + "/served/" + name).value());
  return record;
}

}  // namespace

const GetMasterResponseDto& SampleMaster() { return Served<GetMasterResponseDto>("master.json"); }

const ServedGame& SampleGame() { return Served<ServedGame>("server.json"); }

void LogInToSampleGame(LoginResponseDto account, int seed) {
  // The reset must precede everything stored below.
  ResetStaticStores();
  MathUtil::Seed(seed);
  SaveMasterData(SampleMaster());
  account.userDto = UserDto{.id = 1, .staminaTime = "0", .sex = 1, .levelId = 1, .partySetNumber = 1};
  account.userTutorialDto.reset();
  SetupLoginResponseService().Setup(account);
}

}  // namespace Vantle
