#include "domain/option/option_setting_service.h"

#include "base/files.h"
#include "base/log.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"

namespace Vantle {

// The options are read as the sound starts and as a battle opens: a device that takes no file, not even the fresh
// record of a first start, leaves the defaults in force rather than stopping either.
OptionPayload OptionSettingService::Load() {
  try {
    const auto userLocalData = LocalStorage::LoadFromFile<UserLocalData>();
    return userLocalData && userLocalData->optionPayload ? *userLocalData->optionPayload : OptionPayload();
  } catch (const FileError& error) {
    Log::Warning("The options cannot be read from the device and stay at their defaults: {0}", error.what());
    return OptionPayload();
  }
}

// An unreadable user file is kept for the take-over, not replaced by one that holds only the options.
void OptionSettingService::Save(const OptionPayload& options) {
  const auto userLocalData = LocalStorage::LoadFromFile<UserLocalData>();
  if (!userLocalData) return;
  userLocalData->optionPayload = std::make_shared<OptionPayload>(options);
  LocalStorage::SaveToFile(userLocalData);
}

bool OptionSettingService::Equals(const OptionPayload& first, const OptionPayload& second) {
  return first.BgmValue == second.BgmValue && first.SeValue == second.SeValue &&
         first.VoiceValue == second.VoiceValue && first.Notification == second.Notification &&
         first.Resolution == second.Resolution;
}

void OptionSettingService::Reflection(const OptionPayload& options) const {
  volumeControl->SetBgmVolume(options.BgmValue);
  volumeControl->SetSeVolume(options.SeValue);
  volumeControl->SetVoiceVolume(options.VoiceValue);
}

}  // namespace Vantle
