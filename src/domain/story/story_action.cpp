/*
 * Copies a script line's values into a step and files its actors' parameters by picture id, where
 * GetActorParameter finds them.
 */
#include "domain/story/story_action.h"

namespace Vantle {

StoryActionBase::StoryActionBase(const ScriptParam& param)
    : VOICE(param.voice),
      SE(param.se),
      BGM(param.bgm),
      BGMStop(param.bgmStop),
      ScreenEffect(param.screenEffect),
      ScreenEffectTime(param.screenEffectTime) {
  // Actor 1 goes in before actor 2, so when both name the same picture, actor 2's parameters
  // replace the first ones.
  AddActorParameter({param.actor1Image, param.actor1StartPosition, param.actor1EndPosition, param.actor1Emotion,
                     param.actor1Effect, param.actor1EffectTime});
  AddActorParameter({param.actor2Image, param.actor2StartPosition, param.actor2EndPosition, param.actor2Emotion,
                     param.actor2Effect, param.actor2EffectTime});
}

void StoryActionBase::AddActorParameter(ActorParameter parameter) {
  const int image = parameter.Image;
  // An id of 0 means no actor, so an empty slot leaves no entry and a lookup of 0 gives null.
  if (image > 0) actorParameters[image] = Share(std::move(parameter));
}

std::shared_ptr<ActorParameter> StoryActionBase::GetActorParameter(int actorImage) const {
  const auto found = actorParameters.find(actorImage);
  return found == actorParameters.end() ? nullptr : found->second;
}

ActorTalk::ActorTalk(const ScriptParam& param, SharedList<Actor> actors)
    : ActorAction(param, std::move(actors)),
      Name(param.name),
      Words(param.words),
      BalloonPosition(param.balloonPosition) {}

}  // namespace Vantle
