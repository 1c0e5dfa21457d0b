// The parts of the draw effect that show who was drawn: the falling cards, the figure, its stars and its introduction.
#pragma once

#include "domain/gacha/gacha_payloads.h"
#include "engine/scene/component.h"

namespace Vantle {

class CanvasGroup;
class Image;
class Label;

class RarityStarListViewItem : public Component {};

class RarityStarListView : public Component {
 public:
  void Bind(Binder& bind) override;
  void CreateChilden(int count);
  void Clear();

 private:
  TemplatePtr listViewItemPrefab;
  Ref<Node> content;
  std::vector<Ref<RarityStarListViewItem>> list;
};

// A card whose glow hints at its member's rarity.
class FallingCard : public Component {
 public:
  void Bind(Binder& bind) override;
  // Without a member nothing of it shows.
  void Setup(const MemberInformation* member);

 private:
  Ref<Node> cardBack;
  Ref<Node> effectGold;
  Ref<Node> effectRainbow;
};

class GachaEffectTargets : public Component {
 public:
  static constexpr float MESSAGE_SPEED = 0.05f;

  void Bind(Binder& bind) override;
  void SetupFallinCard(const SharedList<GachaResultCharacterPayload>& members);
  void SetupCharacter(std::shared_ptr<MemberInformation> member);
  void RarityStarRenderer(int rarity) { rarityStarListView->CreateChilden(rarity); }
  void RarityStarClear() { rarityStarListView->Clear(); }
  void ShowEffect();

  // Types the introduction of the member last set up.
  Routine PlayNewCharacterMessage();
  // Takes effect at the introduction's next letter.
  void SkipMessage() { isSkipMessage = true; }
  // Shows all of it, and calls back a second later.
  void SkipMessageText(Handler<void()> callback = {});
  void KillWaitTween() { waitTween.Kill(); }
  void HideMessage();

 private:
  void SetupNewCharacter(const MemberInformation& member);
  void AddNextCharacter();

  std::vector<Ref<FallingCard>> cards;
  Ref<Image> cardOpenStandImage;
  Ref<Image> cardOpenSilhouette;
  Ref<Image> cardOpenJokerStandImage;
  Ref<Image> cardOpenJokerSilhouette;
  Ref<Image> characterAppearStandImage;
  Ref<Image> characterAppearSilhouette;
  Ref<Node> characterAppearNewTelop;
  Ref<RarityStarListView> rarityStarListView;
  Ref<Node> bg2;
  Ref<CanvasGroup> newCharacterMessage;
  Ref<Label> newCharacterName;
  Ref<Label> newCharacterMessageText;

  std::shared_ptr<MemberInformation> currentMember;
  std::string characterMessage;
  int textIndex = 0;  // In UTF-16 units.
  bool isSkipMessage = false;
  bool messageComplete = false;
  Tween waitTween;
};

}  // namespace Vantle
