#pragma once

// The steps of a story scene, one class for each kind of script line.

#include <map>

#include "domain/story/story_script_data.h"

namespace Vantle {

// One character picture.
struct Actor {
  int ActorImage = 0;
};

// How one character behaves in one step.
struct ActorParameter {
  int Image = 0;
  std::string StartPosition;
  std::string EndPosition;
  std::string Emotion;
  std::string Effect;
  float EffectTime = 0.0f;
};

class StoryActionBase {
 public:
  int VOICE;
  int SE;
  int BGM;
  bool BGMStop;
  std::string ScreenEffect;
  float ScreenEffectTime;

  virtual ~StoryActionBase() = default;

  // Null for a picture that plays no part in this step.
  std::shared_ptr<ActorParameter> GetActorParameter(int actorImage) const;

 protected:
  explicit StoryActionBase(const ScriptParam& param);

 private:
  void AddActorParameter(ActorParameter parameter);

  std::map<int, std::shared_ptr<ActorParameter>> actorParameters;
};

// A step that moves the line's characters or lets them speak.
class ActorAction : public StoryActionBase {
 public:
  SharedList<Actor> Actors;

  ActorAction(const ScriptParam& param, SharedList<Actor> actors) : StoryActionBase(param), Actors(std::move(actors)) {}
};

class ActorSlideIn : public ActorAction {
 public:
  using ActorAction::ActorAction;
};

class ActorSlideOut : public ActorAction {
 public:
  using ActorAction::ActorAction;
};

class ActorFadeIn : public ActorAction {
 public:
  using ActorAction::ActorAction;
};

class ActorFadeOut : public ActorAction {
 public:
  using ActorAction::ActorAction;
};

class ActorTalk : public ActorAction {
 public:
  std::string Name;
  std::string Words;
  std::string BalloonPosition;

  ActorTalk(const ScriptParam& param, SharedList<Actor> actors);
};

// The class's name hides the field's; read it through the base: `action.StoryActionBase::ScreenEffect`.
class ScreenEffect : public StoryActionBase {
 public:
  explicit ScreenEffect(const ScriptParam& param) : StoryActionBase(param) {}
};

}  // namespace Vantle
