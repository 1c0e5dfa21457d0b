// The page that shows one member in full. Its subject comes from MemberDetailRepository, its mode from the arguments.
#pragma once

#include <memory>
#include <vector>

#include "outgame/member/character_detail_information.h"
#include "ui/framework/payload_renderer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CharacterIcon;
class CharacterStandImage;

// Adds nothing of its own; the type is what the footer is opened with.
class CharacterDetailScene : public StandardSubScene {};

// Moves two things in step: the frame, which is placed and scaled, and the stand image inside the
// page, which has its own settings for bust and full figure.
class CharacterDetailImage : public Component {
 public:
  enum class StandImageViewType : int { BustupShot = 0, FullShot = 1 };

  void Bind(Binder& bind) override;
  // Tells which view was last asked for, which during a glide is the one being moved to.
  bool IsBustup() const { return CharacterStandImageViewType == StandImageViewType::BustupShot; }
  // At once; the other two glide.
  void RestBustup();
  void ChangeLeftBustup();
  void ChangeWhole();

 private:
  void OnStart() override { RestBustup(); }

  // The field has the same name as its type, so the type must be written with its namespace.
  Ref<Vantle::CharacterStandImage> CharacterStandImage;
  StandImageViewType CharacterStandImageViewType = StandImageViewType::BustupShot;
  Ref<DetailFigureFrame> frame;
  // Seconds. The default equals SlidingDetailPanel::AnimationTime, so picture and panels finish
  // together unless the layout binds another value.
  float changeTime = 0.2f;
};

// Switches to another form of the same book entry.
class CharacterDetailCharacterChangeIcon : public Component, public PointerHandler {
 public:
  // Hands over the icon itself, so one handler can serve the whole row and read CharacterId from
  // it.
  Handler<void(const CharacterDetailCharacterChangeIcon&)> OnClickHandler;
  int CharacterId = 0;

  void Bind(Binder& bind) override;
  void LoadImage(int characterId, bool enable, int rarityId);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<CharacterIcon> characterIcon;
  Ref<RarityIcon> rarityIcon;
  // False until LoadImage has run, so an icon not yet filled ignores taps.
  bool iconEnable = false;
};

// Splits the drawing of a payload in two: the information is filled at once, while Render is
// called after loading.
class CharacterDetailPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  // The picture and the change icons, which need their bundles.
  void Render(const CharacterDetailPayload& payload);
  void SetCharacterDetailInformationParameter(const CharacterDetailPayload& payload);
  void HideImage();
  // Lets the screen add its click handler to each icon.
  const std::vector<Ref<CharacterDetailCharacterChangeIcon>>& ChangeIcons() const { return changeIcons; }

 private:
  Ref<CharacterStandImage> image;
  Ref<CharacterDetailInformation> characterDetailInformation;
  std::vector<Ref<CharacterDetailCharacterChangeIcon>> changeIcons;
};

// Owns the payload and the state of the page. Detail and Bustup lead to each other, and so do
// Bustup and Whole, but Whole has no direct button to Detail.
class CharacterDetailScreen : public ScreenBase {
 public:
  using Mode = CharacterDetailMode;
  enum class Status : int { Detail = 1, Bustup = 2, Whole = 3 };

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void Hide() override;
  void OnFront() override;
  void ShowFooter() override;
  // Covers a closing that does not go through the footer's return.
  void SaveOnClosing() override { SaveProtect(); }

  void OnChangeButton();
  void OnChangeImageButton();
  void OnReturnButtonClick();
  void OnProtectButtonClick();

 private:
  void Prepare();
  void ApplyMode();
  void ShowFirstTab();
  void LoadAssetBundle();
  void OnLoadAssetBundle();
  // Relies on tabs and contents being in the same order, as the index is passed on unchanged.
  void OnTabSelect(int index) { tabContents->ShowContent(index); }
  void OnChangeIconClick(const CharacterDetailCharacterChangeIcon& icon);
  void ChangeDetail(bool animation);
  void ChangeBustup();
  void ChangeWhole();

  // The footer's return, which is the only way out that saves a change of protection.
  void SceneReturn();
  // May be called repeatedly: it does nothing unless the toggle was touched since the last call.
  void SaveProtect();
  static void OnProtectComplete(bool update);

  Ref<Node> topAndBottomBack;
  Ref<CharacterDetailTabGroup> tabGroup;
  Ref<CharacterDetailTabContents> tabContents;
  Ref<CharacterDetailImage> characterDetailImage;
  Ref<CharacterDetailInformation> information;
  Ref<CharacterDetailTabAndContent> tabAndContent;
  Ref<Node> characterChangeIcons;
  Ref<ToggleButton> wholeButton;
  Ref<ToggleButton> protectButton;
  Ref<Node> changeButton;
  Ref<Node> returnButton;
  Ref<Node> backgroundReturnButton;
  Ref<CharacterDetailPayloadRenderer> characterDetailPayloadRenderer;
  Ref<Animator> animator;
  Mode mode = Mode::Nomal;
  Status status = Status::Detail;
  // Null until the first Prepare. Choosing another form replaces the pointer and does not alter
  // the old payload, which a load service may still share.
  std::shared_ptr<CharacterDetailPayload> payload;
  // True from a tap on the toggle until SaveProtect takes it or Prepare starts a new visit.
  bool changeProtection = false;
};

}  // namespace Vantle
