#pragma once

// Loads, saves and applies the player's options.

#include "core/storage/option_payload.h"

namespace Vantle {

// Where the volumes take effect. The sound manager is one.
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;

  virtual void SetBgmVolume(float volume) = 0;
  virtual void SetSeVolume(float volume) = 0;
  virtual void SetVoiceVolume(float volume) = 0;
};

class OptionSettingService {
 public:
  // The control must outlive the service.
  explicit OptionSettingService(VolumeControl& control) : volumeControl(&control) {}

  // The defaults until something has been saved, and while the device refuses the save file.
  static OptionPayload Load();
  static void Save(const OptionPayload& options);
  static bool Equals(const OptionPayload& first, const OptionPayload& second);

  // Puts these volumes, or the saved ones, in force.
  void Reflection(const OptionPayload& options) const;
  void Reflection() const { Reflection(Load()); }

 private:
  VolumeControl* volumeControl;
};

}  // namespace Vantle
