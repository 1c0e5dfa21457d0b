// The two pages that only lead to others: the shop, and the portal of teams and members.
#pragma once

#include "engine/widgets/image.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"
#include "ui/widgets/function_lock_mark.h"
#include "ui/widgets/image_button.h"

namespace Vantle {

class CanvasGroup;
class Label;

// Shown afresh on every return, since what is open may have changed.
class PortalSceneBase : public StandardSubScene {
 public:
  // Bypasses the direct parent and calls SubSceneBase's version, then shows the whole screen
  // again.
  void OnFront() override;
};

class ShopScene : public PortalSceneBase {};
class TeamPortalScene : public PortalSceneBase {};

class ShopScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

  void OnDismondShopButtonClick();
  void OnMemberExtensionButtonClick();
  void OnEquipmentExtensionButtonClick();
  void OnActionPointReveryButtonClick();
  void OnDiamondBreakdownButtonClick();

 private:
  // Receives the amounts that OnDiamondBreakdownButtonClick asked for.
  void OnComplete(int virtualMoney, int point);
};

class TeamPortalScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void ShowFooter() override;

  // Sets the lock marks of the training and awaking buttons from the current state of their
  // functions.
  void FunctionLockCheck();
  void Prepare() { Display(); }
  // Only activates the content; the locks, header, footer and guidance are left to Show.
  void Display() { content->SetActive(true); }

  void OnOrganizationButtonClick();
  void OnMemberButtonClick() { ChangeToMembers(MemberTabIndex::MemberList); }
  void OnTrainingButtonClick() { ChangeToMembers(MemberTabIndex::Training); }
  void OnAwakingButtonClick() { ChangeToMembers(MemberTabIndex::Awaking); }
  void OnRetirementButtonClick() { ChangeToMembers(MemberTabIndex::Retirement); }
  void OnEquipmentButtonClick() { ChangeToEquipment(EquipmentListTabIndex::Equipment); }
  void OnEquipmentCreateButtonClick();
  void OnCharacteristicListButtonClick() { ChangeTo(SceneNameOf<CharacteristicListScene>); }

 private:
  // Common exit of the portal's buttons: plays the sound, then changes the scene.
  static void ChangeTo(SceneType scene);
  static void ChangeToMembers(MemberTabIndex tab);
  static void ChangeToEquipment(EquipmentListTabIndex tab);

  // The one button that the current tutorial wants pressed; empty without one.
  Ref<ImageButton> GuidedButton() const;
  // Switches the page between ordinary and guided use. It has to run in both cases, since it also
  // undoes an earlier guidance.
  void GuideTutorial();
  // Does nothing unless `pressed` is the button being guided to, so handlers may call it on every
  // press.
  void EndGuidance(const Ref<ImageButton>& pressed);

  Ref<ImageButton> trainingButton;
  Ref<ImageButton> awakingButton;
  FunctionLockMark training;
  FunctionLockMark awaking;
  // The ordinary controls; they stop blocking raycasts while a button is guided.
  Ref<CanvasGroup> ui;
  // Active only during guidance.
  Ref<Node> uiTutorial;
  // This button and the next are the two that GuidedButton can return.
  Ref<ImageButton> organizationButton;
  Ref<ImageButton> EquipmentCreateButton;
};

}  // namespace Vantle
