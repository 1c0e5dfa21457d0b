// The page that the footer's menu button adds on top of any other.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/image.h"
#include "ui/framework/scene_names.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class CanvasGroup;
class Label;

// Adds nothing to its base. It gives the menu a type of its own, which the footer is opened with.
class MenuScene : public StandardSubScene {};
class MenuWindow : public Component {};

class MenuScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Hide() override;
  void ShowFooter() override;

  // Repeats only the fade in from 0. The badge counts and the footer are refreshed by Show and not
  // here.
  void Prepare() { Display(); }
  void Display();

  void OnCharacterBookButtonClick() { ChangeScene(SceneNameOf<CharacterBookScene>); }
  void OnFriendButtonClick() { ChangeScene(SceneNameOf<FriendScene>); }
  void OnShopButtonClick() { ChangeScene(SceneNameOf<ShopScene>); }
  void OnTakingOverButtonClick() { ChangeScene(SceneNameOf<BackupScene>); }
  void OnOptionButtonClick();
  void OnInquiryButtonClick();
  void OnHelpButtonClick();
  void OnTermsOfServiceButtonClick();
  void OnTitleBackButton();
  void OnDebugApiButtonClick();

 private:
  // Static because it needs nothing of the screen: the target page comes from the caller and the
  // change is made by the footer.
  static void ChangeScene(SceneType scene);
  void OnHideFadeComplete();
  void Comp(const std::string& inquiryKey);
  void OnConfirmYesButtonClick();

  Ref<CanvasGroup> windowCanvasGroup;
  Ref<Image> FriendRequestIcon;
  Ref<Label> FriendRequestIconNum;
  // The latest fade, in or out. Starting another without killing this one would leave two tweens
  // writing the same alpha.
  Tween fade;
};

}  // namespace Vantle
