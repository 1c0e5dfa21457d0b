// The result's first step: counts up the gold and the experience, and walks through each level gained.
#pragma once

#include "engine/input/pointer.h"
#include "outgame/result/result_step.h"

namespace Vantle {

class CustomText;
class HorizonGauge;
class Image;

class ResultExpAndMoneyRenderer : public ResultStepRenderer {
 public:
  enum class Status { Start = 0, Skip = 1, Ready = 2, Complete = 3 };

  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  // Fills the gauge toward the next level gained, or toward the final fill; all at once once `status` is Skip.
  void StartExperienceGaugeAnimation();
  void Complete();

  Status status = Status::Start;

 private:
  void ShowMoneyReward();
  void ShowExperiencePoint();
  void OnExperienceGaugeComplete();
  void IsLevelUp();
  void OnSkipExperienceGaugeComplete();
  void OnToNextLevelCountUpComplete();
  void ShowLevelUpInfo();
  void ShowLevelUpFigures(int fromLevel, int fromActionPoint, int fromFriendCount, int toLevel, int toActionPoint,
                          int toFriendCount);
  void ShowNoLevelUp();
  void CountToNextLevel();
  void UpdateHeaderAfter() const;

  Ref<CustomText> money, rewardExperiencePoint, toNextLevel, levelUpMessage;
  Ref<CustomText> beforeLevel, beforeActionPoint, beforeFriendCount, afterLevel, afterActionPoint, afterFriendCount;
  Ref<CustomText> labelLevel, labelActionPoint, LabelFriendCount, messageActionPointRecover, nextTapText;
  Ref<Image> allow;
  Ref<HorizonGauge> experienceGauge;
  Ref<Node> expSet, playerLevelUpEffect, evaluationAchieveEffect, levelUpInfo;
  Ref<Image> protagonist;
  bool isLevelUp = false;
  int maXLevelUpCount = 0;
  int levelUpCount = 0;
};

// The first step's own touch area, behind the page's: a touch that reaches it once the step has closed clears what
// the step left on screen.
class ResultControl : public Component, public PointerHandler {
 public:
  enum class Status { Start = 0, Skip = 1, Complete = 2 };

  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override;

 private:
  Ref<ResultExpAndMoneyRenderer> resultExpAndMoneyRenderer;
  Status status = Status::Start;
};

}  // namespace Vantle
