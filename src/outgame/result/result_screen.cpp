/*
 * Runs the result page from the finished battle to the scene that follows. ResultScreen asks for
 * the payload, loads the assets for it and only then renders it, each stage starting from the
 * completion handler of the one before. InGameResultPayloadRenderer then plays experience and
 * money, the rewards and the evaluation in turn, with `stats` telling a tap which step it belongs
 * to, and goes on to the questions about the support player and about playing again. The
 * tutorial's battle leaves that path after the evaluation. A new member's detail page interrupts
 * the rewards, and ResultScene::OnFront takes them up again.
 */
#include "outgame/result/result_screen.h"

#include <algorithm>

#include "assets/resources/icon_cache_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "base/log.h"
#include "base/static_store.h"
#include "battle/flow/outcome/after_result_services.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "core/texts/page_titles.h"
#include "domain/friend/friend_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/mission/mission_area_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/result/result_evaluation_renderer.h"
#include "outgame/result/result_exp_and_money_renderer.h"
#include "outgame/result/result_popups.h"
#include "outgame/result/result_reward_renderers.h"
#include "outgame/result/result_unlock_notice_service.h"
#include "services/friend/friend_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/horizon_gauge.h"

namespace Vantle {
namespace {

constexpr int BattleTutorialId = 2;

struct LeaveCount {
  // Starting at 1 and not 0 brings the first refresh one leave earlier than the later ones, which
  // start again from 0.
  int value = 1;
};
// How many times the result has been left since the start, counted toward the next refresh of the friend requests.
StaticStore<LeaveCount> PollingIntrvalCount;

// The result scene is only put on reserve, because the caller still has a delayed call to run on a
// component of the result.
void UnloadBattle() {
  SubSceneManager::Instance()->UnloadScene<InGameScene>();
  SubSceneManager::Instance()->AddReserveUnloadScene<ResultScene>();
}

}  // namespace

VANTLE_COMPONENT(InGameResultPayloadRenderer)
VANTLE_COMPONENT(ResultScene)
VANTLE_COMPONENT(ResultScreen)

void InGameResultSceneLoadResourceService::Load(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  if (payload) {
    entryAreaAssetBundleTagName();
    entryItemAssetBundleTagName();
    entryCharacterAssetBundleTagName();
  }
  LoadLoaders();
}

void InGameResultSceneLoadResourceService::entryAreaAssetBundleTagName() {
  // A payload without an area is let through with a warning, and the items and characters are
  // still entered.
  if (!payload->MissionArea) return Log::Warning("MissionAreaInformation Data Null");
  entryAssetBundle(payload->MissionArea->AssetBundleId);
}

// Covers the items won and the ones the evaluation may show as rewards. The second list belongs to
// the area, so without one only the items won are entered.
void InGameResultSceneLoadResourceService::entryItemAssetBundleTagName() {
  for (const RewardItem& item : payload->Items) entryAssetBundleByItemId(item.ItemsId);
  if (!payload->MissionArea) return;
  for (const auto& reward : payload->MissionArea->EvaluationRewards) entryAssetBundleByItemId(reward->ItemId);
}

void InGameResultSceneLoadResourceService::entryCharacterAssetBundleTagName() {
  if (payload->SupportPlayer) entryAssetBundleByCharacterId(payload->SupportPlayer->CharacterId);
  for (const RewardCharacter& member : payload->Characters) entryAssetBundleByCharacterId(member.CharacterId);
}

void InGameResultPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(expAndMoneyRenderer, resultItemAndCharacterRenderer, resultEvaluationRenderer,
              resultSupportPlayerRenderer, resultPlayAgainRenderer, supportPlayerPopup, horizonGauge, areaName,
              playAgainPopup, unLockNoticePopup);
  BIND_ACTIONS(OnPointerDown);
}

// The payload is stored first, since the methods called here read it and OnPointerDown takes a
// null one to mean that nothing is playing yet. The two popups are filled now, long before they
// open.
void InGameResultPayloadRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  areaName->Text = payload->AreaName;
  ShowHeaderAsBefore();
  ShowExpAndMoneyReward();
  resultSupportPlayerRenderer->Render(*payload);
  resultPlayAgainRenderer->Render(*payload);
}

// Puts level, experience, money and action points at their values from before the battle, so that
// the steps can start from there. The countdown and the charge points come from the player as it
// is now.
void InGameResultPayloadRenderer::ShowHeaderAsBefore() const {
  const auto header = CommonHeader::GetInstance();
  header->SetExperienceGauge(payload->BeforeExperiencePoint.Percentage(), false);
  header->SetNextLevel(payload->BeforeExperiencePoint.Difference());
  header->SetLevel(payload->BeforeLevel);
  header->SetMoney(payload->BeforeMoney);
  header->SetActionPoint(payload->BeforeActionPoint.Value, payload->BeforeActionPoint.Max);
  // The countdown as of now, after the refill: one still running from before it would have the header read the
  // points after the battle at once.
  ActionPoint& points = payload->Player->ActionPoint;
  // Has to run before the remaining time is read on the next line, which would otherwise give a
  // countdown that ignores the time gone by.
  points.UpdateElapsedTimeRecovery();
  header->SetActionPointRecoverRemainingTime(points.RecoveryNextRemainingTime());
  header->SetChargePoint(payload->Player->ChargePoint);
  header->SetEnabledButtonAll(false);
}

void InGameResultPayloadRenderer::ShowExpAndMoneyReward() {
  stats = Stats::expAndMoneyRenderer;
  expAndMoneyRenderer->OnCompleteHandler = {this, &InGameResultPayloadRenderer::OnExpAndMoneyComplete};
  expAndMoneyRenderer->Render(payload);
}

void InGameResultPayloadRenderer::OnExpAndMoneyComplete() {
  expAndMoneyRenderer->OnCompleteHandler.Clear();
  ShowItemAndCharacterReward();
}

// Leaves `stats` alone: OnPointerDown moves it on after the previous step's Complete has returned.
void InGameResultPayloadRenderer::ShowItemAndCharacterReward() {
  resultItemAndCharacterRenderer->OnCompleteHandler = {this, &InGameResultPayloadRenderer::OnItemAndCharacterComplete};
  resultItemAndCharacterRenderer->Render(payload);
}

void InGameResultPayloadRenderer::OnItemAndCharacterComplete() {
  resultItemAndCharacterRenderer->OnCompleteHandler.Clear();
  resultEvaluationRenderer->OnCompleteHandler = {this, &InGameResultPayloadRenderer::OnEvaluationComplete};
  resultEvaluationRenderer->Render(payload);
}

// A tap hurries the step that is playing, and closes one that waits for it.
void InGameResultPayloadRenderer::OnPointerDown() {
  SoundPlayManager::PlaySEClickEnter1Button();
  // A tap while the clear is still being reported has no step to hurry yet.
  if (!payload) return;
  switch (stats) {
    case Stats::expAndMoneyRenderer: {
      using Status = ResultExpAndMoneyRenderer::Status;
      ResultExpAndMoneyRenderer& step = *expAndMoneyRenderer;
      if (step.status == Status::Start) {
        // The running gauge is stopped before the status turns to Skip and the animation is
        // started again, so that the old run does not go on beside the new one.
        horizonGauge->Kill();
        step.status = Status::Skip;
        step.StartExperienceGaugeAnimation();
      }
      // A separate test and not an else, so if the skip brings the step to Ready at once, the same
      // tap closes it too.
      if (step.status == Status::Ready) {
        step.Complete();
        step.status = Status::Complete;
        stats = Stats::resultItemRenderer;
      }
      return;
    }
    case Stats::resultItemRenderer: {
      using Status = ResultItemAndCharacterRenderer::Status;
      ResultItemAndCharacterRenderer& step = *resultItemAndCharacterRenderer;
      // A tap hurries one row at a time. The first turns Start into itemSkip, which the next test
      // does not match; once the items are done, another turns itemSkipComplete into
      // CharacterSkip. While a hurried row is still opening, further taps change nothing.
      if (step.status == Status::Start) step.status = Status::itemSkip;
      if (step.status == Status::itemSkipComplete) step.status = Status::CharacterSkip;
      if (step.status == Status::Ready) {
        // Complete runs its handler before it returns, so the evaluation has already been rendered
        // when the status and `stats` are changed. The tap ends here and does not reach the new
        // step.
        step.Complete();
        step.status = Status::Complete;
        stats = Stats::resultEvaluationRenderer;
      }
      return;
    }
    case Stats::resultEvaluationRenderer: {
      using Status = ResultEvaluationRenderer::Status;
      ResultEvaluationRenderer& step = *resultEvaluationRenderer;
      if (step.status == Status::Strat) step.status = Status::Skip;
      if (step.status == Status::Ready) step.Complete();
      return;
    }
    // The members open as part of resultItemRenderer, so a tap has nothing to do under this value.
    case Stats::resultCharacterRenderer: return;
  }
}

void InGameResultPayloadRenderer::OnEvaluationComplete() {
  resultEvaluationRenderer->OnCompleteHandler.Clear();
  // The tutorial's battle gets neither the support question nor the play-again question. The way
  // on from here is the reply to the clear request, which calls Complete.
  if (TutorialManager::GetInstance()->IsCurrentTutorial(BattleTutorialId)) {
    clearTutorial();
    TutorialManager::GetInstance()->ClearScriptData();
    return;
  }
  // After a battle without a support player there is nobody to thank.
  if (!payload->SupportPlayer) return OnSupportPlayerPopupClose();
  supportPlayerPopup->OnCloseHandler = {this, &InGameResultPayloadRenderer::OnSupportPlayerPopupClose};
  supportPlayerPopup->Open(payload->SupportPlayer);
}

void InGameResultPayloadRenderer::clearTutorial() {
  const auto tutorial = TutorialManager::GetInstance();
  // Set before the request goes out, so that the reply finds its handler.
  tutorial->OntRequestCompleteHandler = {this, &InGameResultPayloadRenderer::onTutorialClearRequestComplete};
  tutorial->ClearRequest();
}

// A foreign reply or a refusal is only logged, and the result stays where it is.
void InGameResultPayloadRenderer::onTutorialClearRequestComplete(const TutorialManager::Reply& response) {
  if (TutorialManager::GetInstance()->AcceptClearReply(response)) Complete();
}

// The end of the tutorial's battle, which leads home.
void InGameResultPayloadRenderer::Complete() {
  CompleteResultBattle();
  HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Change<HomeScene>(); });
}

void InGameResultPayloadRenderer::OnSupportPlayerPopupClose() { ShowPlayAgainConfirmPopup(); }

// A first clear of a normal or elite area leads on to what it has opened, without the question.
void InGameResultPayloadRenderer::ShowPlayAgainConfirmPopup() {
  // A first clear of an event area still asks, as does a repeated clear of any area. The area is
  // read only when the flag is set, so a payload with the flag must carry one.
  if (payload->NewMissionAreaClearFlag && payload->MissionArea->Type != MissionType::Event) {
    UnloadBattle();
    // Takes the same way as a "no", so notices about unlocked functions are still shown before the
    // scene changes.
    Delay(0.2f, [this] { OnPlayAgainNoButtonClick(); });
    return;
  }
  playAgainPopup->Open({this, &InGameResultPayloadRenderer::OnPlayAgainYesButtonClick},
                       {this, &InGameResultPayloadRenderer::OnPlayAgainNoButtonClick});
}

// Playing again neither refreshes the data nor counts toward the next friend request refresh; both
// belong to the other answer.
void InGameResultPayloadRenderer::OnPlayAgainYesButtonClick() {
  CompleteResultBattle();
  std::make_shared<PlayAgainConfirmChangeSceneService>()->OnYesButtonChangeSceneClick();
}

void InGameResultPayloadRenderer::OnPlayAgainNoButtonClick() {
  const auto functions = FunctionLockInformationRepository().GetAll();
  // One function that counts is enough to hand the rest over to the notice service, and the steps
  // below are then not run here. With no functions at all the test is false and the result is left
  // directly.
  if (std::ranges::any_of(functions,
                          [](const auto& function) { return ResultUnLockNoticeService::Counts(*function); })) {
    return std::make_shared<ResultUnLockNoticeService>(unLockNoticePopup)->Show(payload);
  }
  CompleteResultBattle();
  RefreshAfterResult();
  PollingIntrvalCount->value = AreaClearPollingIntrval(PollingIntrvalCount->value);
  std::make_shared<PlayAgainConfirmChangeSceneService>()->OnNoButtonChangeSceneClick(payload);
}

// Returns the new count and sends the request when the old one is 6. From the starting 1, five
// leaves bring it to 6 and the sixth refreshes; from the 0 returned then, it takes six leaves to
// reach 6 and the seventh refreshes.
int InGameResultPayloadRenderer::AreaClearPollingIntrval(int count) {
  constexpr int LeavesBetweenRefreshes = 6;
  if (count != LeavesBetweenRefreshes) return count + 1;
  std::make_shared<GetFriendRequestListService>()->Get();
  return 0;
}

bool InGameResultPayloadRenderer::IsAskingAboutSupport() const { return supportPlayerPopup->IsOpen(); }

void ResultScene::Bind(Binder& bind) {
  SubSceneBase::Bind(bind);
  BIND_FIELDS(resultRewardCharacterIconList);
}

void ResultScene::Initialize() {
  // Kept in a field because Dispose needs the session at the end, and by then a member's detail
  // page may have set screen arguments of its own.
  mSession = ScreenBase::GetArgments<ResultScreenArguments>().Session;
  SubSceneBase::Initialize();
  ScreenTransition::Instance()->Show();
  screen->Show();
}

void ResultScene::Dispose() {
  // The battle is completed here however the scene comes to its end, and before the base class
  // disposes of the scene.
  InGameCompleteService(mSession).Complete();
  SubSceneBase::Dispose();
}

void ResultScene::OnFront() {
  SubSceneBase::OnFront();
  // Resumes the row that a new member's detail page interrupted, since that slot did not report
  // itself done. If the second of three members is new, the row's count stands at 2 on the return,
  // and this opens the third.
  resultRewardCharacterIconList->ShowIcons();
}

void ResultScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(contents, inGameResultPayloadRenderer);
}

void ResultScreen::Initialize() {
  HeaderTitle = GameString::SubHeaderResult;
  // Hides the reward slots among other things, so it has to come before the payload is rendered,
  // which shows the ones in use.
  for (const auto& content : contents) content->Initialize();
}

void ResultScreen::Show() {
  ScreenBase::Show();
  Prepare();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Result);
}

void ResultScreen::Prepare() {
  const auto service = std::make_shared<InGameResultService>(InputSessionOf(*this).Battle);
  service->OnCompleteHandler = {this, &ResultScreen::OnGetResultComplete};
  service->Get();
}

void ResultScreen::OnGetResultComplete(const std::shared_ptr<InGameResultPayload>& payload) {
  // Kept because the loader's completion handler is given no payload.
  mPayload = payload;
  const auto loader = std::make_shared<InGameResultSceneLoadResourceService>();
  loader->OnCompleteHander = {this, &ResultScreen::onLoadAssetBundleComplete};
  loader->Load(payload);
}

// The icons are reserved once their bundles are loaded and before Render sets the pictures. The
// transition shown in ResultScene::Initialize opens only after the page has been filled.
void ResultScreen::onLoadAssetBundleComplete() {
  ReserveLoadRewardIcon();
  inGameResultPayloadRenderer->Render(mPayload);
  SoundPlayManager::PlayBGMResult();
  ScreenTransition::Instance()->PlayOpenEffect();
  Display();
}

// Names the same items and characters as InGameResultSceneLoadResourceService enters; a new kind
// of icon on this page has to be added in both places.
void ResultScreen::ReserveLoadRewardIcon() const {
  if (!mPayload) return;
  using Type = IconCacheManager::Type;
  const auto cache = IconCacheManager::GetInstance();
  for (const RewardItem& item : mPayload->Items) cache->AddReserve(Type::Item, item.ItemsId, true);
  if (mPayload->MissionArea) {
    for (const auto& reward : mPayload->MissionArea->EvaluationRewards)
      cache->AddReserve(Type::Item, reward->ItemId, true);
  }
  if (mPayload->SupportPlayer) cache->AddReserve(Type::Character, mPayload->SupportPlayer->CharacterId, true);
  for (const RewardCharacter& member : mPayload->Characters)
    cache->AddReserve(Type::Character, member.CharacterId, true);
}

void ResultScreen::Display() {
  CommonHeader::GetInstance()->Show();
  ShowSubHeaer();
  content->SetActive(true);
}

void ResultScreen::OnFront() {
  // Set again on each return, because the page shown in between may have put up a background of
  // its own.
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Result);
  ScreenBase::OnFront();
  Display();
}

void ResultScreen::Hide() {
  // A refused friend request leaves for the friend page with its question still open. The battle is over then, so
  // going back from there must not lead to this page again.
  if (inGameResultPayloadRenderer->IsAskingAboutSupport()) {
    CompleteResultBattle();
    SubSceneHistory::Instance()->Clear();
    HomeFooter::Instance()->Show();
  }
  ScreenBase::Hide();
}

}  // namespace Vantle
