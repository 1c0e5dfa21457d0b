// The awakening page: what awakening the chosen member into one of its targets takes, and the awakening itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer.h"
#include "ui/framework/payload_renderer.h"
#include "ui/framework/screen_base.h"
#include "ui/framework/sub_scene_base.h"

namespace Vantle {

class AwakeningEffect;
class CanvasGroup;
class CharacterIcon;
class CharacterLargeIcon;
class DecisionGoldButton;
class Image;
class Label;
class RarityIcon;
struct AwakeningConditionPayload;
struct AwakeningMaterialPayload;
struct AwakeningResultPayload;

class AwakeningScene : public StandardSubScene {};

// A block of the page that the scene shows and hides; the page itself leaves it as it is.
class AwakeningInformation : public Component {
 public:
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
};

// The base's block, which lets go of the base's picture when it is hidden.
class AwakeningBaseCharacterInformation : public AwakeningInformation {
 public:
  void Bind(Binder& bind) override;
  void Hide() override;

 private:
  Ref<CharacterLargeIcon> characterIcon;
};

// A button for one target of the base. The chosen one wears a frame and cannot be pressed again.
class AwakeningSelectButton : public Component, public PointerHandler {
 public:
  static constexpr float PressedScale = 1.1f;
  static constexpr float PressSeconds = 0.1f;

  Handler<void()> onClick;

  void Bind(Binder& bind) override;
  void LoadIconImage(int characterId);
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  virtual void ShowSelectFrame();
  virtual void HideSelectFrame();
  bool Disabled() const { return disabled; }
  void SetDisabled(bool value) { disabled = value; }
  void AddClickListener(const Handler<void()>& listener) { onClick.Add(listener); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override {}
  virtual void OnClick() { onClick(); }
  virtual void StartAnimation();

 private:
  Ref<CanvasGroup> canvasGroup;
  Ref<CharacterIcon> icon;
  Ref<Node> selectFrame;
  std::string soundPath;
  bool disabled = false;
  bool tweenAnimation = true;
  bool ignoreClick = false;
  Tween press;
};

// One kind of material member: how many the awakening takes, how many the player has, and why some cannot go.
class AwakeningMaterialCharacterFrame : public Component {
 public:
  int ItemId = 0;
  int CharacterId = 0;
  Handler<void(Ref<AwakeningMaterialCharacterFrame>)> OnClickHandler;
  Handler<void(Ref<AwakeningMaterialCharacterFrame>)> OnLongPressHandler;

  void Bind(Binder& bind) override;
  void SetParameter(const AwakeningMaterialPayload& payload);
  void OnClick() { OnClickHandler(this); }
  void OnLongPress() { OnLongPressHandler(this); }
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }

 private:
  Ref<CharacterIcon> characterIcon;
  Ref<RarityIcon> rarityIcon;
  Ref<Node> partyIcon;
  Ref<Node> lockIcon;
  Ref<Label> requiredCount;
  Ref<Label> possessionCount;
  Tween blink;
  bool isBound = false;
};

class AwakeningConditionPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const AwakeningConditionPayload& payload);

 private:
  void RenderSelectButtons(const AwakeningConditionPayload& payload);

  Ref<CharacterLargeIcon> characterIcon;
  Ref<Label> baseCharacterName;
  Ref<Label> baseCharacterLevel;
  Ref<RarityIcon> rarityIcon;
  float awakeningSelectAreaSize = 650;
  std::vector<Ref<AwakeningSelectButton>> selectButtons;
  Ref<Label> message;
  Ref<Label> afterCharacterName;
  Ref<Label> afterCharacterLevel;
  Ref<RarityIcon> afterCharacterRarityIcon;
  Ref<Label> afterSkillDescription;
  Ref<CharacterLargeIcon> afterCharacterIcon;
  std::vector<Ref<AwakeningMaterialCharacterFrame>> materials;
  Ref<DecisionGoldButton> decisionButton;
};

class AwakeningResultPayloadRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(const std::shared_ptr<AwakeningResultPayload>& payload);

 private:
  Ref<DecisionGoldButton> decisionButton;
  Ref<AwakeningEffect> awakeningEffect;
};

class AwakeningScreen : public ScreenBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize() override;
  void Show() override;
  void OnFront() override;
  void Hide() override;
  void ShowFooter() override;

  void OnSelectCandidate1() { SelectCandidate(0); }
  void OnSelectCandidate2() { SelectCandidate(1); }
  void OnDecisionButtonClick();
  void OnClickMaterial(Ref<AwakeningMaterialCharacterFrame> material);
  void OnLongPressMaterial(Ref<AwakeningMaterialCharacterFrame> material);
  void OnConfirmYes();
  void OnEvolutionComplete(std::shared_ptr<AwakeningResultPayload> result);

 private:
  // Recomputes for that target, and draws once its pictures are there.
  void SelectCandidate(int index);
  void LoadAssetBundle();
  void OnLoadAssetBundle();

  Ref<AwakeningConditionPayloadRenderer> awakeningConditionPayloadRenderer;
  Ref<AwakeningResultPayloadRenderer> awakeningResultPayloadRenderer;
  std::vector<Ref<AwakeningMaterialCharacterFrame>> materials;
  std::shared_ptr<AwakeningConditionPayload> payload;
};

}  // namespace Vantle
