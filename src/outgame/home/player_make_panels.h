// The three steps of making a new player.
#pragma once

#include <string>
#include <vector>

#include "base/handler.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/widgets/image.h"

namespace Vantle {

class CanvasGroup;
class Label;
class TextField;

// A panel that fades in and out, and takes touches only while it is fully shown.
class PlayerMakePanel : public Component {
 public:
  static constexpr float AnimationTime = 0.2f;

  void Bind(Binder& bind) override;
  virtual void Initialize();
  // Without the animation it stays active, unseen.
  virtual void Hide(bool animation);

 protected:
  void Appear(const char* title, const char* message, bool animation);

 private:
  void OnShowAnimationComplete();
  void OnHideAnimationComplete() { SetActive(false); }

  Ref<CanvasGroup> canvasGroup;
  Ref<Label> label;
  Ref<Label> text;
  Tween tweener;
};

// There is no way past it but to agree.
class AgreeUserPolicy : public PlayerMakePanel {
 public:
  Handler<void()> OnAgreeHandler;  // The owner hides the panel.
  Handler<void()> OnDisAgreeHandler;

  void Bind(Binder& bind) override;
  void Show(bool animation);

  void OnOpenPolicyButtonClick();
  void OnAgreeButtonClick();
  void OnDisAgreeButtonClick();

 private:
  void OnUserPolicyClose() { Show(false); }
  void OnPopupClose() { Show(true); }
};

class SelectSex : public PlayerMakePanel {
 public:
  enum class SexType : int { None = 0, Man = 1, Woman = 2 };

  Handler<void(int)> OnDecideHandler;

  void Bind(Binder& bind) override;
  void Show(bool animation);
  void Hide(bool animation) override;
  void SwitchSelectedSex(SexType type);

  void OnManButtonClick() { Choose(SexType::Man); }
  void OnWomanButtonClick() { Choose(SexType::Woman); }
  void OnDecideButtonClick();

 private:
  void Choose(SexType type);

  // Both by SexType, with a gap for None.
  std::vector<Ref<Node>> frames;
  std::vector<Ref<Label>> sexTexts;
  // The red of the chosen one and the black of the other, as the layout's palette has them.
  Color chosenColor = Color::Red;
  Color otherColor = Color::Black;
  SexType selectedSexType = SexType::Man;
};

class InputPlayerName : public PlayerMakePanel {
 public:
  Handler<void(const std::string&)> OnDecideHandler;
  Handler<void()> OnBackHandler;

  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show(int sex, bool animation);
  void SetPlayerImage(int sex) { playerImage->Sprite = playerSprites.at(sex); }

  void OnDecideButtonClick();
  void OnBackButtonClick();

 private:
  std::vector<SpritePtr> playerSprites;  // By sex.
  Ref<Image> playerImage;
  Ref<TextField> inputField;
  std::string playerName;  // The last that was decided. It stands in for an empty field.
};

}  // namespace Vantle
