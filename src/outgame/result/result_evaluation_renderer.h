// The result's third step: the area's evaluation conditions, ticked one after the other, and its reward.
#pragma once

#include "outgame/result/result_screen_content.h"
#include "outgame/result/result_step.h"

namespace Vantle {

class ItemIcon;
class Label;
class ResultEvaluationRenderer;
struct EvaluationRewardInformation;
struct MissionEvaluationInformation;

// One condition's line.
class EvaluationResultItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetTitle(std::string text);
  // Ticks an achieved condition; a failed one stays as it is.
  void SetResult(bool achieved);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  Ref<Node> anime;
  Ref<Label> title;
};

// One item of the evaluation reward, with its count.
class ResultEvaluationRewardItemIcon : public Component {
 public:
  void Bind(Binder& bind) override;
  void Set(const EvaluationRewardInformation* reward);

 private:
  Ref<ItemIcon> itemIcon;
  Ref<Label> count;
};

class ResultEvaluationContent : public ResultScreenContentBase {
 public:
  using RewardItemIcon = ResultEvaluationRewardItemIcon;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void SetRewards(const std::vector<std::shared_ptr<EvaluationRewardInformation>>& rewards);
  void SetMissionEvaluationInformations(const std::vector<std::shared_ptr<MissionEvaluationInformation>>& informations);
  void SetResult(std::vector<bool> results);

 private:
  Routine Set(std::vector<bool> results);

  Ref<ResultEvaluationRenderer> resultEvaluationRenderer;
  std::vector<Ref<EvaluationResultItem>> items;
  Ref<Label> notAchieveMessage;
  std::vector<Ref<RewardItemIcon>> rewardItemIcons;
  Ref<Node> conditions;  // The conditions' panel, hidden for an area without any.
};

class ResultEvaluationRenderer : public ResultStepRenderer {
 public:
  enum class Status { Strat = 0, Skip = 1, Ready = 2 };

  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  void Complete();

  Status status = Status::Strat;

 protected:
  void OnDestroy() override { tween.Kill(); }

 private:
  Routine CompleteEffect();
  Routine NotAchieveMessage();
  Routine AlreadyReceived();
  Routine StatusReady();
  void ShowReward();

  Ref<ResultEvaluationContent> resultEvaluationContent;
  Ref<Node> completeEffect, achievementRewardEffect, notAchieveMessage, alreadyReceived, reward;
  ResultEvaluationRewardStatus Rewardstatus = ResultEvaluationRewardStatus::None;
};

}  // namespace Vantle
