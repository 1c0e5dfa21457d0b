#pragma once

// Rewards for logging in: campaigns with a sequence of rewards, and a calendar with one reward a day of the month.
// The stores hold those that paid out at this login, until the login bonus screen has shown them.

#include <string>

#include "domain/shared/record_repository.h"

namespace Vantle {

struct MasterLoginBonusDetailDto;
struct MasterLoginBonusInformationDto;
struct MasterLoginBonusItemDto;
struct MasterLoginDailyBonusDayDto;
struct MasterLoginDailyBonusInformationDto;

enum class LoginBonusType : int { None = 0, Nomal = 1, Event = 2 };

// Received means at this very login.
enum class LoginBonusItemStatus : int { None = 0, AlreadyReceived = 1, Received = 2, NotReceved = 3 };

struct LoginBonusRewardItemInformation {
  int ItemId = 0;
  int ItemCount = 0;
};

// One step of a campaign, or one day of the calendar.
struct LoginBonusRewardInformation {
  LoginBonusItemStatus Status = LoginBonusItemStatus::None;
  SharedList<LoginBonusRewardItemInformation> Items;
};

using DailyLoginBonusRewardInformation = LoginBonusRewardInformation;

struct LoginBonusInformationBase {
  int Id = 0;
  SharedList<LoginBonusRewardInformation> RewardInformations;  // In the order of the master table.

  virtual ~LoginBonusInformationBase() = default;

  // Something was received at this login.
  bool ReceiveItemExists() const;
};

struct LoginBonusInformation : LoginBonusInformationBase {
  LoginBonusType Type = LoginBonusType::None;
  std::string StartDate;
  std::string EndDate;
  std::string LoginMessage;
  int AssetbundleId = 0;
};

struct DailyLoginBonusInformation : LoginBonusInformationBase {};

class LoginBonusRewardItemInformationFactory {
 public:
  std::shared_ptr<LoginBonusRewardItemInformation> Create(const MasterLoginBonusItemDto& row) const;
};

// These four read the player's bonus rows, which are stored only while a login reply is being applied.
class LoginBonusRewardInformationFactory {
 public:
  std::shared_ptr<LoginBonusRewardInformation> Create(const MasterLoginBonusDetailDto& step) const;
};

class DailyLoginBonusRewardInformationFactory {
 public:
  std::shared_ptr<DailyLoginBonusRewardInformation> Create(const MasterLoginDailyBonusDayDto& day) const;
};

class LoginBonusInformationFactory {
 public:
  std::shared_ptr<LoginBonusInformation> Create(const MasterLoginBonusInformationDto& campaign) const;
};

class DailyLoginBonusInformationFactory {
 public:
  std::shared_ptr<DailyLoginBonusInformation> Create(const MasterLoginDailyBonusInformationDto& month) const;
};

// The bonuses that the login granted, until their page has shown them and lets them go: the page's own queue.
template <class Bonus>
class LoginBonusRepository : public ListRepository<Bonus, Keeper::Pages> {
 public:
  std::shared_ptr<Bonus> Find(int id) const { return this->template FirstWith<int>(&Bonus::Id, id); }
};

using LoginBonusInformationRepository = LoginBonusRepository<LoginBonusInformation>;
using DailyLoginBonusInformationRepository = LoginBonusRepository<DailyLoginBonusInformation>;

struct LoginBonusInformationPayload {
  SharedList<LoginBonusInformation> LoginBonusInformations;
  SharedList<DailyLoginBonusInformation> DailyLoginBonusInformations;
};

}  // namespace Vantle
