/*
 * Shows an item's picture from IconCacheManager, fetching it only while the icon is in or near the
 * visible part of its list. loadingId is the item still waited for and loadedId the one shown; at
 * most one of them is nonzero. SetImage loads a cached picture or leaves the id waiting, and
 * OnLateUpdate retries it frame by frame. Touches run a separate timer for the long press.
 */
#include "ui/framework/ui_icon_base.h"

#include "base/log.h"
#include "core/constants/ui_constant.h"
#include "engine/layout/binder.h"

namespace Vantle {

void UIIconBase::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(image, emptyImage);
}

void UIIconBase::OnBuilt() {
  if (!image) image = GetComponent<Vantle::Image>();
}

// One icon's height beyond either edge counts, so that a picture is there before it scrolls in.
bool UIIconBase::IsInTheListMask() const {
  if (!listMask) return true;
  const Rect view = listMask->GetNode()->WorldRect();
  const float y = GetNode()->WorldRect().Center().y;
  // For a view from 0 to 300 and an icon height of 100, centres from -150 to 450 pass.
  return y + iconHeight / 2 >= view.y - iconHeight && y - iconHeight / 2 <= view.Max().y + iconHeight;
}

void UIIconBase::SetImage(int itemId, bool isForce) {
  if (itemId == 0 || (itemId == loadedId && !isForce)) return;
  if (IconCacheManager::GetInstance()->IsCached(IconType(), itemId)) return LoadImage(itemId, true);
  ShowSprite(emptyImage);
  loadingId = itemId;
  loadedId = 0;
}

void UIIconBase::LoadImage(int itemId, bool isReload) {
  if (itemId == 0 || (itemId == loadedId && !isReload) || !image) return;
  SpritePtr sprite;
  if (IsInTheListMask()) {
    sprite = IconCacheManager::GetInstance()->GetIcon(IconType(), itemId, false);
    ShowSprite(sprite ? sprite : emptyImage);
  }
  // Out of sight or without a sprite, the item goes back to waiting, and OnLateUpdate tries again
  // once it is in the mask.
  loadingId = sprite ? 0 : itemId;
  loadedId = sprite ? itemId : 0;
}

void UIIconBase::ShowSprite(const SpritePtr& sprite) {
  if (!image) return;
  image->Sprite = sprite;
  image->SetEnabled(sprite != nullptr);
}

void UIIconBase::OnLateUpdate() {
  const bool inTheMask = IsInTheListMask();
  if (loadingId > 0) {
    if (inTheMask) LoadImage(loadingId, false);
  } else if (inTheMask && !beforeFrameInTheMask) {
    LoadImage(loadedId, true);  // The cache may have dropped it meanwhile.
  }
  beforeFrameInTheMask = inTheMask;
}

void UIIconBase::OnEnable() {
  // A waiting item is left to OnLateUpdate; with nothing loaded the id is 0 and LoadImage returns
  // at once.
  if (loadingId == 0) LoadImage(loadedId, true);
}

void UIIconBase::Clear() {
  // A null sprite also disables the image, whereas SetEmpty keeps it enabled with emptyImage.
  ShowSprite(nullptr);
  loadingId = loadedId = 0;
  OnLongPressHandler.Clear();
}

void UIIconBase::SetEmpty() {
  image->Sprite = emptyImage;
  image->SetEnabled(true);
  loadingId = loadedId = 0;
}

void UIIconBase::SetImageColor(Color color) {
  if (image) image->Color = color;
}

void UIIconBase::OnPointerDown(const PointerEvent& /*event*/) {
  Log::Info("OnPointerDown");
  longPressWait.Kill();
  longPressWait = DelayReal(UIConstant::LongPressTime, [this] { LongPress(); });
}

void UIIconBase::OnPointerUp(const PointerEvent& /*event*/) {
  // The wait is gone once the long press has fired, so a press ends in one handler or the other,
  // not both.
  if (!longPressWait) return;
  ClearLongPressWait();
  OnPointerUpHandler();
}

void UIIconBase::LongPress() {
  longPressWait = {};
  Log::Info("長押し!");
  OnLongPressHandler();
}

}  // namespace Vantle
