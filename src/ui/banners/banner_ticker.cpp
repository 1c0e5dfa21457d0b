/*
 * Runs a ticker with two picture buttons, one in view and one waiting to its right. Slide moves
 * both to the left and swaps their roles; Refill puts the hidden one back on the right with the
 * next banner. Each schedules the other through a single timer, so the chain runs until the timer
 * finds the row inactive. The row itself becomes active only once the banners have loaded.
 */
#include "ui/banners/banner_ticker.h"

#include "assets/sound/sound_play_manager.h"
#include "engine/layout/binder.h"
#include "ui/banners/banner_click_action_execute_service.h"
#include "ui/header/sub_header.h"

namespace Vantle {
namespace {

constexpr float TickerPitch = 320;
// The time between a slide and a refill, so the banner in view changes every second step, every 10
// seconds. It must stay longer than the slide, or Refill would move a picture that is still
// sliding.
constexpr float TickerStepTime = 5;
constexpr float TickerSlideTime = 0.3f;

}  // namespace

VANTLE_COMPONENT(BannerImageButton)
VANTLE_COMPONENT(Banner)
VANTLE_COMPONENT(SubHeaderHome)

void BannerImageButton::SetBanner(const BannerCatalogue& banners, int index) {
  masterBannerDto = banners.bannerDtoList[banners.Wrap(index)];
  SetImage(banners.textureList[banners.Wrap(index)]);
  Show();
}

void BannerImageButton::OnPointerDown(const PointerEvent& /*event*/) {
  // Until SetBanner has run there is nothing to open.
  if (!masterBannerDto) return;
  SoundPlayManager::PlaySEClickEnter1Button();
  BannerClickActionExecuteService().Execute(*masterBannerDto);
}

void Banner::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(SubHeaderHome, bannerImageCenter, bannerImageRight);
}

void Banner::Initialize(Handler<void()> callback) {
  InvokeTween.Kill();
  slide.Kill();
  OnInitializeHandler = std::move(callback);
  bannerImageCenter->Hide();
  bannerImageRight->Hide();
  // A loaded catalogue is kept and used again; an empty one is loaded anew each time.
  if (banners.IsEmpty()) {
    BannerCatalogue::Load({this, &Banner::OnBannersLoaded});
  } else {
    OnBannersLoaded(BannerCatalogue(banners));
  }
}

void Banner::OnBannersLoaded(const BannerCatalogue& loaded) {
  banners = loaded;
  if (banners.IsEmpty()) return;
  // The centre has banner 0 and the right one banner 1. With a single banner, index 1 wraps to 0
  // and both show the same.
  Index = 1;
  bannerImageCenter->SetBanner(banners, 0);
  bannerImageRight->SetBanner(banners, Index);
  OnInitializeHandler.CallOnce();
}

void Banner::Show() {
  shown = bannerImageCenter;
  waiting = bannerImageRight;
  shown->GetNode()->SetLocalX(0);
  waiting->GetNode()->SetLocalX(TickerPitch);
  Schedule(&Banner::Slide);
}

void Banner::Schedule(void (Banner::*step)()) {
  InvokeTween.Kill();
  InvokeTween = DelayReal(TickerStepTime, [this, step] {
    // When the row is inactive the step is dropped and nothing is scheduled after it; only Show
    // starts the chain again.
    if (SubHeaderHome->IsActive()) (this->*step)();
  });
}

void Banner::Slide() {
  slide = Sequence()
              .Join(Animate(shown).MoveLocalX(-TickerPitch, TickerSlideTime))
              .Join(Animate(waiting).MoveLocalX(0, TickerSlideTime));
  // Swapped while the pictures still move, so from here on `waiting` is the one sliding out of
  // view.
  std::swap(shown, waiting);
  Schedule(&Banner::Refill);
}

void Banner::Refill() {
  Index = static_cast<int>(banners.Wrap(Index + 1));
  waiting->GetNode()->SetLocalX(TickerPitch);
  waiting->SetBanner(banners, Index);
  Schedule(&Banner::Slide);
}

void Banner::TweenPause() {
  InvokeTween.Pause();
  slide.Pause();
}

void Banner::TweenPlay() {
  InvokeTween.Play();
  slide.Play();
}

void SubHeaderHome::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, banner);
}

void SubHeaderHome::Show() {
  // Stops an unfinished fade-out, whose completion would deactivate the row just shown.
  tween.Kill();
  tween = Animate(canvasGroup).Fade(1, SubHeader::FadeTime);
  banner->Initialize({this, [this] {
                        SetActive(true);
                        banner->Show();
                      }});
}

void SubHeaderHome::Hide() {
  tween.Kill();
  tween = Animate(canvasGroup).Fade(0, SubHeader::FadeTime).OnComplete([this] { SetActive(false); });
}

}  // namespace Vantle
