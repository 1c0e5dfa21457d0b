/*
 * Turns a script's lines into a scene in two passes: the first fills the actor table, the second
 * makes the steps, which look their actors up in it. The table must therefore be complete before a
 * step is made.
 */
#include "domain/story/story.h"

namespace Vantle {

std::shared_ptr<StoryActionBase> StoryActionFactory::Create(const ScriptParam& param, const ActorTable& actors) const {
  // Tested before the type, so a skipped line may hold an unknown type without raising the error
  // below.
  if (param.id < 1) return nullptr;
  const SharedList<Actor> cast = CreateActorList(param, actors);
  if (param.type == ScriptParamType::SlideIn) return std::make_shared<ActorSlideIn>(param, cast);
  if (param.type == ScriptParamType::SlideOut) return std::make_shared<ActorSlideOut>(param, cast);
  if (param.type == ScriptParamType::FadeIn) return std::make_shared<ActorFadeIn>(param, cast);
  if (param.type == ScriptParamType::FadeOut) return std::make_shared<ActorFadeOut>(param, cast);
  if (param.type == ScriptParamType::Talk) return std::make_shared<ActorTalk>(param, cast);
  if (param.type == ScriptParamType::ScreenEffect) return std::make_shared<ScreenEffect>(param);
  Fail("undefine type. type=" + param.type);
}

SharedList<Actor> StoryActionFactory::CreateActorList(const ScriptParam& param, const ActorTable& actors) const {
  return WithoutAbsent<Actor>({actors.Get(param.actor1Image), actors.Get(param.actor2Image)});
}

std::shared_ptr<Story> StoryFactory::Create(int storyId, const StoryScriptData& data) const {
  Story story{storyId};
  // Skipped lines count here too: a picture named only on a line with id 0 still gets its entry. A
  // picture named again keeps its first Actor.
  for (const ScriptParam& line : data.list) {
    for (const int image : {line.actor1Image, line.actor2Image}) {
      if (!story.Actors.Contains(image)) story.Actors.Add(image, Share(Actor{image}));
    }
  }
  for (const ScriptParam& line : data.list) {
    if (auto action = StoryActionFactory().Create(line, story.Actors)) story.Actions.push_back(std::move(action));
  }
  return Share(std::move(story));
}

}  // namespace Vantle
