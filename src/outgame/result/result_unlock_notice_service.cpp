#include "outgame/result/result_unlock_notice_service.h"

#include <algorithm>

#include "battle/flow/outcome/after_result_services.h"
#include "core/constants/function_id_constant.h"
#include "core/constants/game_constant.h"
#include "domain/functionlock/function_lock_information.h"
#include "outgame/home/un_lock_notice.h"
#include "outgame/result/result_popups.h"
#include "outgame/result/result_screen.h"
#include "services/reward/mandate_services.h"
#include "services/reward/present_services.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/header/common_header.h"
#include "ui/widgets/tap_effect.h"

namespace Vantle {

void CompleteResultBattle() {
  SubSceneManager* pages = SubSceneManager::Instance();
  if (pages->GetLoadedScene(SceneNameOf<InGameScene>)) {
    pages->UnloadScene<InGameScene>();
    pages->AddReserveUnloadScene<ResultScene>();
  }
  if (const auto result = pages->GetLoadedScene<ResultScene>()) result->CompleteBattle();
  CommonHeader::GetInstance()->SetEnabledButtonAll(true);
  TapEffect::Instance()->DoTouch(true);
}

void RefreshAfterResult() {
  const auto showCounts = [](const auto& /*listing*/) {
    if (const auto footer = HomeFooter::Instance()) footer->ShowNoticeCounts();
  };
  const auto mandates = std::make_shared<GetMandateService>();
  mandates->OnCompleteHandler = showCounts;
  mandates->Get();
  const auto presents = std::make_shared<GetPresentBoxListService>();
  presents->OnCompleteHandler = showCounts;
  presents->Get();
}

bool ResultUnLockNoticeService::Counts(const FunctionLockInformation& function) {
  if (function.Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) return false;
  return function.FunctionId != FunctionIdConstant::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK ||
         UnLockNotice::CharacteristicToBreak().has_value();
}

// The pending notice of the lowest level wins; that of the limit break only when no other is pending.
void ResultUnLockNoticeService::Show(std::shared_ptr<InGameResultPayload> payload) {
  inGameResultPayload = std::move(payload);
  functionId = 0;
  std::string title, body;
  auto functions = FunctionLockInformationRepository().GetAll();
  if (functions.empty()) return;
  std::ranges::stable_sort(functions, {}, &FunctionLockInformation::LevelNumber);
  for (const auto& function : functions) {
    if (function->Status != GameConstant::FUNCTION_LOCK_STATUS_ACTIVE) continue;
    if (function->FunctionId == FunctionIdConstant::FUNCTION_ID_OCCUPATION_MAXIMUMBREAK) {
      // The first such record, of the lowest level, is kept rather than the last: it is the one that the home's
      // banner announces, so that the two speak of the same record.
      const auto candidate = UnLockNotice::CharacteristicToBreak();
      if (!candidate || functionId != 0) continue;
      type = *candidate;
      functionId = function->FunctionId;
      title = function->NoticeDialogTitle;
      body = function->NoticeDialogBody;
      continue;
    }
    functionId = function->FunctionId;
    title = function->NoticeDialogTitle;
    body = function->NoticeDialogBody;
    break;
  }
  const auto self = shared_from_this();
  popup->Prepare(title, body);
  popup->Open([self] { self->ChangeScene(); }, [self] { self->OnNoButtonClick(); });
}

void ResultUnLockNoticeService::ChangeScene() {
  using Id = FunctionIdConstant;
  // A function this game does not know leads nowhere, so it takes the way of no.
  if (functionId < Id::FUNCTION_ID_MEMBER_MIX || functionId > Id::FUNCTION_ID_ORDER) return OnNoButtonClick();
  CompleteResultBattle();
  // The battle may have completed mandates and sent presents: the footer counts them on this way out as on the other.
  RefreshAfterResult();
  HomeFooter::Instance()->Show();  // The result has none; it closes toward the function's page.
  UnLockNotice::OpenFunction(functionId, type);
}

void ResultUnLockNoticeService::OnNoButtonClick() {
  CompleteResultBattle();
  RefreshAfterResult();
  std::make_shared<PlayAgainConfirmChangeSceneService>()->OnNoButtonChangeSceneClick(inGameResultPayload);
}

}  // namespace Vantle
