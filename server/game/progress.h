// The caller's standing: action points, level, open functions, missions and areas. The client repeats these sums.
#pragma once

#include "server/game/call.h"

namespace Vantle::Server {

constexpr int MostStamina = 999;

namespace Status {
constexpr int Active = 1, Clear = 2, Complete = 3;  // Of missions and areas.
constexpr int NotAchieved = 1, Achieved = 2;        // Of an area's evaluation.
constexpr int Unlocked = 1, Announced = 2;          // Of a function.
}  // namespace Status

// Holds the call at the latest moment that the account has seen, so that a clock put back stands still and one put
// forward again earns nothing twice, and drops the day's counts once the day is over.
void TurnCalendar(Call& call);

// Gives back the points that time has earned.
void RecoverStamina(Call& call);
void SpendStamina(Call& call, int points);
void AddStamina(Call& call, int points);

// A level-up fills the action points.
void AddExperience(Call& call, int points);
// Opens the functions that the level allows, and answers those that were not open before.
std::vector<UserFunctionUnlockDto> UnlockFunctions(Call& call);

// Both answer the row, be it new or not. A mission opens with its first area.
UserAreaDto& OpenArea(Call& call, int areaId);
UserMissionDto OpenMission(Call& call, int missionId);
// Marks an area cleared and opens what follows it; answers the mission that this opened, if any.
std::optional<UserMissionDto> MarkCleared(Call& call, const Area& area);
int MissionStatus(const Call& call, int missionId);
std::vector<UserMissionDto> MissionRows(const Call& call);
// Without the event areas, which have a list of their own.
std::vector<UserAreaDto> AreaRows(const Call& call);

UserDto UserRecord(const Account& account);

}  // namespace Vantle::Server
