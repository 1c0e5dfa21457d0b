/*
 * Takes a story's actions from a queue and plays each by its type. Movements and screen effects
 * set acting and reach OnActionComplete when they end, which clears it and calls PlayNextAction. A
 * spoken line leaves acting false and waits for PlayNextAction to be called from outside. When the
 * queue is empty, CompleteStory tells the owner.
 */
#include "story/story_payload_renderer.h"

#include "assets/sound/sound_manager.h"
#include "base/log.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "story/story_balloon.h"
#include "story/story_screen_actor.h"
#include "story/story_screen_effects.h"
#include "story/story_screen_stage.h"

namespace Vantle {
namespace {

constexpr float PauseAfterMovement = 0.3f;
constexpr float PauseAfterFadeOut = 0.6f;

void TraceStep(const char* step) { Log::Info("{0} time={1}", step, Time::RealNow()); }

// A number of 0 or less means no sound. Without a sound manager the story plays on silently.
void PlaySoundsOf(const StoryActionBase& action) {
  const auto sound = SoundManager::GetInstance();
  if (!sound) return;
  if (action.SE > 0) sound->PlayInGameSe(std::to_string(action.SE));
  if (action.VOICE > 0) sound->PlayInGameVoice(std::to_string(action.VOICE));
}

}  // namespace

VANTLE_COMPONENT(StoryPayloadRenderer)

void StoryPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(screenHitArea);
  BIND_PEERS(stage, storyBalloon, screenEffectContainer);
}

void StoryPayloadRenderer::Render(const StoryPayload& payload) {
  // Copies the queue, since playing removes each action from it and the payload is const.
  actions.assign(payload.Actions.begin(), payload.Actions.end());
  PlayNextAction();
}

void StoryPayloadRenderer::PlayNextAction() {
  TraceStep("PlayNextAction");
  if (actions.empty()) return CompleteStory();
  // A copy of the shared_ptr, not a reference: pop_front destroys the queue's own, and the action
  // is still used below.
  const auto currentAction = actions.front();
  actions.pop_front();
  PlaySoundsOf(*currentAction);

  const StoryActionBase* action = currentAction.get();
  if (const auto* slideIn = dynamic_cast<const ActorSlideIn*>(action)) return EntryActor(*slideIn);
  if (const auto* slideOut = dynamic_cast<const ActorSlideOut*>(action)) return LeaveActor(*slideOut);
  if (const auto* fadeIn = dynamic_cast<const ActorFadeIn*>(action)) return FadeInActor(*fadeIn);
  if (const auto* fadeOut = dynamic_cast<const ActorFadeOut*>(action)) return FadeOutActor(*fadeOut);
  if (const auto* talk = dynamic_cast<const ActorTalk*>(action)) return TalkActor(*talk);
  if (dynamic_cast<const ScreenEffect*>(action)) PlayScreenEffect(*action);
}

void StoryPayloadRenderer::Stop() {
  // Kills the pause between two actions, whose end would otherwise start the next one after the
  // stop.
  tween.Kill();
  acting = false;
  storyBalloon->Stop();
  if (screenEffect) screenEffect->Stop();
}

template <class Move>
void StoryPayloadRenderer::MoveActors(const ActorAction& action, void (StoryPayloadRenderer::*onComplete)(),
                                      Move move) {
  // Only one actor may carry the callback, or the story would advance once for each of them. The
  // exchange hands it to the first actor with parameters and leaves an empty handler for the rest:
  // if slot 0 has none, slot 1 gets the callback and slot 2 an empty one.
  Handler<void()> callback{this, onComplete};
  acting = true;
  for (size_t slot = 0; slot < action.Actors.size(); ++slot) {
    const Actor& actor = *action.Actors[slot];
    if (const auto parameter = action.GetActorParameter(actor.ActorImage))
      move(slot, actor, *parameter, std::exchange(callback, {}));
  }
  // A callback still here means that no actor moved, so nothing would ever report the end of this
  // action.
  if (!callback) return;
  acting = false;
  PassEmptyAction();
}

void StoryPayloadRenderer::EntryActor(const ActorSlideIn& action) {
  TraceStep("EntryActor");
  storyBalloon->Hide();  // The last speaker's name and words are not the newcomer's.
  MoveActors(action, &StoryPayloadRenderer::OnEntoryActorComplete,
             [this](size_t slot, const Actor& actor, const ActorParameter& parameter, Handler<void()> done) {
               stage->SlideInActor(slot, actor, parameter.StartPosition, parameter.EndPosition, std::move(done));
             });
}

void StoryPayloadRenderer::LeaveActor(const ActorSlideOut& action) {
  TraceStep("LeaveActor");
  MoveActors(action, &StoryPayloadRenderer::OnEntoryActorComplete,
             [this](size_t slot, const Actor& actor, const ActorParameter& parameter, Handler<void()> done) {
               stage->SlideOutActor(slot, actor, parameter.EndPosition, std::move(done));
             });
}

void StoryPayloadRenderer::FadeInActor(const ActorFadeIn& action) {
  TraceStep("FadeInActor");
  storyBalloon->Hide();
  MoveActors(action, &StoryPayloadRenderer::OnEntoryActorComplete,
             [this](size_t slot, const Actor& actor, const ActorParameter& parameter, Handler<void()> done) {
               stage->FadeInActor(slot, actor, parameter.EndPosition, std::move(done));
             });
}

void StoryPayloadRenderer::FadeOutActor(const ActorFadeOut& action) {
  // Ends in its own handler because a fade-out is followed by the longer pause, 0.6 instead of
  // 0.3.
  MoveActors(action, &StoryPayloadRenderer::OnLeaveActorComplete,
             [this](size_t slot, const Actor& actor, const ActorParameter&, Handler<void()> done) {
               stage->FadeOutOutActor(slot, actor, std::move(done));
             });
}

void StoryPayloadRenderer::OnEntoryActorComplete() {
  TraceStep("OnEntoryActorComplete");
  PauseBeforeNextAction(PauseAfterMovement);
}

void StoryPayloadRenderer::OnLeaveActorComplete() {
  TraceStep("OnLeaveActorComplete");
  PauseBeforeNextAction(PauseAfterFadeOut);
}

// acting stays true during the pause and is cleared by OnActionComplete, so taps are ignored until
// then.
void StoryPayloadRenderer::PauseBeforeNextAction(float seconds) {
  tween.Kill();
  tween = Delay(seconds, [this] { OnActionComplete(); });
}

// An action that does nothing waits for a tap. Before the first spoken line none can come.
void StoryPayloadRenderer::PassEmptyAction() {
  // TalkActor switches the hit area on with the first line. From then on a tap can move the story
  // along; until then the action has to complete itself.
  if (!screenHitArea->IsActive()) OnActionComplete();
}

void StoryPayloadRenderer::TalkActor(const ActorTalk& action) {
  TraceStep("TalkActor");
  // A line without actors has nobody to bring forward, so everyone on stage steps back.
  if (action.Actors.empty()) stage->SendBackwardAllActor();
  for (size_t slot = 0; slot < action.Actors.size(); ++slot) {
    const Actor& actor = *action.Actors[slot];
    const auto parameter = action.GetActorParameter(actor.ActorImage);
    // An actor without parameters is left as it stands: not brought forward, no effect, no
    // emotion.
    if (!parameter) continue;
    stage->BringToFrontActor(slot, actor);
    if (!parameter->Effect.empty()) stage->GetOnStageActor(slot)->PlayEffect(parameter->Effect, parameter->EffectTime);
    if (!parameter->Emotion.empty()) stage->GetOnStageActor(slot)->PlayEmotion(parameter->Emotion);
  }

  // The side is set first, as the name and the words go to the balloon it selects.
  storyBalloon->SetPosition(action.BalloonPosition);
  storyBalloon->SetName(action.Name);
  storyBalloon->ShowMessage(action.Words);
  screenHitArea->SetActive(true);

  if (action.ScreenEffect.empty()) return;
  screenEffect = screenEffectContainer->GetEffect(action.ScreenEffect);
  // Runs beside the line without setting acting, so a tap is still accepted while it plays.
  if (screenEffect) screenEffect->Play(action.ScreenEffectTime);
}

void StoryPayloadRenderer::PlayScreenEffect(const StoryActionBase& action) {
  TraceStep("ScreenEffect");
  if (action.ScreenEffect.empty()) return PassEmptyAction();
  screenEffect = screenEffectContainer->GetEffect(action.ScreenEffect);
  if (!screenEffect) {
    Log::Error("ScreenEffectが取得できない action.ScreenEffect={0}", action.ScreenEffect);
    // An unknown effect is logged and passed over at once; otherwise the story would wait for an
    // end that never comes.
    return OnActionComplete();
  }
  screenEffect->OnCompleteHandler.Add(this, &StoryPayloadRenderer::OnActionComplete);
  // Set before Play, so that an effect ending inside Play does not leave acting true behind it.
  acting = true;
  screenEffect->Play(action.ScreenEffectTime);
}

}  // namespace Vantle
