// Runs the out-game commands of the tutorial's scripts, sends its two requests, and owns its layer of the main scene.
#pragma once

#include <functional>
#include <memory>

#include "base/handler.h"
#include "core/scene/mono_singleton_base.h"
#include "domain/tutorial/tutorial_script_data.h"
#include "domain/tutorial/tutorial_state.h"
#include "ui/framework/scene_names.h"

namespace Vantle {

struct CommonResponseDto;

class CanvasGroup;
class SaveTutorialClearRequest;
class SaveTutorialStartRequest;
class ServerRequestBase;
struct CommonResponseDto;
struct SaveTutorialClearResponseDto;
struct SaveTutorialStartResponseDto;

class TutorialManager : public MonoSingletonBase<TutorialManager>, public TutorialState {
 public:
  using Reply = std::shared_ptr<CommonResponseDto>;
  using CompleteHandler = Handler<void(const Reply&)>;
  // What a start's success changes in the stores beyond the tutorial record, which the manager takes in itself.
  using StartTakeIn = Handler<void(const SaveTutorialStartResponseDto&)>;

  // Set it before either request, which takes it as its own show: it gets the successful reply, and stays set for the
  // next request, but a later change does not reach a request already sent.
  CompleteHandler OntRequestCompleteHandler;
  bool DebugTutorialflag = false;

  void Bind(Binder& bind) override;

  bool IsInProgress() const { return UserTutorial().has_value(); }

  void OutGameTutorial(const ScriptParams& params) const;
  // What a page does when it opens: runs its entries of the current step.
  void RunSceneStart(SceneType scene) const {
    OutGameTutorial(GetScriptParamList(scene, PlayTiming::SceneStart, true));
  }

  void StartRequest(StartTakeIn takeIn = {});
  void StartRequest(int tutorialId, StartTakeIn takeIn = {});
  void ClearRequest();
  // A take-in for a page that builds on the start's reply: holds it for the tutorial's pages and battle and, with a
  // tutorial id, fills the stores with its stand-in data.
  static StartTakeIn HoldStartReply(int dummyDataTutorialId = 0);

  // For the completion handler: the reply in its own class. Null, with an error in the log, when it answers the other
  // request or is a refusal.
  std::shared_ptr<SaveTutorialStartResponseDto> AcceptStartReply(const Reply& reply) const;
  std::shared_ptr<SaveTutorialClearResponseDto> AcceptClearReply(const Reply& reply) const;

  // Whether the header and the footer take touches.
  void SetUIBlocksRaycasts(bool flag);
  void ShowUiTutorialMask() { uiTutorialMask->SetActive(true); }
  void HideUiTutorialMask() { uiTutorialMask->SetActive(false); }

  void TutorialMissionLargeButtonSetActive(bool flag) { TutorialMissionLargeButton->SetActive(flag); }
  void TutorialTeamButtonSetActive(bool flag) { TutorialTeamButton->SetActive(flag); }
  void TutorialMissionLargeButtonClick();
  void TutorialTeamButtonClick();

  // Once the player has done as told: closes the message window and hides the arrow.
  static void DismissGuidance();
  // Takes the whole layer down, as when an error has ended the session in the middle of a step.
  void ResetLayer();

 private:
  void Run(const TutorialScriptParam& param) const;
  void SendStart(int tutorialId, const StartTakeIn& takeIn, const CompleteHandler& show);
  void SendClear(const CompleteHandler& show);
  // The request's own steps: the record taken in (with `takeIn`), then `show`. A time-out retries this very request;
  // an expired login sends `resend` once the login is back, since the server refused the request unapplied.
  template <class Request>
  std::shared_ptr<Request> NewRequest(std::shared_ptr<Request> TutorialManager::*kept,
                                      Handler<void(const typename Request::Response&)> takeIn, CompleteHandler show,
                                      std::function<void()> resend);
  bool Recover(const CommonResponseDto& reply, const std::shared_ptr<ServerRequestBase>& request,
               std::function<void()> resend);

  Ref<CanvasGroup> uiCentor;
  Ref<Node> uiTutorial;
  Ref<Node> uiTutorialMask;
  Ref<Node> TutorialMissionLargeButton;
  Ref<Node> TutorialTeamButton;
  std::shared_ptr<SaveTutorialStartRequest> mSaveTutorialStartRequest;
  std::shared_ptr<SaveTutorialClearRequest> mSaveTutorialClearRequest;
  Handler<void()> mRetryRequest;
};

}  // namespace Vantle
