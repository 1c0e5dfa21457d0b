/*
 * Turns the login's reply into the contents of the client's stores. Setup calls Fill, which saves
 * one part of the reply after another, and then OnComplete. Most parts go through a factory that
 * turns server rows into records, while a few stores keep the rows themselves. Missing parts are
 * completed on the way, such as the first missions, the first areas and empty team slots. The
 * player has to be saved first, since the members are built with the player's id, and the master
 * tables must already be loaded, since areas and login bonuses are looked up in them.
 */
#include "services/login/setup_login_response_service.h"

#include <algorithm>

#include "base/clock.h"
#include "base/log.h"
#include "base/store_changes.h"
#include "core/storage/back_up_data.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/master/mission_repositories.h"
#include "data/master/reward_repositories.h"
#include "data/user_repositories.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/equipment/equipment_information.h"
#include "domain/equipment/equipment_recipe_information.h"
#include "domain/equipment/equipment_sorting.h"
#include "domain/friend/friend_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/gacha/gacha_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/member/member_sorting.h"
#include "domain/mission/mission_area_information.h"
#include "domain/mission/mission_information.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/reward/mandate_information.h"
#include "domain/skill/skill_factories.h"
#include "domain/tutorial/tutorial_state.h"

namespace Vantle {
namespace {

// Teams and their slots are numbered from 1, so valid set numbers are 1 to 6 and order numbers 1
// to 4.
constexpr int TeamCount = 6;
constexpr int SlotsInTeam = 4;

// A row from which the factory builds nothing is skipped, so the store never receives a null from
// here. The extra arguments go to the factory unchanged with every row.
template <class Repository, class Factory, class Row, class... Extra>
void AppendRecords(const Factory& factory, const std::vector<Row>& rows, Extra... extra) {
  for (const Row& row : rows) {
    if (const auto record = factory.Create(row, extra...)) Repository().Set(record);
  }
}

// The store is emptied even when there are no rows, so nothing of an earlier login is left in it.
template <class Repository, class Factory, class Row, class... Extra>
void ReplaceRecords(const Factory& factory, const std::vector<Row>& rows, Extra... extra) {
  Repository().Clear();
  AppendRecords<Repository>(factory, rows, extra...);
}

// For stores that keep the server's rows as they are, without a factory.
template <class Repository>
void ReplaceRows(const std::vector<typename Repository::Dto>& rows) {
  Repository().Delete();
  Repository().AddAll(rows);
}

template <class Record>
void AppendIfBuilt(SharedList<Record>& list, std::shared_ptr<Record> record) {
  if (record) list.push_back(std::move(record));
}

// Takes out the nulls a factory leaves for rows it cannot build. Callers rely on this before they
// read fields of the records.
template <class Record>
SharedList<Record> BuiltOnly(SharedList<Record> list) {
  std::erase(list, nullptr);
  return list;
}

// Reads the field of every record up to the first match, so the list must hold no null. An empty
// list answers false.
template <class Record, class Field>
bool AnyWith(const SharedList<Record>& list, Field Record::*field, Field value) {
  return std::any_of(list.begin(), list.end(), [&](const auto& record) { return (*record).*field == value; });
}

void SavePlayer(const LoginResponseDto& reply) {
  // A reply without a user still yields a player, built from default values.
  const UserDto user = reply.userDto.value_or(UserDto());
  const auto player = PlayerFactory().Create(user, reply.userInformationDto.value_or(UserInformationDto()));
  PlayerRepository().Clear();
  PlayerRepository().Set(player);
  // The message is optional, and without it the new player keeps the flag and counts the factory
  // gave it.
  if (const auto& message = reply.userFriendPointMessageDto) {
    player->SetFriendPointMessageFlag(true);
    player->SetSupportCount(message->supportCount);
    player->SetGivingGachaPoint(message->givingGachaPoint);
  }
  Log::Info("playerRepository set. player={0}", player->Id);

  // The record is loaded and changed, not made anew, so the uuId the device logs in with is kept.
  // The service key is stored because the title page puts it into the support address before any
  // login.
  const auto userLocalData = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  userLocalData->serviceKey = user.serviceKey;
  LocalStorage::SaveToFile(userLocalData);
}

void SaveUserBackup(const std::optional<UserBackupDto>& backup) {
  // An absent or empty key leaves the stored one alone.
  if (!backup || backup->backupKey.empty()) return;
  const auto backUpData = LocalStorage::LoadFromFile<BackUpData>();
  // An unchanged key saves a write to the file.
  if (backUpData->id == backup->backupKey) return;
  backUpData->id = backup->backupKey;
  LocalStorage::SaveToFile(backUpData);
}

// Of two rows for one slot the later counts.
int MemberInSlot(const std::vector<UserCharacterPartyDto>& rows, int setNumber, int orderNumber) {
  const auto found = std::find_if(rows.rbegin(), rows.rend(), [=](const UserCharacterPartyDto& row) {
    return row.setNumber == setNumber && row.orderNumber == orderNumber;
  });
  // 0 stands for an empty slot. With rows for members 50 and then 70 in team 1, slot 2, the search
  // from the end finds 70.
  return found == rows.rend() ? 0 : found->userCharacterId;
}

UserPlayerSetDto PlayerSetOf(const std::vector<UserPlayerSetDto>& rows, int setNumber) {
  // Here the first row of a set number counts, unlike in MemberInSlot.
  for (const UserPlayerSetDto& row : rows) {
    if (row.setNumber == setNumber) return row;
  }
  // A team the server has no row for starts as a Soldier, so every team has a characteristic.
  return {.occupationId = static_cast<int>(CharacteristicType::Soldier), .setNumber = setNumber};
}

// The server records a mission only once it has been reached, so the two that are open from the start are added here.
void SaveMissionInformation(const std::vector<UserMissionDto>& rows) {
  const MissionInformationFactory factory;
  // The nulls have to go before AnyWith reads the records.
  auto missions = BuiltOnly(factory.CreateList(rows));
  if (!AnyWith(missions, &MissionInformation::Type, MissionType::Nomal)) {
    AppendIfBuilt(missions, factory.CreateFirstMission());
  }
  // The two types are checked apart. A player with one normal mission and no elite one gets only
  // the first elite mission; a new player without rows gets both.
  if (!AnyWith(missions, &MissionInformation::Type, MissionType::Elite)) {
    AppendIfBuilt(missions, factory.CreateFirstEliteMission());
  }
  MissionInformationRepository().Clear();
  for (const auto& mission : missions) MissionInformationRepository().Set(mission);
}

// A mission that was withdrawn from the master tables takes the player's areas of it along.
std::vector<UserAreaDto> KnownAreas(std::vector<UserAreaDto> rows) {
  // A row goes when its area is unknown or when the area's mission is. The area is tested first,
  // because its missionId is needed for the second lookup.
  std::erase_if(rows, [](const UserAreaDto& row) {
    const auto area = MasterAreaRepository().Find(row.areaId);
    return !area || !MasterMissionRepository().Find(area->missionId);
  });
  return rows;
}

void SaveMissionAreaInformation(const LoginResponseDto& reply) {
  const MissionAreaInformationFactory factory;
  auto areas = factory.CreateList(KnownAreas(reply.userAreaDtoList));
  // A mission that has been reached but has no area yet is given one. With missions 1 and 2
  // recorded and areas only for mission 1, one area is added, for mission 2.
  for (const auto& mission : BuiltOnly(MissionInformationFactory().CreateList(reply.userMissionDtoList))) {
    if (!AnyWith(areas, &MissionAreaInformation::MissionId, mission->MissionId)) {
      areas.push_back(factory.NextCreate(mission->MissionId));
    }
  }
  // Checked after the loop, so an area added there for a mission of this type already counts.
  if (!AnyWith(areas, &MissionAreaInformation::Type, MissionType::Nomal)) {
    areas.push_back(factory.CreateFirstArea());
  }
  if (!AnyWith(areas, &MissionAreaInformation::Type, MissionType::Elite)) {
    areas.push_back(factory.CreateFirstEliteArea());
  }
  // The store is emptied only now that the whole list has been put together.
  MissionAreaInformationRepository().Clear();
  for (const auto& area : areas) MissionAreaInformationRepository().Set(area);
  // A second pass, so that all areas are stored before the first call. It runs over the local
  // list, which does not change if the store does.
  for (const auto& area : areas) EnableNextAreaService().EnableNextArea(*area);
}

// Emptied first: the finders take the earliest row, so a bonus that has ended would hide its successor.
void SaveMissionAreaBonusInformation(const std::vector<MasterAreaBonusInformationDto>& rows) {
  ReplaceRows<MasterAreaBonusInformationRepository>(rows);
}

void SaveMandateInformation(const LoginResponseDto& reply) {
  using Repository = MandateInformationRepository;
  const MandateInformationFactory factory;
  // Four lists share one store, so only the first call may empty it; replacing again would drop
  // the mandates saved just before. The category is not read from the row but follows from the
  // list it came in.
  ReplaceRecords<Repository>(factory, reply.orderInformationDtoList, MandateCategory::Regular);
  AppendRecords<Repository>(factory, reply.receivedOrderInformationDtoList, MandateCategory::Regular);
  AppendRecords<Repository>(factory, reply.dailyOrderInformationDtoList, MandateCategory::DailyWork);
  AppendRecords<Repository>(factory, reply.receivedDailyOrderInformationDtoList, MandateCategory::DailyWork);
}

// Queues, for the home page to present, the open bonuses of which this login has granted a day. The factory looks
// the player's days up in their repository, which holds them only meanwhile.
template <class Repository, class DayRepository, class Factory, class Row>
void QueueGrantedBonuses(const Factory& factory, const SharedList<Row>& open,
                         const std::vector<typename DayRepository::Dto>& days) {
  ReplaceRows<DayRepository>(days);
  for (const auto& row : open) {
    const auto bonus = factory.Create(*row);
    // Only bonuses with an item to receive are queued. The queue is not emptied first, so bonuses
    // already waiting in it stay.
    if (bonus && bonus->ReceiveItemExists()) Repository().Set(bonus);
  }
  DayRepository().Delete();
}

void SaveLoginBonusInformation(const LoginResponseDto& reply) {
  Log::Info("loginResponseDto.userLoginBonusDetailDtoList.Count={0}", reply.userLoginBonusDetailDtoList.size());
  // Which bonuses are open is decided by the server's time, so the device's clock has no
  // influence.
  const std::optional<DateTime> serverTime = DateTime::Parse(reply.serverTime);
  // Only the bonuses are left out; Fill goes on with the other stores.
  if (!serverTime) {
    Log::Warning("The server's time cannot be read, so no login bonus is shown.");
    return;
  }
  QueueGrantedBonuses<LoginBonusInformationRepository, UserLoginBonusDetailRepository>(
      LoginBonusInformationFactory(), MasterLoginBonusInformationRepository().FindOpen(*serverTime),
      reply.userLoginBonusDetailDtoList);
  QueueGrantedBonuses<DailyLoginBonusInformationRepository, UserLoginDailyBonusDayRepository>(
      DailyLoginBonusInformationFactory(), MasterLoginDailyBonusInformationRepository().FindOpen(*serverTime),
      reply.userLoginDailyBonusDayDtoList);
}

void SaveGachaHistory(const std::vector<UserGachaDto>& rows) {
  ReplaceRecords<GachaHistoryRepository>(GachaHistoryFactory(), rows);
}

// Appends: it is the present box that replaces its store, whenever it is opened.
void SavePresentItemInformation(const LoginResponseDto& reply) {
  // An absent list is not the same as an empty one: absent leaves both the store and the total
  // alone, while an empty list adds nothing but still sets the total.
  if (!reply.userMailDtoList) return;
  AppendRecords<PresentItemInformationRepository>(PresentItemInformationFactory(), *reply.userMailDtoList);
  PresentItemInformationRepository().SetUserMailTotalCount(reply.userMailTotalCount);
}

// The users in this part of the reply are those who have sent a friend request, so they go to that
// store and not to the friends.
void SaveUserInformation(const std::vector<UserInformationDto>& rows) {
  ReplaceRecords<FriendRequestInformationRepository>(FriendRequestInformationFactory(), rows);
}

// An absent row is passed on as well, so TutorialState learns that the server has none.
void SaveTutorial(const std::optional<UserTutorialDto>& row) { TutorialState().SetUserTutorial(row); }

void SaveFunctionLock(const std::vector<UserFunctionUnlockDto>& rows) {
  ReplaceRecords<FunctionLockInformationRepository>(FunctionLockInformationFactory(), rows);
}

}  // namespace

void SetupLoginResponseService::Setup(const LoginResponseDto& loginResponseDto) const {
  const LoginResponseDto& reply = loginResponseDto;
  Fill(reply);
  // Called after Fill has returned, so its receivers find every store filled.
  OnComplete();
}

void SetupLoginResponseService::Fill(const LoginResponseDto& reply) {
  // Lives until the end of the function, so every save below happens while it exists. A new save
  // belongs after it.
  const StoreChanges::Writer writer(StoreChanges::Writer::LoginSetUp);
  // Has to stay ahead of SaveMemberInformation, which asks for the logged-in player's id.
  SavePlayer(reply);
  SaveUserBackup(reply.userBackupDto);
  SaveMemberInformation(reply.userCharacterDtoList);
  SavePlayerActiveSkills(reply.userPlayerSkillDtoList);
  SavePlayerCharacteristic(reply.userOccupationDtoList);
  SaveEquipmentInformation(reply.userEquipmentDtoList);
  SaveOrganizationInformation(reply.userCharacterPartyDtoList, reply.userPlayerSetDtoList);
  SaveMissionInformation(reply.userMissionDtoList);
  SaveMissionAreaInformation(reply);
  SaveMissionAreaBonusInformation(reply.masterAreaBonusInformationDtoList);
  SaveItemInformation(reply.userItemDtoList);
  SaveMandateInformation(reply);
  SaveLoginBonusInformation(reply);
  SaveGachaHistory(reply.userGachaDtoList);
  SaveRecipe(reply.userRecipeDtoList);
  SavePresentItemInformation(reply);
  SaveUserInformation(reply.userInformationDtoList);
  SaveTutorial(reply.userTutorialDto);
  SaveFunctionLock(reply.userFunctionUnlockDtoList);
  ReplaceRows<UserPaymentDtoRepository>(reply.userPaymentDtoList);
}

void SetupLoginResponseService::SaveMemberInformation(const std::vector<UserCharacterDto>& rows) {
  ReplaceRecords<MemberInformationRepository>(MemberInformationFactory(), rows, PlayerRepository::LoggedInPlayer().Id);
  // Sorting comes after the store has been refilled, since it works on the records that are there.
  // Equipment and recipes follow the same order.
  SortingCharacterListService().SortAsSaved();
}

void SetupLoginResponseService::SavePlayerActiveSkills(const std::vector<UserPlayerSkillDto>& rows) {
  ReplaceRecords<PlayerActiveSkillInformationRepository>(PlayerActiveSkillInformationFactory(), rows);
}

void SetupLoginResponseService::SavePlayerCharacteristic(const std::vector<UserOccupationDto>& rows) {
  ReplaceRecords<PlayerCharacteristicRepository>(PlayerCharacteristicFactory(), rows);
}

void SetupLoginResponseService::SaveEquipmentInformation(const std::vector<UserEquipmentDto>& rows) {
  ReplaceRecords<EquipmentInformationRepository>(EquipmentInformationFactory(), rows);
  SortingEquipmentListService().SortAsSaved();
}

void SetupLoginResponseService::SaveOrganizationInformation(const std::vector<UserCharacterPartyDto>& slotRows,
                                                            const std::vector<UserPlayerSetDto>& playerSets) {
  // Slots are built from the fixed counts and not from the rows: 6 teams of 4 always give 24
  // slots, most of them possibly empty. A row with set number 7 or order number 5 is never looked
  // up and so has no effect.
  MemberOrganizationInformationRepository().Clear();
  for (int setNumber = 1; setNumber <= TeamCount; ++setNumber) {
    SharedList<MemberOrganizationInformation> slots;
    for (int orderNumber = 1; orderNumber <= SlotsInTeam; ++orderNumber) {
      const int userCharacterId = MemberInSlot(slotRows, setNumber, orderNumber);
      // Each slot goes both into its own store and into the list from which its team is built, so
      // a team is created only when its four slots are complete.
      slots.push_back(MemberOrganizationInformationFactory().Create(setNumber, orderNumber, userCharacterId));
      MemberOrganizationInformationRepository().Set(slots.back());
    }
    OrganizationInformationRepository().Set(
        OrganizationInformationFactory().Create(PlayerSetOf(playerSets, setNumber), slots));
  }
}

void SetupLoginResponseService::SaveItemInformation(const std::vector<UserItemDto>& rows) {
  // As with the other replaced stores, an item missing from the reply is gone afterwards, so the
  // server has to send the full list.
  ReplaceRecords<ItemInformationRepository>(ItemInformationFactory(), rows);
}

void SetupLoginResponseService::SaveRecipe(const std::vector<UserRecipeDto>& rows) {
  ReplaceRecords<EquipmentRecipeInformationRepository>(EquipmentRecipeInformationFactory(), rows);
  SortingEquipmentRecipeListService().SortAsSaved();
}

}  // namespace Vantle
