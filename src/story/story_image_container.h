// The pictures of a story's characters.
#pragma once

#include <map>

#include "domain/story/story.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace Vantle {

class StoryImageContainer : public Component {
 public:
  Handler<void()> OnCompleteHandler;
  Handler<void()> OnErrorHandler;

  void Initialize();
  // One after the other. A character without a master row or a picture is skipped, so the loading never fails.
  void LoadImages(int id, const ActorTable& actors);
  // Null, with a warning, for a picture that was not loaded.
  SpritePtr GetImage(int storyCharacterId) const;

  void Complete() const { OnCompleteHandler(); }
  void Error() const { OnErrorHandler(); }

 private:
  void LoadNext();
  void OnLoadImage(SpritePtr sprite);

  std::map<int, SpritePtr> sprites;
  int storyId = 0;
  std::vector<int> loadReserveList;
  size_t loadIndex = 0;
  int currentId = 0;
};

}  // namespace Vantle
