/*
 * Directs the characters' slots on a story's stage. Each action on a single slot goes through
 * Cast, which picks the slot by index and gives it the actor's picture, and then passes the
 * movement and its callback on to the slot. Initialize must run first, because it fills the list
 * that the indexes refer to.
 */
#include "story/story_screen_stage.h"

#include "engine/layout/binder.h"
#include "story/story_screen_actor.h"

namespace Vantle {

VANTLE_COMPONENT(StoryScreenStage)

void StoryScreenStage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(actors);
}

void StoryScreenStage::Initialize() {
  for (const auto& slot : actors) slot->Hide();
  onStageActors = outStageActors = actors;
}

Ref<StoryScreenActor> StoryScreenStage::Cast(size_t index, const Actor& actor) const {
  // An index past the last slot throws std::out_of_range from at().
  const auto slot = GetOnStageActor(index);
  slot->SetImage(actor.ActorImage);
  return slot;
}

void StoryScreenStage::SlideInActor(size_t index, const Actor& actor, const std::string& startPosition,
                                    const std::string& endPosition, Handler<void()> callback) {
  const auto slot = Cast(index, actor);
  // The entry position is set before the slide, which then moves the slot from there to
  // endPosition.
  slot->SetEntryPosition(startPosition);
  slot->SlideIn(endPosition, std::move(callback));
  slot->OnFront();
}

void StoryScreenStage::SlideOutActor(size_t index, const Actor& actor, const std::string& endPosition,
                                     Handler<void()> callback) {
  Cast(index, actor)->SlideOut(endPosition, std::move(callback));
}

void StoryScreenStage::FadeInActor(size_t index, const Actor& actor, const std::string& endPosition,
                                   Handler<void()> callback) {
  const auto slot = Cast(index, actor);
  slot->SetPosition(endPosition);
  slot->OnFront();
  slot->FadeIn(std::move(callback));
}

void StoryScreenStage::FadeOutOutActor(size_t index, const Actor& actor, Handler<void()> callback) {
  Cast(index, actor)->FadeOut(std::move(callback));
}

void StoryScreenStage::BringToFrontActor(size_t index, const Actor& actor) {
  // All slots are dimmed first and the chosen one is lit afterwards; the reverse order would dim
  // it too.
  SendBackwardAllActor();
  Cast(index, actor)->OnFront();
}

void StoryScreenStage::SendBackwardAllActor() {
  for (const auto& slot : onStageActors) slot->OnBackward();
}

Ref<StoryScreenActor> StoryScreenStage::GetOutStageActor() const {
  return outStageActors.empty() ? nullptr : outStageActors.front();
}

void StoryScreenStage::Stop() {
  for (const auto& slot : actors) slot->Stop();
}

}  // namespace Vantle
