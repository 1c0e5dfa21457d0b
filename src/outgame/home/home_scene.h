// The hub of the out-game. When it is loaded it first decides whether a tutorial step or a login bonus comes before it.
#pragma once

#include <memory>

#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CanvasGroup;
class HomeStartPayloadRenderer;
class SubHeaderHome;
class UnLockNotice;
class UserProfilePopup;
struct CommonResponseDto;
struct HomeStartPayload;

class HomeScene : public SubSceneBase {
 public:
  void Bind(Binder& bind) override;
  void Begin() override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  // Takes over the support member that has just been chosen.
  void Reload() override;

 private:
  void OnHomeStartComplete(std::shared_ptr<HomeStartPayload> started);
  void StartTutorial(int tutorialId);
  void ChangeToCharacterSelect();
  void onTutorialStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response);
  void Render();
  void PrepareToShow();
  void RestoreInput();

  Ref<HomeStartPayloadRenderer> homeStartPayloadRenderer;
  Ref<UserProfilePopup> userProfilePopup;
  std::shared_ptr<HomeStartPayload> payload;  // Only until it has been rendered.
  Ref<UnLockNotice> unLockNotice;
  Ref<SubHeaderHome> subHeaderHome;  // The banner ticker under the header.
  Ref<Node> ui;
  Ref<CanvasGroup> uiCanvasGroup;
};

}  // namespace Vantle
