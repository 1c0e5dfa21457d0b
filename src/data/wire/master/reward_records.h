// Master rows for mandate rewards, login bonuses and the gacha.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A reward of a mandate.
struct MasterOrderItemDto {
  int id = 0;
  int orderItemGroupId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, orderItemGroupId, itemId, amount)
};

// A login-bonus campaign.
struct MasterLoginBonusInformationDto {
  int id = 0;
  int bonusType = 0;  // 1 if it runs whatever the dates say.
  std::string title;
  std::string startDate;
  std::string endDate;
  std::string loginMessage;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, bonusType, title, startDate, endDate, loginMessage, assetbundleId)
};

// One day of a campaign.
struct MasterLoginBonusDetailDto {
  int id = 0;
  int loginBonusInformationId = 0;
  std::string message;
  int orderNumber = 0;
  int loginBonusItemGroupId = 0;
  VANTLE_FIELDS(id, loginBonusInformationId, message, orderNumber, loginBonusItemGroupId)
};

// An item handed out on a bonus day.
struct MasterLoginBonusItemDto {
  int id = 0;
  int loginBonusItemGroupId = 0;
  int itemId = 0;
  int amount = 0;
  VANTLE_FIELDS(id, loginBonusItemGroupId, itemId, amount)
};

// The daily-bonus calendar of one month.
struct MasterLoginDailyBonusInformationDto {
  int id = 0;
  int year = 0;
  int month = 0;
  std::string name;
  VANTLE_FIELDS(id, year, month, name)
};

// One day of such a calendar.
struct MasterLoginDailyBonusDayDto {
  int id = 0;
  int loginDailyBonusInformationId = 0;
  int day = 0;
  int loginBonusItemGroupId = 0;
  VANTLE_FIELDS(id, loginDailyBonusInformationId, day, loginBonusItemGroupId)
};

// A draw button. The gacha rows come with the schedule reply, not with the master download.
struct MasterGachaDto {
  int id = 0;
  int gachaGroupId = 0;
  std::string name;
  int gachaCategoryId = 0;
  int gachaPageId = 0;
  int pageNumber = 0;
  int pageButtonId = 0;
  std::string description;
  int itemId = 0;  // The currency, and below it the price.
  int amount = 0;
  int gachaRateGroupId = 0;
  int drawCount = 0;
  int maxAmount = 0;
  std::string startDate;
  std::string endDate;
  VANTLE_FIELDS(id, gachaGroupId, name, gachaCategoryId, gachaPageId, pageNumber, pageButtonId, description, itemId,
                amount, gachaRateGroupId, drawCount, maxAmount, startDate, endDate)
};

// A page of draw buttons.
struct MasterGachaPageDto {
  int id = 0;
  int gachaGroupId = 0;
  int pageNumber = 0;
  std::string listUrl;
  std::string mainResourceUrl;
  std::string gadgetUrl;  // The title image.
  int itemId = 0;
  VANTLE_FIELDS(id, gachaGroupId, pageNumber, listUrl, mainResourceUrl, gadgetUrl, itemId)
};

// A character featured on a page.
struct MasterGachaPagePickupCharacterDto {
  int id = 0;
  int gachaPageId = 0;
  int characterId = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, gachaPageId, characterId, assetbundleId)
};

}  // namespace Vantle
