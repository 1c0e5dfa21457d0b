/*
 * Shows a row of banner pictures that moves by itself, by arrows or by a swipe. Each picture knows
 * its slot and its banner; a move shifts all of them by one slot, and the one that leaves the row
 * re-enters at the other end with a new banner. The row loads its banners once, fades in when it
 * is both wanted and loaded, and starts moving by itself after the fade. One flag keeps moves from
 * overlapping, and a drag stops the automatic movement.
 */
#include "ui/banners/banner_window.h"

#include <algorithm>
#include <cmath>

#include "assets/sound/sound_play_manager.h"
#include "core/constants/ui_constant.h"
#include "engine/layout/binder.h"
#include "ui/banners/banner_click_action_execute_service.h"

namespace Vantle {
namespace {

constexpr float SwipeShareOfBannerWidth = 0.4f;

}  // namespace

VANTLE_COMPONENT(BannerWindowImage)
VANTLE_COMPONENT(BannerWindowMoveImages)
VANTLE_COMPONENT(BannerWindow)

void BannerWindowImage::Initialize(int slot, std::vector<Vec3> slotPositions,
                                   std::shared_ptr<const BannerCatalogue> allBanners) {
  positionIndex = slot;
  positionList = std::move(slotPositions);
  banners = std::move(allBanners);
  // Slot and banner start out equal. With fewer banners than slots they repeat: 3 slots and 2
  // banners show 0, 1, 0.
  ShowBanner(slot);
}

void BannerWindowImage::ShowBanner(int index) {
  imageIndex = static_cast<int>(banners->Wrap(index));
  image->Sprite = banners->textureList[banners->Wrap(index)];
}

// The difference is the drag's start minus the pointer, so it is positive for a drag to the left:
// from 500 to 460 gives 40, and the picture stands 40 left of its slot. It never strays more than
// its own width.
void BannerWindowImage::SetPosition(float diffPositionX) {
  const float width = GetNode()->Width();
  const Vec3 slot = positionList.at(static_cast<size_t>(positionIndex));
  GetNode()->SetWorldPosition(slot - Vec3{std::clamp(diffPositionX, -width, width), 0});
}

Tween BannerWindowImage::Move(To to, float seconds) {
  const int slots = static_cast<int>(positionList.size());
  const int step = to == To::None ? 0 : to == To::Left ? -1 : 1;
  const int wanted = positionIndex + step;
  // With 3 slots showing banners 0, 1, 2, a move to the left takes the picture in slot 0 to -1,
  // which becomes slot 2. Its banner becomes 0 + 3, the one after banner 2. With no direction the
  // step is 0, and the picture returns to its own slot.
  positionIndex = (wanted + slots) % slots;
  const Tween move = Animate().MoveWorld(positionList.at(static_cast<size_t>(positionIndex)), seconds);
  if (wanted == positionIndex) return move;

  // A whole row further on, which keeps the banners in order however many there are.
  SetActive(false);
  ShowBanner(imageIndex - step * slots);
  // It crosses the row against the others' direction, so it stays hidden until it has arrived.
  return move.OnComplete([this] { SetActive(true); });
}

void BannerWindowImage::OnClick() {
  if (!banners) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  Sequence()
      .Append(Animate().Scale(UIConstant::ButtonAnimationPressedScale, UIConstant::ButtonAnimationDuration))
      .Append(Animate().Scale(UIConstant::ButtonAnimationNormalScale, UIConstant::ButtonAnimationDuration));
  BannerClickActionExecuteService().Execute(*banners->bannerDtoList[banners->Wrap(imageIndex)]);
}

void BannerWindowMoveImages::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(bannerWindowImageList, canvasGroup);
}

void BannerWindowMoveImages::Initialize() {
  // Loads only once; later calls just report completion.
  if (std::exchange(isInitialized, true)) return completeHandler.CallOnce();
  BannerCatalogue::Load({this, &BannerWindowMoveImages::OnBannersLoaded});
}

void BannerWindowMoveImages::OnBannersLoaded(const BannerCatalogue& loaded) {
  hasBanners = !loaded.IsEmpty();
  if (hasBanners) {
    const auto banners = std::make_shared<const BannerCatalogue>(loaded);
    std::vector<Vec3> positions;
    // The pictures' places in the layout become the slots, so they are read before anything has
    // moved them, and the list must be in the order of the row.
    for (const auto& image : bannerWindowImageList) positions.push_back(image->GetNode()->WorldPosition());
    int slot = 0;
    for (const auto& image : bannerWindowImageList) image->Initialize(slot++, positions, banners);
    // Show may have come while the banners were loading and left the fade to this point.
    if (isShown) FadeIn();
  }
  completeHandler.CallOnce();
}

void BannerWindowMoveImages::Show() {
  Initialize();
  if (!std::exchange(isShown, true) && hasBanners) FadeIn();
}

void BannerWindowMoveImages::FadeIn() {
  SetActive(true);
  fade.Kill();
  fade = Animate(canvasGroup).Fade(1, CANVAS_GROUP_FADE_TIME).OnComplete([this] { PlayAuto(); });
}

void BannerWindowMoveImages::Hide() {
  if (!std::exchange(isShown, false)) return;
  StopAuto();
  // Replaces a fade-in still under way, whose completion would start the automatic movement.
  fade.Kill();
  fade = Animate(canvasGroup).Fade(0, CANVAS_GROUP_FADE_TIME).OnComplete([this] { SetActive(false); });
}

void BannerWindowMoveImages::Move(BannerWindowImage::To to) {
  // The order of the tests matters: without banners the flag stays unset, as no move would follow
  // to clear it.
  if (!hasBanners || std::exchange(isMoving, true)) return;
  const Tween move = Sequence().OnComplete([this] {
    // Cleared before the handler is called, so that the handler can start another move.
    isMoving = false;
    completeHandler.CallOnce();
  });
  for (const auto& image : bannerWindowImageList) move.Join(image->Move(to, MOVE_SPEED));
}

void BannerWindowMoveImages::PlayAuto() {
  // Ends an earlier routine first, so that two never move the row in turn.
  StopAuto();
  autoMove = StartRoutine(MoveAutomatically());
}

Routine BannerWindowMoveImages::MoveAutomatically() {
  while (true) {
    co_await WaitSeconds(AUTO_MOVE_WAIT_TIME);
    MoveToLeft();
  }
}

BannerWindowMoveImages& BannerWindowMoveImages::SetOnComplete(Handler<void()> handler) {
  // There is one place for a handler, shared by loading and moving; whichever completes first uses
  // it up.
  completeHandler = std::move(handler);
  return *this;
}

void BannerWindowMoveImages::OnBeginDrag(const PointerEvent& event) {
  // During a move the pictures could neither follow the pointer nor snap back.
  if (isMoving) return;
  isDruging = true;
  beginPositionX = event.Position.x;
  StopAuto();
}

void BannerWindowMoveImages::OnDrag(const PointerEvent& event) {
  const float diff = beginPositionX - event.Position.x;
  if (!isDruging || diff == 0) return;
  for (const auto& image : bannerWindowImageList) image->SetPosition(diff);
  // For a picture 500 wide the limit is 200: a drag of exactly 200 is still only a drag, and
  // anything beyond it moves the row without waiting for the release.
  const float autoSwipeWidth = SwipeShareOfBannerWidth * bannerWindowImageList.front()->GetNode()->Width();
  if (std::abs(diff) <= autoSwipeWidth) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  // Cleared before the move, so that further drag events do not pull at moving pictures and the
  // release is not taken for a cancelled drag.
  isDruging = false;
  Move(diff > 0 ? BannerWindowImage::To::Left : BannerWindowImage::To::Right);
}

void BannerWindowMoveImages::OnEndDrag(const PointerEvent& /*event*/) {
  if (!std::exchange(isDruging, false)) return;
  SoundPlayManager::PlaySEClickCancelButton();
  MoveReset();
  PlayAuto();
}

void BannerWindow::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(bannerWindowMoveImages);
  BIND_ACTIONS(OnClickArrowLeft, OnClickArrowRight);
}

void BannerWindow::Show() {
  bannerWindowMoveImages->Show();
  // Called at once, without waiting for the banners to load or the fade to end.
  OnCompleteHandler.CallOnce();
}

void BannerWindow::Hide() {
  bannerWindowMoveImages->Hide();
  OnCompleteHandler.CallOnce();
}

void BannerWindow::OnClickArrowLeft() {
  SoundPlayManager::PlaySEClickEnter1Button();
  bannerWindowMoveImages->MoveToLeft();
}

void BannerWindow::OnClickArrowRight() {
  SoundPlayManager::PlaySEClickEnter1Button();
  bannerWindowMoveImages->MoveToRight();
}

}  // namespace Vantle
