// Takes a story's script out of its bundle and keeps it while the story plays.
#pragma once

#include "assets/resources/local_resorce_loader.h"
#include "domain/story/story_script_data.h"

namespace Vantle {

class StoryScriptRepository {
 public:
  std::shared_ptr<StoryScriptData> Find(int storyId) const;
  void Set(int storyId, std::shared_ptr<StoryScriptData> data) const;
  void Clear() const;
};

class StoryScriptLoader : public LocalResorceLoader {
 public:
  // Calls one of the two handlers, with no loader, before it returns.
  void LoadScript(int storyId);
  std::shared_ptr<StoryScriptData> GetScriptData() const { return storyScriptData; }

 private:
  void OnLoadScript(int storyId, const AssetPtr& loaded);

  std::shared_ptr<StoryScriptData> storyScriptData;
};

}  // namespace Vantle
