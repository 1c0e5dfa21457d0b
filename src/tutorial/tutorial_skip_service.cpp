#include "tutorial/tutorial_skip_service.h"

#include "base/log.h"
#include "services/login/login_service.h"
#include "tutorial/tutorial_manager.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

constexpr int SkipPasses = 5;
constexpr int SkipStartingMemberId = 19;

void GoHomeAfterSkip() { SubSceneManager::Instance()->Change<HomeScene>(); }

}  // namespace

void TutorialSkipService::TutorialStart() {
  if (++debugTutorialId > SkipPasses) {
    Log::Info("チュートリアル完了のお知らせ");
    const auto login = std::make_shared<LoginService>();
    login->OnSuccessHandler = GoHomeAfterSkip;
    login->ReLogin();
    LoadingAnimationManager::Instance()->PlayLoadingAnimation();
    return;
  }
  const auto tutorial = TutorialManager::GetInstance();
  if (!tutorial->IsInProgress()) return GoHomeAfterSkip();
  tutorial->OntRequestCompleteHandler = {this, [this, tutorial](const TutorialManager::Reply& reply) {
                                           if (tutorial->AcceptStartReply(reply)) Clear();
                                         }};
  tutorial->StartRequest();
}

void TutorialSkipService::Clear() {
  const auto tutorial = TutorialManager::GetInstance();
  if (debugTutorialId == SkipPasses) tutorial->SetCharacterId(SkipStartingMemberId);
  tutorial->OntRequestCompleteHandler = {this, [this, tutorial](const TutorialManager::Reply& reply) {
                                           if (tutorial->AcceptClearReply(reply)) TutorialStart();
                                         }};
  tutorial->ClearRequest();
}

}  // namespace Vantle
