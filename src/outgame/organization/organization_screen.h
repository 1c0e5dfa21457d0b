// The team organization page: one of the six teams at a time, the protagonist's panel and the four members, with the
// ways to every page that changes them. It also owns the moment at which a tab switch sends the team it leaves.
#pragma once

#include "outgame/organization/organization_team_frame.h"
#include "outgame/organization/raised_node.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CanvasGroup;
class ImageButton;
class RadioButtonGroup;
struct CommonResponseDto;

class OrganizationScene : public StandardSubScene {
 public:
  void Reload() override;
};

class OrganizationScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void ShowFooter() override;
  // Shows the team again after another page has changed it.
  void Relaod();

  void OnPlayerDetailgButtonClick();
  void OnCharacteristicChangetButtonClick();
  void OnEquipment1ChangetButtonClick();
  void OnEquipment2ChangeButtonClick() {}
  void OnChangeActiveSkillButton();
  void OnEquipmentButtonClick();
  void OnMemberButtonClick();
  void OnTrainingButtonClick();
  void OnAwakingButtonClick();
  void OnRecommendButtonClick();
  void OnTutorialCompliteButtonClick();

 private:
  void LoadAssetBundle(Handler<void()> onDisplayed);
  void Display();
  void OnSelectSetNumber(int index);
  void SelectSetNumber(int index);
  void OnSelectMember(int slotNumber);
  void OnLongPressCharacter(int userCharacterId);

  static bool IsGuided();
  void GuideTutorial();
  void clearTutorial();
  void onTutorialClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response);

  Ref<OrganizationPlayerFrame> playerFrame;
  Ref<OrganizationTeamFrame> teamFrame;
  Ref<RadioButtonGroup> teamSelectRadioButtons;
  Ref<OrganizationStartPayloadRenderer> organizationStartPayloadRenderer;
  Ref<OrganizationSelectPayloadRenderer> organizationSelectPayloadRenderer;
  Ref<CanvasGroup> ui;
  Ref<Node> uiTutorial;
  Ref<Node> Equipment, MemberFrame;  // Raised into the tutorial layer while the tutorial points at them.
  Ref<ImageButton> tutorialCompliteButton;
  std::shared_ptr<OrganizationStartPayload> organizationStartPayload;

  RaisedNode raisedEquipment, raisedMemberFrame;
};

}  // namespace Vantle
