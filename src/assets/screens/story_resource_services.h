// What a story needs before it plays.
#pragma once

#include "assets/resources/load_resource_service_base.h"

namespace Vantle {

// The story's script, its figures, its sound effects and its voices.
class StoryLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load(int storyId);

 private:
  void entrySoundAssetBundleTagName(int soundId);
};

}  // namespace Vantle
