// The bar above every out-game page. Pages push values into it; it only keeps the action-point countdown running.
#pragma once

#include <string>

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class Animator;
class BannerWindow;
class CustomText;
class HorizonGauge;
class ImageButton;
class SubHeader;

class CommonHeader : public MonoSingletonBase<CommonHeader> {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void Show();
  void Hide();

  void SetLevel(int value);
  void SetNextLevel(int value);
  void SetExperienceGauge(float value, bool animation);
  void SetMoney(int value);
  void SetMoney(int from, int to);  // Counts up.
  void SetChargePoint(int value);
  void SetChargePoint(int from, int to);
  void SetActionPoint(int value, int max);
  // Starts the countdown, unless it is 0.
  void SetActionPointRecoverRemainingTime(int second);
  // Credits the player with what has recovered, and shows it.
  void UpdateActionPoint();
  void SetEnabledButtonAll(bool enabled);

  // The title takes the place of the banners.
  void ShowSubHeader(const std::string& title);
  void HideSubHeader();
  void ShowBannerWindow();
  void HideBannerWindow();

  void OnActionPointReveryButtonClick();
  void OnDiamondShopButtonClick();

 private:
  void OnUpdate() override;

  Ref<CustomText> level;
  Ref<HorizonGauge> experienceGauge;
  Ref<CustomText> toNextLevel;
  Ref<CustomText> money;
  Ref<CustomText> chargePoint;
  Ref<CustomText> actionPointRecoverRemainingTime;
  Ref<CustomText> actionPoint;
  Ref<HorizonGauge> actionPointGauge;
  Ref<SubHeader> subHeader;
  Ref<BannerWindow> bannerWindow;
  Ref<ImageButton> chargePointPurchaseButton;
  Ref<ImageButton> actionPointRecoveryButton;
  Ref<Animator> headerGear;
  int remainingTime = 0;  // Seconds to the next action point.
};

}  // namespace Vantle
