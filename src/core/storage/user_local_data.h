#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/fields.h"
#include "base/ordered_map.h"
#include "core/storage/local_storage_data.h"
#include "core/storage/option_payload.h"

namespace Vantle {

// What this device remembers of its player. Times are Unix seconds.
struct UserLocalData : ILocalStorageData {
  static constexpr const char* TypeName = "UserLocalData";
  // A fresh record would log in as a new account, and so lose the player's own: the player is told instead, and the
  // damaged file stays for a later look.
  static constexpr bool StartsAfreshWhenUnreadable = false;
  static constexpr bool KeepsUnreadableFile = true;

  std::string uuId;  // The key to the account: without it there is no logging in again.
  int64_t dailyWorkMandateReadingTime = 0;
  OrderedMap<int, int64_t> regularMandateReadingTime;  // By mandate id.
  OrderedMap<int, int64_t> characterBookReadingTime;   // By book number.
  int64_t homeCharacterGreeingTime = 0;
  std::string serviceKey;                        // Identifies the player to customer support.
  std::shared_ptr<OptionPayload> optionPayload;  // Null until the options are first stored.
  bool isRejected = false;                       // The last games-service sign-in did not succeed.
  std::string appleStoreUri;
  std::string GooglePlayUri;
  std::string pendingProduct;

  VANTLE_FIELDS(uuId, dailyWorkMandateReadingTime, regularMandateReadingTime, characterBookReadingTime,
                homeCharacterGreeingTime, serviceKey, optionPayload, isRejected, appleStoreUri, GooglePlayUri,
                pendingProduct)
};

}  // namespace Vantle
