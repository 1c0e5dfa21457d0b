#pragma once

// A story scene ready to play: the pictures that it needs and its steps in order.

#include "domain/shared/record_repository.h"
#include "domain/story/story_action.h"

namespace Vantle {

// By picture id, in order of first appearance. Lines without a character put the id 0 in it too.
using ActorTable = OrderedMap<int, std::shared_ptr<Actor>>;

struct Story {
  int StoryId = 0;
  ActorTable Actors;
  SharedList<StoryActionBase> Actions;
};

struct StoryPayload {
  ActorTable Actors;
  SharedList<StoryActionBase> Actions;
};

class StoryActionFactory {
 public:
  // Null for a line with an id below 1. Throws for an unknown type.
  std::shared_ptr<StoryActionBase> Create(const ScriptParam& param, const ActorTable& actors) const;
  SharedList<Actor> CreateActorList(const ScriptParam& param, const ActorTable& actors) const;
};

class StoryFactory {
 public:
  std::shared_ptr<Story> Create(int storyId, const StoryScriptData& data) const;
};

using StoryRepository = TableRepository<Story, &Story::StoryId>;

}  // namespace Vantle
