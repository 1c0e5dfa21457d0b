// What a story needs before it plays.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

// The story's script, its figures, its sound effects and its voices.
class StoryLoadResourceService : public LoadResourceServiceBase {
 public:
  // The thousands of a voice id are the id of its bundle.
  static constexpr int VoiceIdsPerBundle = 1000;

  void Load(int storyId);

 private:
  void entrySoundAssetBundleTagName(int soundId);
};

}  // namespace Vantle
