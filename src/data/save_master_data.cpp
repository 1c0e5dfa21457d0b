#include "data/save_master_data.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include "base/log.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/master_dto.h"

namespace Vantle {
namespace {

// An empty list keeps the table's rows; it is an error where the table is `required`. Rows of a reply that is given
// up are moved into the table, and its list emptied.
template <class Repository, class Rows>
void SaveTable(Rows& rows, const char* required) {
  if (rows.empty()) {
    if (required) Log::Error("{0} dtoList is null.", required);
    return;
  }
  Repository repository;
  repository.Delete();
  if constexpr (std::is_const_v<Rows>) {
    repository.AddAll(rows);
  } else {
    repository.AddAll(std::move(rows));
    Rows().swap(rows);
  }
}

// `Reply` is const where the reply stays as it is.
template <class Reply>
using SaveStep = void (*)(Reply& reply);

#define VANTLE_COUNT(...) +1
constexpr int StepCount = 0 VANTLE_MASTER_TABLES(VANTLE_COUNT, VANTLE_NO_TABLE);
#undef VANTLE_COUNT

// The tables in the order in which they are stored.
template <class Reply>
constexpr std::array<SaveStep<Reply>, StepCount> Steps = [] {
  std::array<SaveStep<Reply>, StepCount> steps{};
#define VANTLE_SAVE(member, Record, step, required, tools) \
  steps.at(step - 1) = [](Reply& reply) { SaveTable<Record##Repository>(reply.member, required); };
  VANTLE_MASTER_TABLES(VANTLE_SAVE, VANTLE_NO_TABLE)
#undef VANTLE_SAVE
  return steps;
}();
static_assert(std::ranges::find(Steps<const GetMasterResponseDto>, nullptr) == Steps<const GetMasterResponseDto>.end(),
              "two tables have the same step");

}  // namespace

void SaveMasterData(const GetMasterResponseDto& reply) {
  for (const auto step : Steps<const GetMasterResponseDto>) step(reply);
}

void SaveMasterData(GetMasterResponseDto&& reply) {
  for (const auto step : Steps<GetMasterResponseDto>) step(reply);
}

}  // namespace Vantle
