// The featured characters of the shown scout, which pass by one at a time. A tap on one shows it fully grown.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

class Image;

class PickUpCharacterIcon : public Component, public PointerHandler {
 public:
  Handler<void()> OnLongPressHandler;
  Handler<void()> OnPointerUpHandler;  // After a press that was not long.

  void Bind(Binder& bind) override;
  // Does nothing for an id below 1.
  void LoadImage(int characterId);
  void Clear();
  void SetEmpty() { ShowSprite(emptyImage); }
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  virtual void LongPress() { OnLongPressHandler(); }
  virtual void ClearLongPressWait() { longPressWait.Kill(); }

 private:
  void ShowSprite(const SpritePtr& sprite);

  Ref<Image> image;
  SpritePtr emptyImage;
  Tween longPressWait;
};

class PickUpMemberItem : public Component {
 public:
  void Bind(Binder& bind) override;
  // The id 0 shows nobody.
  void SetParameter(int characterId);
  void OnItemIconClick() const;

 private:
  Ref<PickUpCharacterIcon> icon;
  int pickUpMemberId = 0;
};

class PickUpMember : public Component {
 public:
  // Each value is also the id of the page whose pickups it shows.
  enum class State : int { premiumScout = 1, friendScout = 2, eventScout = 3 };

  void Bind(Binder& bind) override;
  void Show(State state);
  void TweenPlay();
  void TweenPause();
  void TweenKill();

 private:
  // The steps of the rotation, in order.
  void Move1();
  void ResetCharaPos1();
  void Move2();
  void ResetCharaPos2();

  void Scroll(const Ref<PickUpMemberItem>& leaving, const Ref<PickUpMemberItem>& entering);
  void Requeue(const Ref<PickUpMemberItem>& icon);
  void Schedule(void (PickUpMember::*step)());
  int NextCharacterId();

  Ref<Node> gachaScene;
  Ref<PickUpMemberItem> icon1;
  Ref<PickUpMemberItem> icon2;
  std::vector<int> characterIds;
  size_t PickUpMemberNumber = 0;  // The index to show next.
  Tween InvokeTween;
  Tween tween1;
  Tween tween2;
};

}  // namespace Vantle
