#pragma once

#include "base/fields.h"

namespace Vantle {

// The player's options, kept in the saved user record.
struct OptionPayload {
  // Volumes run from 0 to 1.
  float BgmValue = 0.5f;
  float SeValue = 0.5f;
  float VoiceValue = 0.5f;
  bool Notification = true;
  int Resolution = 0;  // The index of the chosen screen resolution.
  VANTLE_FIELDS(BgmValue, SeValue, VoiceValue, Notification, Resolution)

  OptionPayload() = default;
  OptionPayload(float bgmValue, float seValue, float voiceValue, bool notification, int resolution)
      : BgmValue(bgmValue),
        SeValue(seValue),
        VoiceValue(voiceValue),
        Notification(notification),
        Resolution(resolution) {}
};

}  // namespace Vantle
