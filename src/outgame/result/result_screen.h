// The result of a won battle: reports the clear, plays the three steps, and leads on.
#pragma once

#include "assets/resources/load_resource_service_base.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/outcome/in_game_complete_service.h"
#include "outgame/result/result_step.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class HorizonGauge;
class Label;
class PlayAgainConfirmPopup;
class ResultEvaluationRenderer;
class ResultExpAndMoneyRenderer;
class ResultItemAndCharacterRenderer;
class ResultPlayAgainRenderer;
class ResultRewardCharacterIconList;
class ResultScreenContentBase;
class ResultSupportPlayerPopup;
class ResultSupportPlayerRenderer;
class ResultUnLockNoticePopup;

class InGameResultSceneLoadResourceService : public LoadResourceServiceBase {
 public:
  // Without a payload nothing is entered, and the load completes at once.
  void Load(std::shared_ptr<InGameResultPayload> result);

 private:
  void entryAreaAssetBundleTagName();
  void entryItemAssetBundleTagName();
  void entryCharacterAssetBundleTagName();

  std::shared_ptr<InGameResultPayload> payload;
};

class InGameResultPayloadRenderer : public PayloadRendererBase {
 public:
  // The step that taps act on.
  enum class Stats {
    expAndMoneyRenderer = 0,
    resultItemRenderer = 1,
    resultCharacterRenderer = 2,
    resultEvaluationRenderer = 3
  };

  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  // For a refused friend request, which leaves for the friend page with the support player's popup still open.
  bool IsAskingAboutSupport() const;
  // Refreshes the friend requests when `count` is 6, and gives the count for the next leave.
  static int AreaClearPollingIntrval(int count);

 private:
  void ShowHeaderAsBefore() const;
  void ShowExpAndMoneyReward();
  void OnExpAndMoneyComplete();
  void ShowItemAndCharacterReward();
  void OnItemAndCharacterComplete();
  void OnEvaluationComplete();
  void clearTutorial();
  void onTutorialClearRequestComplete(const TutorialManager::Reply& response);
  void Complete();
  void OnSupportPlayerPopupClose();
  void ShowPlayAgainConfirmPopup();
  void OnPlayAgainYesButtonClick();
  void OnPlayAgainNoButtonClick();
  void OnPointerDown();

  Ref<ResultExpAndMoneyRenderer> expAndMoneyRenderer;
  Ref<ResultItemAndCharacterRenderer> resultItemAndCharacterRenderer;
  Ref<ResultEvaluationRenderer> resultEvaluationRenderer;
  Ref<ResultSupportPlayerRenderer> resultSupportPlayerRenderer;
  Ref<ResultPlayAgainRenderer> resultPlayAgainRenderer;
  Ref<ResultSupportPlayerPopup> supportPlayerPopup;
  Ref<HorizonGauge> horizonGauge;
  Ref<Label> areaName;
  Ref<PlayAgainConfirmPopup> playAgainPopup;
  Ref<ResultUnLockNoticePopup> unLockNoticePopup;
  std::shared_ptr<InGameResultPayload> payload;
  Stats stats = Stats::expAndMoneyRenderer;
};

// Takes the battle's session over from the battle scene, and holds it until the battle is completed.
class ResultScene : public SubSceneBase, public BattleSessionOwner {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  std::shared_ptr<BattleSession> SharedSession() const override { return mSession; }
  // Drops the battle's session: the battle ends.
  void CompleteBattle() { InGameCompleteService(mSession).Complete(); }
  void Dispose() override;
  // Back from a new member's detail page: the member reveal goes on where it stopped.
  void OnFront() override;

 private:
  Ref<ResultRewardCharacterIconList> resultRewardCharacterIconList;
  std::shared_ptr<BattleSession> mSession;
};

class ResultScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Hide() override;
  void ShowFooter() override {}

 private:
  void Prepare();
  void OnGetResultComplete(const std::shared_ptr<InGameResultPayload>& payload);
  void onLoadAssetBundleComplete();
  void ReserveLoadRewardIcon() const;
  void Display();

  std::vector<Ref<ResultScreenContentBase>> contents;
  Ref<InGameResultPayloadRenderer> inGameResultPayloadRenderer;
  std::shared_ptr<InGameResultPayload> mPayload;
};

}  // namespace Vantle
