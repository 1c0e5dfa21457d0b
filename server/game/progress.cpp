/*
 * Keeps the sums behind the caller's standing. TurnCalendar settles the call's time and day, on
 * which the rest relies. Action points are not ticked up by a timer: RecoverStamina works them out
 * from the time passed, and whatever changes the points or the level calls it first. Clearing an
 * area opens the next area or mission, while a mission's status is derived from its areas whenever
 * it is asked for.
 */
#include "server/game/progress.h"

#include <algorithm>

#include "base/format.h"
#include "base/require.h"

namespace Vantle::Server {
namespace {

constexpr int SecondsPerPoint = 180;

int MaxStamina(const Call& call) { return call.game.Level(call.account.level).maxStamina; }

}  // namespace

void TurnCalendar(Call& call) {
  Account& account = call.account;
  // Keeps the old moment for the rest of the call before it is overwritten below.
  call.latestBefore = account.latestTime;
  call.now = std::max(call.now, DateTime::FromUnixMilliseconds(account.latestTime));
  account.latestTime = call.now.UnixMilliseconds();
  const std::string date = call.now.ToString("yyyy-MM-dd");
  // Replaces the whole day, so the daily mandates' counts and dates go together.
  if (account.today.date != date) account.today = {.date = date};
}

void RecoverStamina(Call& call) {
  Account& account = call.account;
  // Whole points only. After 500 seconds 2 points are earned and staminaTime moves on by 360, so
  // the other 140 seconds count towards the next point.
  const int64_t earned = (call.now.UnixSeconds() - account.staminaTime) / SecondsPerPoint;
  // Negative when AddStamina or a level-up has left more than the maximum; the test below then
  // keeps the surplus from being taken away.
  const int64_t points = std::min<int64_t>(earned, MaxStamina(call) - account.stamina);
  if (points >= 1) {
    account.stamina += static_cast<int>(points);
    account.staminaTime += points * SecondsPerPoint;
  }
  // Time spent at the maximum earns nothing.
  if (account.stamina >= MaxStamina(call)) account.staminaTime = call.now.UnixSeconds();
}

void SpendStamina(Call& call, int points) {
  // Counts the points earned so far before refusing. At the maximum it also sets staminaTime to
  // now, so the wait for a spent point starts with the spending.
  RecoverStamina(call);
  RefuseUnless(points <= call.account.stamina, ResultCode::STAMINA_LACK);
  call.account.stamina -= points;
}

void AddStamina(Call& call, int points) {
  RecoverStamina(call);
  RefuseUnless(call.account.stamina < MostStamina, ResultCode::STAMINA_RECOVER_NOT_REQUIRED);
  // May pass the level's maximum but not MostStamina: 990 and 20 more give 999.
  call.account.stamina = std::min(call.account.stamina + points, MostStamina);
  call.account.staminaTime = call.now.UnixSeconds();
}

void AddExperience(Call& call, int points) {
  Account& account = call.account;
  // Time already passed is settled under the old level's maximum, before a level-up raises it.
  RecoverStamina(call);
  account.experience += points;
  // Experience counts within the level, and one gain can climb several. If the rows ask for 100
  // and 150, 80 held and 200 gained make 280, which pays for both and leaves 30.
  for (const MasterLevelDto* row = &call.game.Level(account.level); !row->maxLevelFlag;) {
    if (account.experience < row->experience) return;
    account.experience -= row->experience;
    row = &call.game.Level(++account.level);
    // Fills up to the new maximum but never lowers a surplus.
    account.stamina = std::max(account.stamina, row->maxStamina);
  }
  // Reached only at the highest level, where experience is not kept.
  account.experience = 0;
}

std::vector<UserFunctionUnlockDto> UnlockFunctions(Call& call) {
  std::vector<UserFunctionUnlockDto> opened;
  for (const MasterFunctionLockDto& lock : call.game.master.masterFunctionLockDtoList) {
    if (lock.levelNumber > call.account.level) continue;
    if (FindBy(call.account.unlocks, &UserFunctionUnlockDto::functionLockId, lock.id)) continue;
    opened.push_back({call.NewRowId(), lock.id, Status::Unlocked});
    // The same row goes to the account and to the answer, so both carry one id.
    call.account.unlocks.push_back(opened.back());
  }
  return opened;
}

// The reference points into the account's list and is good only until another area is added.
UserAreaDto& OpenArea(Call& call, int areaId) {
  if (UserAreaDto* open = FindBy(call.account.areas, &UserAreaDto::areaId, areaId)) return *open;
  const std::string now = call.now.ToString();
  return call.account.areas.emplace_back(
      UserAreaDto{call.NewRowId(), call.account.id, areaId, Status::Active, Status::NotAchieved, now, now});
}

UserMissionDto OpenMission(Call& call, int missionId) {
  if (const auto* open = FindBy(call.account.missions, &UserMissionDto::missionId, missionId)) return *open;
  const auto isFirst = [&](const MasterAreaDto& area) { return area.missionId == missionId && area.orderNum == 1; };
  OpenArea(call, Deref(FindIf(call.game.master.masterAreaDtoList, isFirst), "a mission's first area").id);
  const std::string now = call.now.ToString();
  return call.account.missions.emplace_back(
      UserMissionDto{call.NewRowId(), call.account.id, missionId, Status::Active, now, now});
}

std::optional<UserMissionDto> MarkCleared(Call& call, const Area& area) {
  // The status is written at once, before opening the next area can move the rows.
  OpenArea(call, area.id).status = Status::Clear;
  if (area.nextAreaId != 0) OpenArea(call, area.nextAreaId);
  // Clearing an area again answers nothing, since its mission is already there.
  if (area.opensMissionId == 0 || FindBy(call.account.missions, &UserMissionDto::missionId, area.opensMissionId)) {
    return std::nullopt;
  }
  return OpenMission(call, area.opensMissionId);
}

// One area not cleared makes the mission Active. With all cleared, a single evaluation not
// achieved lowers Complete to Clear; a mission without areas counts as Complete.
int MissionStatus(const Call& call, int missionId) {
  int status = Status::Complete;
  for (const Area& area : call.game.areas) {
    if (area.missionId != missionId) continue;
    const UserAreaDto* state = FindBy(call.account.areas, &UserAreaDto::areaId, area.id);
    if (!state || state->status != Status::Clear) return Status::Active;
    if (state->evaluationStatus != Status::Achieved) status = Status::Clear;
  }
  return status;
}

std::vector<UserMissionDto> MissionRows(const Call& call) {
  std::vector<UserMissionDto> rows = call.account.missions;
  // The stored rows keep the Active they were opened with; the true status goes into this copy.
  for (UserMissionDto& row : rows) row.status = MissionStatus(call, row.missionId);
  return rows;
}

std::vector<UserAreaDto> AreaRows(const Call& call) {
  std::vector<UserAreaDto> rows = call.account.areas;
  std::erase_if(rows,
                [&](const UserAreaDto& row) { return !FindById(call.game.master.masterAreaDtoList, row.areaId); });
  return rows;
}

UserDto UserRecord(const Account& account) {
  return {.id = account.id,
          .searchUserId = ToText(account.SearchId()),
          .serviceKey = account.serviceKey,
          .name = account.name,
          .stamina = account.stamina,
          .staminaTime = ToText(account.staminaTime),
          .gameMoney = account.gameMoney,
          .chargeMoney = account.chargeMoney,
          .gachaPoint = account.gachaPoint,
          .registrationEndFlag = !account.tutorial,
          .sex = account.sex,
          .levelId = account.level,
          .levelExperience = account.experience,
          .partySetNumber = account.partySetNumber,
          .maxCharacterBoxCount = account.maxCharacterBoxCount,
          .maxPlayerEquipmentBoxCount = account.maxPlayerEquipmentBoxCount,
          .supportUserCharacterId = account.supportUserCharacterId,
          .supportFixedFlg = account.supportFixed,
          .deleteIngameSessionFlag = !account.battle,
          .lastDate = DateTime::FromUnixSeconds(account.lastPlayed).ToString()};
}

}  // namespace Vantle::Server
