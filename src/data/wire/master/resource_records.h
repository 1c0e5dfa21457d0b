// Master rows for downloadable assets, stories and spoken lines.
#pragma once

#include <string>

#include "base/fields.h"

namespace Vantle {

// A downloadable bundle. Every assetbundleId elsewhere points here.
struct MasterAssetbundleDto {
  int id = 0;
  std::string fileName;  // The asset to load from the bundle.
  std::string tagName;   // The bundle's own name.
  std::string iosUrl;
  std::string androidUrl;
  int version = 0;
  VANTLE_FIELDS(id, fileName, tagName, iosUrl, androidUrl, version)
};

// A piece of music, an effect or a voice.
struct MasterSoundDto {
  int id = 0;
  std::string name;
  int soundType = 0;
  int loadTimingType = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, soundType, loadTimingType, assetbundleId)
};

// A story scene. Each Json field is empty or holds {"array":[...]}.
struct MasterStoryDto {
  int id = 0;
  std::string seJson;
  std::string voiceJson;  // Voice numbers; the thousands give the bundle id.
  std::string storyCharacterJson;
  std::string name;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, seJson, voiceJson, storyCharacterJson, name, assetbundleId)
};

// A figure that can appear in stories.
struct MasterStoryCharacterDto {
  int id = 0;
  std::string name;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, name, assetbundleId)
};

// A line that a character speaks.
struct MasterMessageDto {
  int id = 0;
  int characterId = 0;
  std::string comment;
  int messageCategoryId = 0;
  int voiceNumber = 0;
  int assetbundleId = 0;
  VANTLE_FIELDS(id, characterId, comment, messageCategoryId, voiceNumber, assetbundleId)
};

// A moment in battle that members may remark on.
struct MasterNavigationDto {
  int id = 0;
  std::string name;
  int timingId = 0;
  int priority = 0;
  std::string extentionValue1;
  std::string extentionValue2;
  std::string extentionValue3;
  VANTLE_FIELDS(id, name, timingId, priority, extentionValue1, extentionValue2, extentionValue3)
};

// Who says what at such a moment.
struct MasterNavigationInformationDto {
  int id = 0;
  int navigationId = 0;
  std::string name;
  int characterId = 0;
  int messageId = 0;
  VANTLE_FIELDS(id, navigationId, name, characterId, messageId)
};

// A banner of the carousel.
struct MasterBannerDto {
  int id = 0;
  int bannerType = 0;
  std::string imgUrl;
  std::string locationUrl;
  int locationScreenId = 0;
  int orderNumber = 0;
  std::string startDate;
  std::string endDate;
  VANTLE_FIELDS(id, bannerType, imgUrl, locationUrl, locationScreenId, orderNumber, startDate, endDate)
};

}  // namespace Vantle
