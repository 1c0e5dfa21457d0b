// The carousel of banners under the header: a few pictures that slide between fixed slots and take turns at the edges.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/canvas_group.h"
#include "engine/widgets/button.h"
#include "ui/banners/banner_catalogue.h"

namespace Vantle {

class BannerWindowImage : public Button {
 public:
  enum class To : int { None = 0, Left = 1, Right = 2 };

  void Initialize(int slot, std::vector<Vec3> slotPositions, std::shared_ptr<const BannerCatalogue> allBanners);
  // Follows a drag, by at most its own width.
  void SetPosition(float diffPositionX);
  // To the next slot, or with None back to its own. From an edge it goes round, unseen, and takes another banner.
  Tween Move(To to, float seconds);
  void OnClick() override;

 private:
  void ShowBanner(int index);

  std::shared_ptr<const BannerCatalogue> banners;
  std::vector<Vec3> positionList;  // In the world, left to right.
  int positionIndex = 0;
  int imageIndex = 0;
};

class BannerWindowMoveImages : public Component, public DragHandler {
 public:
  static constexpr float MOVE_SPEED = 0.3f;
  static constexpr float AUTO_MOVE_WAIT_TIME = 4.0f;
  static constexpr float CANVAS_GROUP_FADE_TIME = 0.2f;

  void Bind(Binder& bind) override;

  // The first call fetches the banners. With none, the window stays hidden.
  void Initialize();
  void Show();
  void Hide();

  // All three are ignored during a move.
  void MoveToLeft() { Move(BannerWindowImage::To::Left); }
  void MoveToRight() { Move(BannerWindowImage::To::Right); }
  void MoveReset() { Move(BannerWindowImage::To::None); }
  void PlayAuto();
  void StopAuto() { autoMove.Stop(); }
  // For the end of the set-up or of the next move.
  BannerWindowMoveImages& SetOnComplete(Handler<void()> handler);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnBannersLoaded(const BannerCatalogue& loaded);
  void FadeIn();
  void Move(BannerWindowImage::To to);
  Routine MoveAutomatically();

  std::vector<Ref<BannerWindowImage>> bannerWindowImageList;
  Ref<CanvasGroup> canvasGroup;
  Handler<void()> completeHandler;
  RoutineHandle autoMove;
  Tween fade;
  float beginPositionX = 0;
  bool isInitialized = false;
  bool hasBanners = false;
  bool isShown = false;
  bool isMoving = false;
  bool isDruging = false;
};

class BannerWindow : public Component {
 public:
  Handler<void()> OnCompleteHandler;  // Runs once, after the next Show or Hide.

  void Bind(Binder& bind) override;

  void Show();
  void Hide();
  void OnClickArrowLeft();
  void OnClickArrowRight();

 private:
  Ref<BannerWindowMoveImages> bannerWindowMoveImages;
};

}  // namespace Vantle
