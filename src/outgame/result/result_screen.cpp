#include "outgame/result/result_screen.h"

#include <algorithm>

#include "assets/resources/icon_cache_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "base/static_store.h"
#include "battle/flow/outcome/after_result_services.h"
#include "battle/flow/outcome/in_game_complete_service.h"
#include "battle/flow/outcome/in_game_result_service.h"
#include "core/constants/function_id_constant.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/friend/friend_information.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/mission/mission_area_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"
#include "outgame/home/un_lock_notice.h"
#include "outgame/mission/area_list_views.h"
#include "outgame/result/result_popups.h"
#include "outgame/result/result_reward_renderers.h"
#include "services/friend/friend_services.h"
#include "services/reward/mandate_services.h"
#include "services/reward/present_services.h"
#include "tutorial/tutorial_manager.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_transition.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/main_scene/background_image.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {
namespace {

constexpr int BattleTutorialId = 2;

StaticStore<int> leaveCount;

struct UnlockNotice {
  std::shared_ptr<FunctionLockInformation> function;
  CharacteristicType type = CharacteristicType::None;
};

// The pending notice of the lowest level. That of the limit break comes last, and only once a limit is in reach.
UnlockNotice PendingUnlockNotice() {
  constexpr int Pending = 1, LimitBreakRank = 9;
  auto functions = FunctionLockInformationRepository().GetAll();
  std::ranges::stable_sort(functions, {}, &FunctionLockInformation::LevelNumber);
  UnlockNotice notice;
  for (const auto& function : functions) {
    if (function->Status != Pending) continue;
    if (function->FunctionId != FunctionIdConstant::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK) return {function};
    for (const auto& characteristic : PlayerCharacteristicRepository().GetAll()) {
      if (!notice.function && characteristic->Rank >= LimitBreakRank) notice = {function, characteristic->Type};
    }
  }
  return notice;
}

void UnloadBattle() {
  SubSceneManager::Instance()->UnloadScene<InGameScene>();
  SubSceneManager::Instance()->AddReserveUnloadScene<ResultScene>();
}

}  // namespace

VANTLE_COMPONENT(InGameResultPayloadRenderer)
VANTLE_COMPONENT(ResultScene)
VANTLE_COMPONENT(ResultScreen)

void InGameResultSceneLoadResourceService::Load(const InGameResultPayload& payload) {
  entryAssetBundle(payload.MissionArea->AssetBundleId);
  for (const RewardItem& item : payload.Items) entryAssetBundleByItemId(item.ItemsId);
  for (const auto& reward : payload.MissionArea->EvaluationRewards) entryAssetBundleByItemId(reward->ItemId);
  if (payload.SupportPlayer) entryAssetBundleByCharacterId(payload.SupportPlayer->CharacterId);
  for (const RewardCharacter& member : payload.Characters) entryAssetBundleByCharacterId(member.CharacterId);
  LoadLoaders();
}

void InGameResultPayloadRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(steps, areaName, supportPlayerPopup, playAgainPopup, missionAreaListViewItem, unLockNoticePopup);
  BIND_ACTIONS(OnPointerDown);
}

void InGameResultPayloadRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  areaName->Text = payload->AreaName;
  ShowHeaderAsBefore();
  ShowStep(0);
}

void InGameResultPayloadRenderer::ShowHeaderAsBefore() const {
  const auto header = CommonHeader::GetInstance();
  header->SetExperienceGauge(payload->BeforeExperiencePoint.Percentage(), false);
  header->SetNextLevel(payload->BeforeExperiencePoint.Difference());
  header->SetLevel(payload->BeforeLevel);
  header->SetMoney(payload->BeforeMoney);
  header->SetActionPoint(payload->BeforeActionPoint.Value, payload->BeforeActionPoint.Max);
  header->SetActionPointRecoverRemainingTime(payload->Player->ActionPoint.RecoveryNextRemainingTime());
  header->SetChargePoint(payload->Player->ChargePoint);
  header->SetEnabledButtonAll(false);
}

void InGameResultPayloadRenderer::ShowStep(size_t index) {
  currentStep = index;
  if (index == steps.size()) return OnEvaluationComplete();
  steps[index]->OnCompleteHandler = {this, [this, index] { ShowStep(index + 1); }};
  steps[index]->Render(payload);
}

void InGameResultPayloadRenderer::OnPointerDown() {
  SoundPlayManager::PlaySEClickEnter1Button();
  if (payload && currentStep < steps.size()) steps[currentStep]->OnTap();
}

void InGameResultPayloadRenderer::OnEvaluationComplete() {
  if (TutorialManager::GetInstance()->IsCurrentTutorial(BattleTutorialId)) return clearTutorial();
  supportPlayerPopup->OnCloseHandler = {this, &InGameResultPayloadRenderer::ShowPlayAgainConfirmPopup};
  supportPlayerPopup->Open(*payload);
}

void InGameResultPayloadRenderer::clearTutorial() {
  const auto tutorial = TutorialManager::GetInstance();
  tutorial->OntRequestCompleteHandler = {
      this, [this, tutorial](const TutorialManager::Reply& reply) {
        if (!tutorial->AcceptClearReply(reply)) return;
        EndBattle();
        HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Change<HomeScene>(); });
      }};
  tutorial->ClearRequest();
  tutorial->ClearScriptData();
}

void InGameResultPayloadRenderer::ShowPlayAgainConfirmPopup() {
  UnloadBattle();
  if (payload->NewMissionAreaClearFlag && payload->MissionArea->Type != MissionType::Event) {
    Delay(0.2f, [this] { OnPlayAgainNoButtonClick(); });
    return;
  }
  missionAreaListViewItem->SetParams(*payload->MissionArea);
  playAgainPopup->Open({this, &InGameResultPayloadRenderer::OnPlayAgainYesButtonClick},
                       {this, &InGameResultPayloadRenderer::OnPlayAgainNoButtonClick});
}

void InGameResultPayloadRenderer::OnPlayAgainYesButtonClick() {
  EndBattle();
  std::make_shared<PlayAgainConfirmChangeSceneService>()->OnYesButtonChangeSceneClick();
}

void InGameResultPayloadRenderer::OnPlayAgainNoButtonClick() {
  constexpr int LeavesBetweenFriendRefreshes = 6;
  const UnlockNotice notice = PendingUnlockNotice();
  if (!notice.function) {
    if (++*leaveCount % LeavesBetweenFriendRefreshes == 0) std::make_shared<GetFriendRequestListService>()->Get();
    return Leave();
  }
  const Handler<> goThere{
      this, [this, notice] {
        const int id = notice.function->FunctionId;
        if (id < FunctionIdConstant::FUNCTION_ID_MEMBER_MIX || id > FunctionIdConstant::FUNCTION_ID_ORDER)
          return Leave();
        EndBattle();
        HomeFooter::Instance()->Show();
        UnLockNotice::OpenFunction(id, notice.type);
      }};
  unLockNoticePopup->Prepare(notice.function->NoticeDialogTitle, notice.function->NoticeDialogBody);
  unLockNoticePopup->Open(goThere, {this, &InGameResultPayloadRenderer::Leave});
}

void InGameResultPayloadRenderer::Leave() {
  EndBattle();
  std::make_shared<GetMandateService>()->Get();  // For the footer's count of rewards to collect.
  if (payload->EvaluationRewardStatus == ResultEvaluationRewardStatus::Received)
    std::make_shared<GetPresentBoxListService>()->Get();
  std::make_shared<PlayAgainConfirmChangeSceneService>()->OnNoButtonChangeSceneClick(payload);
}

void InGameResultPayloadRenderer::EndBattle() {
  if (std::exchange(hasEnded, true)) return;
  SubSceneManager* pages = SubSceneManager::Instance();
  if (pages->GetLoadedScene(SceneNameOf<InGameScene>)) UnloadBattle();
  InGameCompleteService().Complete();
  CommonHeader::GetInstance()->SetEnabledButtonAll(true);
  TapEffect::Instance()->DoTouch(true);
}

bool InGameResultPayloadRenderer::IsAskingAboutSupport() const { return supportPlayerPopup->IsOpen(); }

void ResultScene::Initialize() {
  SubSceneBase::Initialize();
  ScreenTransition::Instance()->Show();
  screen->Show();
}

void ResultScreen::Bind(Binder& bind) {
  ScreenBase::Bind(bind);
  BIND_FIELDS(inGameResultPayloadRenderer, resultItemAndCharacterRenderer);
}

void ResultScreen::Show() {
  ScreenBase::Show();
  const auto service = std::make_shared<InGameResultService>();
  service->OnCompleteHandler = {this, &ResultScreen::OnGetResultComplete};
  service->Get();
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Result);
}

void ResultScreen::OnGetResultComplete(const std::shared_ptr<InGameResultPayload>& payload) {
  const auto loader = std::make_shared<InGameResultSceneLoadResourceService>();
  loader->OnCompleteHander = {this, [this, payload] {
                                ReserveLoadRewardIcon(*payload);
                                inGameResultPayloadRenderer->Render(payload);
                                SoundPlayManager::PlayBGMResult();
                                ScreenTransition::Instance()->PlayOpenEffect();
                                Display();
                              }};
  loader->Load(*payload);
}

void ResultScreen::ReserveLoadRewardIcon(const InGameResultPayload& payload) const {
  using Type = IconCacheManager::Type;
  const auto cache = IconCacheManager::GetInstance();
  for (const RewardItem& item : payload.Items) cache->AddReserve(Type::Item, item.ItemsId, true);
  for (const auto& reward : payload.MissionArea->EvaluationRewards) cache->AddReserve(Type::Item, reward->ItemId, true);
  if (payload.SupportPlayer) cache->AddReserve(Type::Character, payload.SupportPlayer->CharacterId, true);
  for (const RewardCharacter& member : payload.Characters) cache->AddReserve(Type::Character, member.CharacterId, true);
}

void ResultScreen::Display() {
  CommonHeader::GetInstance()->Show();
  ShowSubHeaer();
  content->SetActive(true);
}

void ResultScreen::OnFront() {
  BackgroundImage::Instance()->SetBackgroundImage(BackgroundImage::State::Result);
  ScreenBase::OnFront();
  Display();
  resultItemAndCharacterRenderer->Resume();
}

void ResultScreen::Hide() {
  // A refused friend request leaves for the friend page with its question still open.
  if (inGameResultPayloadRenderer->IsAskingAboutSupport()) {
    inGameResultPayloadRenderer->EndBattle();
    HomeFooter::Instance()->Show();
  }
  ScreenBase::Hide();
}

}  // namespace Vantle
