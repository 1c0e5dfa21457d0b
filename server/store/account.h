// All that the server keeps of one player. It is stored as one JSON document.
#pragma once

#include <map>

#include "server/game/game_data.h"

namespace Vantle::Server {

// Clear, fail and continue name no area, so the battle stays open here, also across logins.
struct OpenBattle {
  int areaId = 0;
  int supportUserId = 0;
  bool supportIsFriend = false;
  int continueCount = 0;
  std::vector<InGameAreaWaveEnemyItemDto> drops;
  std::string startedBy;  // The request that opened it: its copy is answered with this battle.
  VANTLE_FIELDS(areaId, supportUserId, supportIsFriend, continueCount, drops, startedBy)
};

struct MandateProgress {
  std::map<int, int> counts;                  // By order type.
  std::map<int, std::string> completedDates;  // By order id, as is the next.
  std::map<int, std::string> receivedDates;
  VANTLE_FIELDS(counts, completedDates, receivedDates)
};

// Starts afresh each local day.
struct DailyState {
  std::string date;
  bool loggedIn = false;
  MandateProgress mandates;
  std::map<int, int> eventPlays;  // By mission id.
  VANTLE_FIELDS(date, loggedIn, mandates, eventPlays)
};

struct Account : Holdings {
  int id = 0;
  int nextRowId = 1000;  // Above the ids of the content's holdings.
  std::string created;
  int64_t lastPlayed = 0;
  // The latest moment that a request of this account has seen, in Unix milliseconds: a clock that goes back stands
  // still here. It is stored with the next change that it brings.
  int64_t latestTime = 0;

  std::string name;
  std::string comment;
  int sex = 1;
  int level = 1;
  int experience = 0;
  int stamina = 0;
  int64_t staminaTime = 0;
  int partySetNumber = 1;
  bool supportFixed = false;
  std::string serviceKey;

  std::optional<UserTutorialDto> tutorial;  // None once it is finished.
  std::vector<UserFunctionUnlockDto> unlocks;
  std::vector<UserMissionDto> missions;
  std::vector<UserAreaDto> areas;  // Event areas included.
  std::map<int, int> areaClears;
  std::optional<OpenBattle> battle;

  std::vector<UserCharacterBookDto> book;
  std::vector<UserGachaDto> gachaHistory;
  std::vector<UserMailDto> presents;
  std::vector<LogUserMailDto> presentHistory;
  MandateProgress mandates;
  DailyState today;
  std::map<int, int> loginBonusSteps;  // Steps taken, by campaign id.
  std::vector<int> dailyBonusDayIds;

  std::vector<int> friendIds;
  std::vector<int> receivedRequestIds;
  std::vector<int> sentRequestIds;
  UserFriendPointMessageDto supportNews;

  std::string backupKey;
  std::string passwordSalt;
  std::string passwordHash;

  int SearchId() const { return SearchIdBase + id; }
  static constexpr int SearchIdBase = 700'000'000;

  VANTLE_DERIVED_FIELDS(Holdings, id, nextRowId, created, lastPlayed, name, comment, sex, level, experience, stamina,
                        staminaTime, partySetNumber, supportFixed, serviceKey, tutorial, unlocks, missions, areas,
                        areaClears, battle, book, gachaHistory, presents, presentHistory, mandates, today,
                        loginBonusSteps, dailyBonusDayIds, friendIds, receivedRequestIds, sentRequestIds, supportNews,
                        backupKey, passwordSalt, passwordHash, latestTime)
};

}  // namespace Vantle::Server
