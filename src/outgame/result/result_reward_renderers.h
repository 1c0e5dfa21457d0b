// The result's later steps: the items and members won, and the area's evaluation.
#pragma once

#include "engine/draw/sprite.h"
#include "outgame/result/result_step.h"

namespace Vantle {

class Image;
class ItemIcon;
class Label;
class UIIconBase;

// A covered slot, which bursts open in the colour of its rarity.
class ResultRewardIcon : public Component {
 public:
  static constexpr float RevealSeconds = 0.4f;

  void Bind(Binder& bind) override;
  // `grade` counts from black (0) to gold (3); any other has no effect.
  void SetParameter(int id, int grade, bool isNewReward, std::string amount);
  void StartShowAnimation();

 private:
  Ref<UIIconBase> icon;
  Ref<Image> cover;
  Ref<Label> Amount;
  Ref<Node> newIcon, burst;
  std::vector<SpritePtr> covers;
  bool isNew = false;
  bool hasEffect = false;
};

class ResultItemAndCharacterRenderer : public ResultStepRenderer {
 public:
  void Bind(Binder& bind) override;
  // Goes on after a new member's detail page.
  void Resume() { isAway = false; }

 private:
  Routine Play() override;
  void HideStep() override;
  void FillSlots();
  void ChangeCharacterDetailScene(int characterId);

  std::vector<Ref<ResultRewardIcon>> itemIcons, characterIcons;
  Ref<Node> itemAndCharacter, expAndMoney, noRewardAcquisition, noRewardCharacter;
  bool isAway = false;
};

class ResultEvaluationRenderer : public ResultStepRenderer {
 public:
  void Bind(Binder& bind) override;

 private:
  Routine Play() override;
  void HideStep() override { resultEvaluationContent->SetActive(false); }
  void FillContent();
  Routine TickConditions();

  std::vector<Ref<Label>> titles, rewardCounts;
  std::vector<Ref<Node>> ticks;
  std::vector<Ref<ItemIcon>> rewardItemIcons;
  Ref<Node> resultEvaluationContent, completeEffect, achievementRewardEffect, notAchieveMessage, alreadyReceived,
      reward;
};

}  // namespace Vantle
