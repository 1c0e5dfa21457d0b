// The game that is served, as the content tool wrote it. docs/content.md describes the records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"
#include "server/game/rows.h"

namespace Vantle::Server {

namespace ItemCategory {
// Compared with the `itemCategoryId` of a master item. Grant and ObstacleTo hold a category
// without a case of its own, such as Stamina, as an ordinary stack.
constexpr int Diamonds = 1, Gold = 2, FriendPoints = 3, Member = 8, Equipment = 9, Recipe = 11, Stamina = 14;
}

namespace ItemId {
// Ids of single items, not categories, although the three numbers agree. PayCurrency switches on
// these, Grant on the category.
constexpr int Diamonds = 1, Gold = 2, FriendPoints = 3;
}

namespace ShopId {
constexpr int StaminaRecovery = 1, MemberBox = 2, EquipmentBox = 3, Continue = 4;
}

// For members and equipment the amount is a number of separate rows to create; for currencies and
// stacks it is added to a balance.
struct Reward {
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(itemId, amount)
};

// The item and amount of each row, be they rewards or prices.
template <class Row>
std::vector<Reward> RewardsOf(const std::vector<Row>& rows) {
  std::vector<Reward> rewards;
  rewards.reserve(rows.size());
  for (const Row& row : rows) rewards.push_back({row.itemId, row.amount});
  return rewards;
}

// What an account holds at a set point, as the content describes it: the state of new and ready
// accounts, and of each tutorial lesson.
struct Holdings {
  std::vector<UserCharacterDto> userCharacterDtoList;
  std::vector<UserOccupationDto> userOccupationDtoList;
  std::vector<UserCharacterPartyDto> userCharacterPartyDtoList;
  std::vector<UserPlayerSetDto> userPlayerSetDtoList;
  std::vector<UserPlayerSkillDto> userPlayerSkillDtoList;
  std::vector<UserEquipmentDto> userEquipmentDtoList;
  std::vector<UserItemDto> userItemDtoList;
  std::vector<UserRecipeDto> userRecipeDtoList;
  int gameMoney = 0;
  int chargeMoney = 0;
  int gachaPoint = 0;
  int maxCharacterBoxCount = 0;
  int maxPlayerEquipmentBoxCount = 0;
  int supportUserCharacterId = 0;
  VANTLE_FIELDS(userCharacterDtoList, userOccupationDtoList, userCharacterPartyDtoList, userPlayerSetDtoList,
                userPlayerSkillDtoList, userEquipmentDtoList, userItemDtoList, userRecipeDtoList, gameMoney,
                chargeMoney, gachaPoint, maxCharacterBoxCount, maxPlayerEquipmentBoxCount, supportUserCharacterId)
};

// Holdings and the login and tutorial replies name their lists alike.
template <class From, class To>
void CopyLists(const From& from, To& to) {
  // Each list replaces the one in `to`; nothing is merged. The balances, box limits and support
  // member of Holdings are not copied, so a caller that needs them must set them itself.
  to.userCharacterDtoList = from.userCharacterDtoList;
  to.userOccupationDtoList = from.userOccupationDtoList;
  to.userCharacterPartyDtoList = from.userCharacterPartyDtoList;
  to.userPlayerSetDtoList = from.userPlayerSetDtoList;
  to.userPlayerSkillDtoList = from.userPlayerSkillDtoList;
  to.userEquipmentDtoList = from.userEquipmentDtoList;
  to.userItemDtoList = from.userItemDtoList;
  to.userRecipeDtoList = from.userRecipeDtoList;
}

struct Area {
  struct Drop {
    // The chance stands beside the wire record, not in it, so copying `drop` alone leaves the
    // chance behind.
    int percent = 0;
    InGameAreaWaveEnemyItemDto drop;
    VANTLE_FIELDS(percent, drop)
  };

  int id = 0;
  int missionId = 0;
  std::string kind;
  int stamina = 0;
  int keyItemId = 0;
  int keyAmount = 0;
  int experience = 0;
  int gameMoney = 0;
  int nextAreaId = 0;
  int opensMissionId = 0;
  std::vector<Reward> firstClearRewards;
  int evaluationItemGroupId = 0;
  std::vector<InGameAreaWaveDto> waves;
  std::vector<InGameAreaWaveEnemyDto> enemies;
  // Empty when the area has no such companion entry, which keeps it apart from the `enemies` list.
  std::optional<InGameAreaWaveEnemyDto> npc;
  std::vector<Drop> drops;
  VANTLE_FIELDS(id, missionId, kind, stamina, keyItemId, keyAmount, experience, gameMoney, nextAreaId, opensMissionId,
                firstClearRewards, evaluationItemGroupId, waves, enemies, npc, drops)
};

struct GachaPool {
  struct Entry {
    int characterId = 0;
    // A whole number per entry; nothing in this record makes the weights of a pool add up to a
    // fixed total.
    int weight = 0;
    VANTLE_FIELDS(characterId, weight)
  };

  int id = 0;
  std::vector<Entry> entries;
  VANTLE_FIELDS(id, entries)
};

// The wire record with what only the server needs around it. `order.id` and `daily` together
// identify a mandate, and a change that makes such a pair occur twice would leave the second row
// out of reach of ReceiveMandate.
struct Mandate {
  OrderInformationDto order;
  bool daily = false;
  // The `order.id` of the mandate before this one in the same kind, daily or not. Receiving number
  // 7 offers the row that has 7 here.
  int previousId = 0;
  int targetId = 0;
  int functionLockId = 0;  // Of the function that the mandate asks the player to use; offered once it opens.
  VANTLE_FIELDS(order, daily, previousId, targetId, functionLockId)
};

struct PassivePool {
  int equipmentId = 0;
  // AddEquipment draws one of these with equal chance per entry, so an id listed twice comes twice
  // as often: of 5, 5 and 8, the 5 comes two times in three. An empty list, like a missing pool,
  // gives the piece no passive skill.
  std::vector<int> passiveSkillIds;
  VANTLE_FIELDS(equipmentId, passiveSkillIds)
};

struct Tutorial {
  int id = 0;
  Holdings holdings;
  int price = 0;  // The gold that what the lesson creates costs, paid at its clear.
  VANTLE_FIELDS(id, holdings, price)
};

struct TutorialBattle {
  MasterMissionDto mission;
  MasterAreaDto area;
  std::vector<int> supportUserIds;
  VANTLE_FIELDS(mission, area, supportUserIds)
};

// Being a Reward, an entry can be passed where SendPresent takes one. The copy keeps only item and
// amount, so the subject and body have to be passed beside it.
struct WelcomePresent : Reward {
  std::string subject;
  std::string body;
  VANTLE_DERIVED_FIELDS(Reward, subject, body)
};

// Looked up by `profile.userId`, which therefore has to be unique among the players: the search
// stops at one match.
struct SamplePlayer {
  UserInformationDto profile;
  bool acceptsRequests = false;
  bool sendsRequest = false;
  VANTLE_FIELDS(profile, acceptsRequests, sendsRequest)
};

// A master row that the content promises throws an InvariantError when it is missing.
struct GameData {
  static GameData Load(const std::string& folder);

  const MasterItemDto& Item(int id) const;
  const MasterCharacterDto& Character(int id) const;
  const MasterCharacterLevelDto& CharacterLevel(const MasterCharacterDto& character, int level) const;
  const MasterEquipmentDto& Equipment(int id) const;
  const MasterEquipmentLevelDto& EquipmentLevel(const MasterEquipmentDto& equipment, int level) const;
  const MasterOccupationRankDto& OccupationRank(int occupationId, int rank) const;
  const MasterLevelDto& Level(int level) const;
  const MasterShopDto& Shop(int id) const;
  const SamplePlayer* FindSamplePlayer(int userId) const;

  // The master tables, with the daily bonus of the month of `now`.
  GetMasterResponseDto MasterAt(DateTime now) const;
  // The day of the daily bonus: the month's first turns at 04:00, and the client looks for the previous month's row
  // until then.
  static DateTime DailyBonusDay(DateTime now) { return now.Day() == 1 && now.Hour() < 4 ? now.AddDays(-1) : now; }
  // The date as one number, year, month, day. On 1 May 2024 at 03:59 this is 20240430, and from
  // 04:00 it is 20240501. Other days turn at midnight, so 2 May at 00:30 already gives 20240502.
  // Dividing by 100 gives the month's id that MasterAt uses.
  static int DailyBonusDayId(DateTime now) {
    const DateTime day = DailyBonusDay(now);
    return (day.Year() * 100 + day.Month()) * 100 + day.Day();
  }

  GetMasterResponseDto master;
  std::vector<Area> areas;
  std::vector<EventMissonDto> eventMissions;
  std::vector<EventAreaDto> eventAreas;
  std::vector<MasterAreaBonusInformationDto> areaBonuses;
  std::vector<MasterGachaDto> gachas;
  std::vector<MasterGachaPageDto> gachaPages;
  std::vector<MasterGachaPagePickupCharacterDto> gachaPickups;
  std::vector<GachaPool> gachaPools;
  std::vector<Mandate> mandates;
  // The entry at index 0 is for day 1. MasterAt reads one for each day of the month, so 31 are
  // needed to cover the longest.
  std::vector<int> dailyBonusItemGroupIds;
  std::vector<PassivePool> passivePools;
  Holdings newAccount;
  Holdings readyAccount;
  std::vector<Tutorial> tutorials;
  TutorialBattle tutorialBattle;
  std::vector<WelcomePresent> welcomePresents;
  std::vector<SamplePlayer> players;
  // `master` is left out because Load fills it from a file of its own; a new table of server.json
  // has to be added here as well as above.
  VANTLE_FIELDS(areas, eventMissions, eventAreas, areaBonuses, gachas, gachaPages, gachaPickups, gachaPools, mandates,
                dailyBonusItemGroupIds, passivePools, newAccount, readyAccount, tutorials, tutorialBattle,
                welcomePresents, players)
};

}  // namespace Vantle::Server
