/*
 * Moves, fades, tints and animates one character's picture on the story stage. Position names from
 * the script are turned into coordinates by PositionOf, with one pair of x values for standing and
 * another for entering and leaving. Slides and fades share a single tween, so starting one ends
 * the other, and the caller's callback is attached to its completion. The shake keeps a tween of
 * its own and puts the actor back where it stood.
 */
#include "story/story_screen_actor.h"

#include "base/log.h"
#include "core/constants/game_color.h"
#include "engine/animation/animator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "story/story_image_container.h"

namespace Vantle {

VANTLE_COMPONENT(StoryEmotionBalloon)
VANTLE_COMPONENT(ActorShake)
VANTLE_COMPONENT(StoryScreenActor)

void StoryEmotionBalloon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(animator);
}

void StoryEmotionBalloon::Play(const std::string& stateName) { animator->Restart(stateName); }

void ActorShake::Bind(Binder& bind) {
  ActorEffectBase::Bind(bind);
  BIND_FIELDS(actor, animationTime, strength);
}

void ActorShake::Play(float duration) {
  Stop();  // Or the place to return to would be a swing of the last shake.
  beforePosition = actor->AnchoredPosition;
  // A duration of 0 or less falls back to the bound animationTime: 0 uses animationTime, 0.5 is
  // used as given.
  tween = Animate(actor).Shake(duration > 0 ? duration : animationTime, {strength, strength}).OnComplete([this] {
    Complete();
  });
}

void ActorShake::Complete() { actor->AnchoredPosition = beforePosition; }

void ActorShake::Stop() {
  // With no shake to end, beforePosition may be old or never set, and writing it back would move
  // the actor to the wrong place.
  if (!tween) return;
  tween.Kill();
  Complete();
}

void StoryScreenActor::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(ActorLeftX, ActorRightX, ActorY, ActorEntryLeftX, ActorEntryRightX, image, emotionBalloon, effects);
  BIND_PEERS(imageContainer);
}

void StoryScreenActor::SetImage(int storyCharacterId) {
  // The same id again changes nothing. The new id is stored before the lookup, so a picture that
  // was not found is not looked up again until another id has been set.
  if (std::exchange(imageId, storyCharacterId) != storyCharacterId)
    SetImage(imageContainer->GetImage(storyCharacterId));
}

void StoryScreenActor::SetImage(const AssetPtr& asset) { image->Sprite = AssetAs<Sprite>(asset); }

// The centre is always x 0, whichever pair is passed; left and right take leftX and rightX. Any
// other name gives no position, which SetPosition and SetEntryPosition answer by leaving the actor
// in place and SlideTo by going to the centre.
std::optional<Vec2> StoryScreenActor::PositionOf(const std::string& positionType, int leftX, int rightX) const {
  const auto at = [this](int x) { return Vec2{static_cast<float>(x), static_cast<float>(ActorY)}; };
  if (positionType == ScriptPositionType::Left) return at(leftX);
  if (positionType == ScriptPositionType::Center) return at(0);
  if (positionType == ScriptPositionType::Right) return at(rightX);
  return std::nullopt;
}

void StoryScreenActor::SetPosition(const std::string& positionType) {
  if (const auto position = PositionOf(positionType, ActorLeftX, ActorRightX)) GetNode()->AnchoredPosition = *position;
}

void StoryScreenActor::SetEntryPosition(const std::string& positionType) {
  if (const auto position = PositionOf(positionType, ActorEntryLeftX, ActorEntryRightX))
    GetNode()->AnchoredPosition = *position;
}

// Slides from wherever the node is now, so a starting place has to be set beforehand.
void StoryScreenActor::SlideIn(const std::string& positionType, Handler<void()> callback) {
  SetActive(true);
  SlideTo(PositionOf(positionType, ActorLeftX, ActorRightX), std::move(callback));
}

void StoryScreenActor::SlideOut(const std::string& positionType, Handler<void()> callback) {
  // Uses the entry coordinates as its goal, so an actor leaves to the same places from which one
  // enters.
  SlideTo(PositionOf(positionType, ActorEntryLeftX, ActorEntryRightX), std::move(callback));
}

void StoryScreenActor::SlideTo(std::optional<Vec2> position, Handler<void()> callback) {
  tween.Kill();
  const Vec2 centre{0, static_cast<float>(ActorY)};
  tween = Animate().MoveAnchored(position.value_or(centre), MoveTime).OnComplete(std::move(callback));
}

void StoryScreenActor::FadeIn(Handler<void()> callback) {
  SetActive(true);
  // Made transparent first, so that the fade has the whole way from 0 to 1 to go. The white also
  // removes the tint that OnBackward leaves.
  image->Color = Color{1, 1, 1, 0};
  FadeTo(1, std::move(callback));
}

void StoryScreenActor::FadeOut(Handler<void()> callback) { FadeTo(0, std::move(callback)); }

void StoryScreenActor::FadeTo(float alpha, Handler<void()> callback) {
  tween.Kill();
  tween = Animate(image).Fade(alpha, MoveTime).OnComplete(std::move(callback));
}

void StoryScreenActor::OnFront() {
  // Undoes OnBackward's tint; the order among the siblings is changed only here, not when stepping
  // back.
  image->Color = Color::White;
  GetNode()->SetAsLastSibling();
}

void StoryScreenActor::OnBackward() { image->Color = GameColor::NotSelectColor; }

// Shake is the only effect type known here, played by the first ActorShake in the list. Another
// name, or a list without one, is logged and nothing plays.
void StoryScreenActor::PlayEffect(const std::string& actorEffectType, float duration) {
  const auto shake = std::find_if(effects.begin(), effects.end(), [](const auto& effect) {
    return dynamic_cast<ActorShake*>(effect.Get()) != nullptr;
  });
  if (actorEffectType != ScriptParamActorEffectType::Shake || shake == effects.end()) {
    return Log::Error("演出コンポーネントが取得できない actorEffectType={0}", actorEffectType);
  }
  // Kept so that Stop can end the shake and bring the actor back to its place.
  actorEffect = *shake;
  actorEffect->Play(duration);
}

void StoryScreenActor::PlayEmotion(const std::string& stateName) { emotionBalloon->Play(stateName); }

void StoryScreenActor::Stop() {
  tween.Kill();
  if (actorEffect) actorEffect->Stop();
}

}  // namespace Vantle
