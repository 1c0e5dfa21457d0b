// The last tutorial: the new player chooses a starting member.
#pragma once

#include "core/texts/page_titles.h"
#include "ui/framework/popup_base.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

// Declares the scene, screen, details frame and confirmation popup for choosing a member. The
// scene starts the request and shows the screen, the screen fills the frame with the candidate
// tapped, and the popup carries the confirmed choice through to the new login. Screen and frame
// refer to a candidate by its index in the saved reply, the popup by its ids.
class CharacterLargeIcon;
class ImageButton;
class Label;
struct CommonResponseDto;

class TutorialCharacterSelectScene : public SubSceneBase {
 public:
  void Initialize() override;
  void OnFront() override;

 private:
  void OnStartRequestComplete(const std::shared_ptr<CommonResponseDto>& response);
};

class TutorialCharacterSelectFrame : public Component {
 public:
  void Bind(Binder& bind) override;
  // Shows that candidate's master values.
  void SetParameter(int number);

 private:
  Ref<Label> characterName, description, hp, attack, recovery, defense, critical, avoidance;
};

class TutorialCharacterSelectScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override { HeaderTitle = GameString::SubHeaderTutorialCharacterSelect; }
  void Show() override;
  void ShowFooter() override;

 private:
  void DropInCandidates();
  void SelectCharacterButton(int num);
  void OpenDetails(int num);
  void CloseDetails();
  void OnDecisionButton();

  // Indexes match those of portraits and of the candidates in the reply.
  std::vector<Ref<ImageButton>> characters;
  std::vector<Ref<CharacterLargeIcon>> portraits;
  Ref<TutorialCharacterSelectFrame> tutorialCharacterSelectFrame;
  Ref<Label> tapMessage;
  Ref<ImageButton> DecisionButton;
  Vec3 stratPosition;  // Where the open candidate stood.
  // Set when details open, and read again by the closing animation and the decision.
  int characterSelectNumber = 0;
  bool isClick = true;  // Taps on candidates are ignored meanwhile.
  // Decides whether the next accepted tap opens or closes details. It becomes false only once the
  // closing animation has ended.
  bool isOpen = false;
};

class TutorialCharacterSelectPopup : public PopupBase<TutorialCharacterSelectPopup> {
 public:
  static void Open(int userCharacterId, int characterId, Handler<void()> decisionHandler);
  void Bind(Binder& bind) override;

 private:
  void OnDecisionButtonClick();
  void OnCloseButtonClick();
  void SendChoice();
  void OnClearRequestComplete(const std::shared_ptr<CommonResponseDto>& response);
  void OnLoginSuccess();

  // Called once, right after the clear request is sent, and not when the popup is cancelled.
  Handler<void()> OnDecisionButtonClickHandler;
  int userCharacterId = 0;
  int characterId = 0;
};

}  // namespace Vantle
