#include "data/save_master_data.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/master_dto.h"

namespace Vantle {
namespace {

// An empty list keeps the table's rows; it is an error where the table is `required`.
template <class Repository>
void SaveTable(const std::vector<typename Repository::Dto>& rows, const char* required) {
  if (rows.empty()) {
    if (required) Log::Error("{0} dtoList is null.", required);
    return;
  }
  Repository repository;
  repository.Delete();
  repository.AddAll(rows);
}

using SaveStep = void (*)(const GetMasterResponseDto& reply);

#define VANTLE_COUNT(...) +1
constexpr int StepCount = 0 VANTLE_MASTER_TABLES(VANTLE_COUNT, VANTLE_NO_TABLE);
#undef VANTLE_COUNT

// The tables in the order in which they are stored.
constexpr std::array<SaveStep, StepCount> Steps = [] {
  std::array<SaveStep, StepCount> steps{};
#define VANTLE_SAVE(member, Record, step, required, tools) \
  steps.at(step - 1) = [](const GetMasterResponseDto& reply) { SaveTable<Record##Repository>(reply.member, required); };
  VANTLE_MASTER_TABLES(VANTLE_SAVE, VANTLE_NO_TABLE)
#undef VANTLE_SAVE
  return steps;
}();
static_assert(std::ranges::find(Steps, nullptr) == Steps.end(), "two tables have the same step");

}  // namespace

void SaveMasterData(const GetMasterResponseDto& reply) {
  for (const SaveStep step : Steps) step(reply);
}

}  // namespace Vantle
