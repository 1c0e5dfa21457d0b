// The result of a won battle: reports the clear, plays the three steps, and leads on.
#pragma once

#include "assets/resources/load_resource_service_base.h"
#include "outgame/result/result_step.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class Label;
class MissionAreaListViewItem;
class PlayAgainConfirmPopup;
class ResultItemAndCharacterRenderer;
class ResultSupportPlayerPopup;
class ResultUnLockNoticePopup;

class InGameResultSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  void Load(const InGameResultPayload& payload);
};

class InGameResultPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  // Frees the battle and gives the header back, once; every way out of the result does this.
  void EndBattle();
  bool IsAskingAboutSupport() const;

 private:
  void ShowHeaderAsBefore() const;
  void ShowStep(size_t index);
  void OnPointerDown();
  void OnEvaluationComplete();
  void clearTutorial();
  void ShowPlayAgainConfirmPopup();
  void OnPlayAgainYesButtonClick();
  void OnPlayAgainNoButtonClick();
  void Leave();

  std::vector<Ref<ResultStepRenderer>> steps;
  Ref<Label> areaName;
  Ref<ResultSupportPlayerPopup> supportPlayerPopup;
  Ref<PlayAgainConfirmPopup> playAgainPopup;
  Ref<MissionAreaListViewItem> missionAreaListViewItem;
  Ref<ResultUnLockNoticePopup> unLockNoticePopup;
  std::shared_ptr<InGameResultPayload> payload;
  size_t currentStep = 0;
  bool hasEnded = false;
};

class ResultScene : public SubSceneBase {
 public:
  void Initialize() override;
};

class ResultScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override { HeaderTitle = "結果"; }
  void Show() override;
  void OnFront() override;
  void Hide() override;
  void ShowFooter() override {}

 private:
  void OnGetResultComplete(const std::shared_ptr<InGameResultPayload>& payload);
  void ReserveLoadRewardIcon(const InGameResultPayload& payload) const;
  void Display();

  Ref<InGameResultPayloadRenderer> inGameResultPayloadRenderer;
  Ref<ResultItemAndCharacterRenderer> resultItemAndCharacterRenderer;
};

}  // namespace Vantle
