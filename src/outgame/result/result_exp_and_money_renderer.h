// The result's first step: counts up the gold and the experience, and walks through each level gained.
#pragma once

#include "outgame/result/result_step.h"

namespace Vantle {

class CustomText;
class HorizonGauge;

class ResultExpAndMoneyRenderer : public ResultStepRenderer {
 public:
  void Bind(Binder& bind) override;

 private:
  struct LevelFigures {
    int level, actionPoint, friendCount;
  };

  Routine Play() override;
  void HideStep() override;
  Routine FillGauge(float target);
  void ShowLevelUp(LevelFigures before, LevelFigures after);
  void UpdateHeader(bool isLevelUp) const;

  Ref<CustomText> money, rewardExperiencePoint, toNextLevel, levelUpMessage;
  Ref<CustomText> beforeLevel, beforeActionPoint, beforeFriendCount, afterLevel, afterActionPoint, afterFriendCount;
  Ref<HorizonGauge> experienceGauge;
  Ref<Node> expSet, playerLevelUpEffect, evaluationAchieveEffect, levelUpInfo;
};

}  // namespace Vantle
