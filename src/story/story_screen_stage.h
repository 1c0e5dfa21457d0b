// The slots that a story's characters stand in. A line's first character always takes slot 0, its second slot 1.
#pragma once

#include <string>

#include "domain/story/story_action.h"
#include "engine/scene/component.h"

namespace Vantle {

class StoryScreenActor;

class StoryScreenStage : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();

  // The slot takes the actor's picture each time it is used.
  void SlideInActor(size_t index, const Actor& actor, const std::string& startPosition, const std::string& endPosition,
                    Handler<void()> callback);
  void SlideOutActor(size_t index, const Actor& actor, const std::string& endPosition, Handler<void()> callback);
  void FadeInActor(size_t index, const Actor& actor, const std::string& endPosition, Handler<void()> callback);
  void FadeOutOutActor(size_t index, const Actor& actor, Handler<void()> callback);
  // Lights this slot and dims the others.
  void BringToFrontActor(size_t index, const Actor& actor);
  void SendBackwardAllActor();

  Ref<StoryScreenActor> GetOnStageActor(size_t index) const { return onStageActors.at(index); }
  Ref<StoryScreenActor> GetOutStageActor() const;
  void Stop();

 private:
  Ref<StoryScreenActor> Cast(size_t index, const Actor& actor) const;

  std::vector<Ref<StoryScreenActor>> actors;
  std::vector<Ref<StoryScreenActor>> outStageActors;
  std::vector<Ref<StoryScreenActor>> onStageActors;
};

}  // namespace Vantle
