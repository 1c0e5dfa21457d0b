/*
 * Joins the master tables of login bonuses with the player's own bonus rows to build the records
 * that describe a login bonus. Campaigns and calendar months go the same way: their child rows are
 * looked up by id, turned into rewards by a factory, and given a status and items by
 * BuildLoginReward. The player's rows enter only as that status, so they have to be stored before
 * Create runs. ReceiveItemExists later reads nothing but the finished statuses.
 */
#include "domain/reward/login_bonus_information.h"

#include "core/constants/game_constant.h"
#include "data/master_repositories.h"
#include "data/user_repositories.h"

namespace Vantle {

namespace {

// `playerRow` is null for a reward that is still to come.
template <class PlayerRow>
std::shared_ptr<LoginBonusRewardInformation> BuildLoginReward(const std::shared_ptr<PlayerRow>& playerRow,
                                                              int itemGroupId) {
  auto status = LoginBonusItemStatus::NotReceved;
  if (playerRow) {
    // A row in the achieved state stands for this login, and a row in another state counts as
    // taken earlier. Three steps with an achieved row, a row in another state and no row come out
    // as Received, AlreadyReceived and NotReceved.
    status = playerRow->bonusStatus == GameConstant::BONUS_STATUS_ACHIEVE ? LoginBonusItemStatus::Received
                                                                          : LoginBonusItemStatus::AlreadyReceived;
  }
  const auto itemRows = MasterLoginBonusItemRepository().FindByLoginBonusItemGroupId(itemGroupId);
  return Share(LoginBonusRewardInformation{status, CreateEach(LoginBonusRewardItemInformationFactory(), itemRows)});
}

}  // namespace

// False for an empty list, and for a bonus whose rewards were all taken earlier or are still to
// come.
bool LoginBonusInformationBase::ReceiveItemExists() const {
  return std::any_of(RewardInformations.begin(), RewardInformations.end(),
                     [](const auto& reward) { return reward->Status == LoginBonusItemStatus::Received; });
}

std::shared_ptr<LoginBonusRewardItemInformation> LoginBonusRewardItemInformationFactory::Create(
    const MasterLoginBonusItemDto& row) const {
  return Share(LoginBonusRewardItemInformation{row.itemId, row.amount});
}

// The step's own id finds the player's row, while its group id finds the items, so steps that name
// the same group show the same items but keep separate statuses.
std::shared_ptr<LoginBonusRewardInformation> LoginBonusRewardInformationFactory::Create(
    const MasterLoginBonusDetailDto& step) const {
  return BuildLoginReward(UserLoginBonusDetailRepository().FindByLoginBonusDetailId(step.id),
                          step.loginBonusItemGroupId);
}

std::shared_ptr<DailyLoginBonusRewardInformation> DailyLoginBonusRewardInformationFactory::Create(
    const MasterLoginDailyBonusDayDto& day) const {
  return BuildLoginReward(UserLoginDailyBonusDayRepository().FindByLoginDailyBonusDayId(day.id),
                          day.loginBonusItemGroupId);
}

std::shared_ptr<LoginBonusInformation> LoginBonusInformationFactory::Create(
    const MasterLoginBonusInformationDto& campaign) const {
  const auto steps = MasterLoginBonusDetailRepository().FindByLoginBonusInformationId(campaign.id);
  auto bonus = std::make_shared<LoginBonusInformation>();
  bonus->Id = campaign.id;
  bonus->RewardInformations = CreateEach(LoginBonusRewardInformationFactory(), steps);
  bonus->Type = static_cast<LoginBonusType>(campaign.bonusType);
  bonus->StartDate = campaign.startDate;
  bonus->EndDate = campaign.endDate;
  bonus->LoginMessage = campaign.loginMessage;
  bonus->AssetbundleId = campaign.assetbundleId;
  return bonus;
}

std::shared_ptr<DailyLoginBonusInformation> DailyLoginBonusInformationFactory::Create(
    const MasterLoginDailyBonusInformationDto& month) const {
  const auto days = MasterLoginDailyBonusDayRepository().FindByLoginDailyBonusInformationId(month.id);
  auto bonus = std::make_shared<DailyLoginBonusInformation>();
  bonus->Id = month.id;
  bonus->RewardInformations = CreateEach(DailyLoginBonusRewardInformationFactory(), days);
  return bonus;
}

}  // namespace Vantle
