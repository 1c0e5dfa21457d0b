// An icon whose picture comes from the icon cache. In a list it asks for it only while it is in or near the view.
#pragma once

#include "assets/resources/icon_cache_manager.h"
#include "engine/input/pointer.h"
#include "engine/widgets/image.h"

namespace Vantle {

class UIIconBase : public Component, public PointerHandler {
 public:
  Handler<void()> OnClickHandler;
  Handler<void()> OnLongPressHandler;
  Handler<void()> OnPointerUpHandler;  // After a press that was not long.

  void Bind(Binder& bind) override;

  virtual IconCacheManager::Type IconType() const { return IconCacheManager::Type::Character; }
  Ref<Vantle::Image> Image() const { return image; }

  void SetListMask(const Ref<RectClip>& mask) { listMask = mask; }
  bool IsInTheListMask() const;

  // Both ignore the id 0, and unless told otherwise the id that is shown.
  void SetImage(int itemId, bool isForce = false);
  void LoadImage(int itemId, bool isReload);
  virtual void Clear();
  void SetEmpty();
  void SetImageColor(Color color);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  void OnPointerClick(const PointerEvent& /*event*/) override { OnClickHandler(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& /*event*/) override { ClearLongPressWait(); }
  virtual void LongPress();
  virtual void ClearLongPressWait() { longPressWait.Kill(); }

 protected:
  void OnBuilt() override;
  void OnStart() override { iconHeight = GetNode()->Height(); }
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Clear(); }

  Ref<Vantle::Image> image;  // That of its own node unless the layout binds another.
  SpritePtr emptyImage;
  Tween longPressWait;

 private:
  void ShowSprite(const SpritePtr& sprite);

  float iconHeight = 110;
  Ref<RectClip> listMask;
  int loadingId = 0;
  int loadedId = 0;
  bool beforeFrameInTheMask = false;
};

}  // namespace Vantle
