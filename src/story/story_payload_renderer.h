// Plays a story's actions in turn. Movements and screen effects go on by themselves; spoken lines wait for a tap.
#pragma once

#include <deque>

#include "domain/story/story.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class StoryBalloon;
class StoryScreenEffectContainer;
class StoryScreenEfffectBase;
class StoryScreenStage;

class StoryPayloadRenderer : public PayloadRendererBase {
 public:
  Handler<void()> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Render(const StoryPayload& payload);
  void PlayNextAction();
  void OnActionComplete() {
    acting = false;
    PlayNextAction();
  }
  // A movement, the pause after it or a screen effect that starts the next action when it ends. A tap meanwhile would
  // start one more, and the line it brings would be cut short by the one after it.
  bool IsActing() const { return acting; }
  void CompleteStory() const { OnCompleteHandler(); }
  void Stop();

 private:
  void EntryActor(const ActorSlideIn& action);
  void LeaveActor(const ActorSlideOut& action);
  void FadeInActor(const ActorFadeIn& action);
  void FadeOutActor(const ActorFadeOut& action);
  void TalkActor(const ActorTalk& action);
  void PlayScreenEffect(const StoryActionBase& action);

  // Calls `move` for each actor that has parameters. The first one's movement ends the action.
  template <class Move>
  void MoveActors(const ActorAction& action, void (StoryPayloadRenderer::*onComplete)(), Move move);
  void OnEntoryActorComplete();
  void OnLeaveActorComplete();
  void PauseBeforeNextAction(float seconds);
  void PassEmptyAction();

  Ref<StoryScreenStage> stage;
  Ref<StoryBalloon> storyBalloon;
  Ref<Node> screenHitArea;
  Ref<StoryScreenEffectContainer> screenEffectContainer;
  std::deque<std::shared_ptr<StoryActionBase>> actions;
  Tween tween;
  Ref<StoryScreenEfffectBase> screenEffect;
  bool acting = false;
};

}  // namespace Vantle
