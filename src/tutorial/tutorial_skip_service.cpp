#include "tutorial/tutorial_skip_service.h"

#include "base/log.h"
#include "core/constants/game_constant.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

constexpr int SkipPasses = 5;

// The guidance of the tutorial that was on show when the skip began has nothing left to point at.
void GoHomeAfterSkip() {
  TutorialManager::GetInstance()->ResetLayer();
  SubSceneManager::Instance()->Change<HomeScene>();
}

}  // namespace

void TutorialSkipService::TutorialStart() {
  if (++debugTutorialId > SkipPasses) return Finish();
  const auto tutorial = TutorialManager::GetInstance();
  if (!tutorial->IsInProgress()) {
    // A skip begun past the first tutorial runs out of them early; what they handed out must still be fetched again.
    if (debugTutorialId > 1) return Finish();
    return GoHomeAfterSkip();
  }
  tutorial->OntRequestCompleteHandler = {this, [this, tutorial](const TutorialManager::Reply& reply) {
                                           if (const auto started = tutorial->AcceptStartReply(reply)) Clear(*started);
                                         }};
  tutorial->StartRequest();
}

// The choice of the starting member is cleared with one of the candidates that its start offered: a fixed member
// is refused by a server that numbers them otherwise, and the fifth pass is that tutorial only for a skip begun at
// the first.
void TutorialSkipService::Clear(const SaveTutorialStartResponseDto& started) {
  const auto tutorial = TutorialManager::GetInstance();
  if (tutorial->IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_CHARACTER_SELECT) &&
      !started.userCharacterDtoList.empty())
    tutorial->SetCharacterId(started.userCharacterDtoList.front().id);
  tutorial->OntRequestCompleteHandler = {this, [this, tutorial](const TutorialManager::Reply& reply) {
                                           if (tutorial->AcceptClearReply(reply)) TutorialStart();
                                         }};
  tutorial->ClearRequest();
}

void TutorialSkipService::Finish() {
  Log::Info("チュートリアル完了のお知らせ");
  const auto login = std::make_shared<LoginService>();
  login->OnSuccessHandler = GoHomeAfterSkip;
  login->ReLogin();
  LoadingAnimationManager::Instance()->PlayLoadingAnimation();
}

}  // namespace Vantle
