// One place on the story's stage: a character's picture that slides, fades, dims, shakes and shows an emotion.
#pragma once

#include <string>

#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class Image;
class StoryImageContainer;

// Its animator has a state for each ScriptEmotionType.
class StoryEmotionBalloon : public Component {
 public:
  void Bind(Binder& bind) override;
  void Play(const std::string& stateName);

 private:
  Ref<Animator> animator;
};

class ActorEffectBase : public Component {
 public:
  virtual void Play(float /*duration*/) {}
  virtual void Complete() {}
  virtual void Stop() {}
};

class ActorShake : public ActorEffectBase {
 public:
  static constexpr float Duration = 0.5f;

  void Bind(Binder& bind) override;
  void Play(float duration) override;
  void Complete() override;
  void Stop() override;

 private:
  Ref<Node> actor;
  float animationTime = Duration;
  float strength = 10;
  Vec2 beforePosition;
  Tween tween;
};

// Positions are the texts of ScriptPositionType.
class StoryScreenActor : public Component {
 public:
  static constexpr float MoveTime = 0.8f;

  int ActorLeftX = 0;
  int ActorRightX = 0;
  int ActorY = 0;
  int ActorEntryLeftX = -380;
  int ActorEntryRightX = 380;

  void Bind(Binder& bind) override;
  void Initialize() {}

  void SetImage(int storyCharacterId);
  // Anything but a picture leaves the slot empty.
  void SetImage(const AssetPtr& asset);
  void Hide() { SetActive(false); }

  // These two ignore an unknown position.
  void SetPosition(const std::string& positionType);
  void SetEntryPosition(const std::string& positionType);

  // A later movement replaces an earlier one with its callback. An unknown position is the centre.
  void SlideIn(const std::string& positionType, Handler<void()> callback);
  void SlideOut(const std::string& positionType, Handler<void()> callback);
  void FadeIn(Handler<void()> callback);
  void FadeOut(Handler<void()> callback);

  void OnFront();
  void OnBackward();
  void PlayEffect(const std::string& actorEffectType, float duration);
  void PlayEmotion(const std::string& stateName);
  void Stop();

 private:
  void OnDestroy() override { Stop(); }

  std::optional<Vec2> PositionOf(const std::string& positionType, int leftX, int rightX) const;
  void SlideTo(std::optional<Vec2> position, Handler<void()> callback);
  void FadeTo(float alpha, Handler<void()> callback);

  Ref<StoryImageContainer> imageContainer;
  Ref<Image> image;
  Ref<StoryEmotionBalloon> emotionBalloon;
  std::vector<Ref<ActorEffectBase>> effects;
  Tween tween;
  Ref<ActorEffectBase> actorEffect;
  int imageId = 0;
};

}  // namespace Vantle
