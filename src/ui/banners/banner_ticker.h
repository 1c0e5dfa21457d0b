// A small ticker of banners, for a home page that shows it in place of a title. Two pictures take turns.
#pragma once

#include <memory>

#include "engine/scene/canvas_group.h"
#include "ui/banners/banner_catalogue.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

// Acts on the press, not on the click.
class BannerImageButton : public ImageButton {
 public:
  void SetBanner(const BannerCatalogue& banners, int index);
  void OnPointerDown(const PointerEvent& event) override;

 private:
  std::shared_ptr<MasterBannerDto> masterBannerDto;
};

class Banner : public Component {
 public:
  void Bind(Binder& bind) override;

  // With no banner to show, it never calls back.
  void Initialize(Handler<void()> callback);
  void Show();
  void TweenPause();
  void TweenPlay();

 private:
  void OnBannersLoaded(const BannerCatalogue& loaded);
  void Schedule(void (Banner::*step)());
  void Slide();
  void Refill();

  Ref<Node> SubHeaderHome;  // The ticker stops once this is inactive.
  Ref<BannerImageButton> bannerImageCenter;
  Ref<BannerImageButton> bannerImageRight;
  Ref<BannerImageButton> shown;
  Ref<BannerImageButton> waiting;
  BannerCatalogue banners;
  Handler<void()> OnInitializeHandler;
  Tween InvokeTween;
  Tween slide;
  int Index = 0;  // Of the banner placed last.
};

class SubHeaderHome : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize() { canvasGroup->Alpha = 0; }
  void Show();
  void Hide();

 private:
  Ref<CanvasGroup> canvasGroup;
  Ref<Banner> banner;
  Tween tween;
};

}  // namespace Vantle
