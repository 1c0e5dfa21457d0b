// Dresses the draw effect for the gacha that was drawn and for each member in turn.
#pragma once

#include "core/scene/mono_singleton_base.h"
#include "domain/gacha/gacha_payloads.h"
#include "engine/draw/sprite.h"

namespace Vantle {

// Splits the dressing of the draw effect into small targets behind one manager. Each target owns
// the sprites or nodes for one aspect and overrides Initialize, Setup or both. The manager calls
// them through their common base and lends them SetSprites for pictures that are found by name.
// The stand image component is outside that scheme and does its work at start.
class Image;

// Both hooks do nothing by default, so a target overrides just the ones it needs: the card back
// depends on the draw, the rarity message on the member, and the particles on both.
class GachaEffectTargetBase : public Component {
 public:
  virtual void Initialize(const GachaResultPayload& /*payload*/) {}  // Once a draw.
  virtual void Setup(const MemberInformation& /*member*/) {}         // Once a member.
};

class GachaEffectTargetCardBack : public GachaEffectTargetBase {
 public:
  // Texts to look for in node names. Both are searched, so a card is found under either spelling.
  static constexpr const char* CARD_BACK_ROOT_NAMES[] = {"CardBack", "cardback"};
  // The ids are ordered: friend draws are 1 to 3 and premium ones 4 and 5. Initialize tests them
  // as ranges, so a new id in between or at the end needs a change there.
  static constexpr int GACHA_TYPE_FRIEND_Free = 1;
  static constexpr int GACHA_TYPE_FRIEND_1 = 2;
  static constexpr int GACHA_TYPE_FRIEND_10 = 3;
  static constexpr int GACHA_TYPE_PREMIUM_1 = 4;
  static constexpr int GACHA_TYPE_PREMIUM_10 = 5;

  void Bind(Binder& bind) override;
  // Any other gacha keeps the backs of the last one.
  void Initialize(const GachaResultPayload& payload) override;

 private:
  SpritePtr SPRITE_CARD_BACK_FRIEND;
  SpritePtr SPRITE_CARD_BACK_PREMIUM;
  Ref<Node> CARD_BACK_10;  // The eleventh card.
};

class GachaEffectTargetAttributeIcon : public GachaEffectTargetBase {
 public:
  // Any node whose name contains this text is repainted, so an unrelated node must not use it.
  static constexpr const char* ATTRIBUTE_ICON_ROOT_NAME = "AttributeIcon";

  void Bind(Binder& bind) override;
  void Setup(const MemberInformation& member) override;

 private:
  SpritePtr SPRITE_ATTRIBUTE_SPADE;
  SpritePtr SPRITE_ATTRIBUTE_HEART;
  SpritePtr SPRITE_ATTRIBUTE_CLUBS;
  SpritePtr SPRITE_ATTRIBUTE_DIAMOND;
};

// Swaps one sprite between two backgrounds, so there is no node to switch off between members.
class GachaEffectTargetCharacterBG : public GachaEffectTargetBase {
 public:
  void Bind(Binder& bind) override;
  void Setup(const MemberInformation& member) override;

 private:
  Ref<Image> characterBackgroundSpriteRenderer;
  SpritePtr SPRITE_BACKGROUND_RARE1_TO_RARE5;
  SpritePtr SPRITE_BACKGROUND_RARE6;
};

// Particles exist for Rarity5 and Rarity6 only; lower members show none.
class GachaEffectTargetCharacterBGParticle : public GachaEffectTargetBase {
 public:
  void Bind(Binder& bind) override;
  void Initialize(const GachaResultPayload& payload) override;
  void Setup(const MemberInformation& member) override;

 private:
  Ref<Node> BACKGROUND_PARTICLE_EFFECT_RARE5;
  Ref<Node> BACKGROUND_PARTICLE_EFFECT_RARE6;
};

class GachaEffectTargetRarityMessage : public GachaEffectTargetBase {
 public:
  void Bind(Binder& bind) override;
  void Setup(const MemberInformation& member) override;

 private:
  Ref<Node> RARITY_MESSAGE_RARE1_TO_RARE2;
  Ref<Node> RARITY_MESSAGE_RARE3;
  Ref<Node> RARITY_MESSAGE_RARE4_TO_RARE5;
  Ref<Node> RARITY_MESSAGE_RARE6;
};

// Not a GachaEffectTargetBase, so the manager neither holds it nor calls it for a draw or a
// member.
class GachaEffectTargetCharacterStandImage : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;

  Ref<Node> OpenMemberRoot;
  Ref<Node> OpenJokerMemberRoot;
  Ref<Node> AppearMemberRoot;
};

class GachaEffectManager : public MonoSingletonBase<GachaEffectManager> {
 public:
  // Top of the search in SetSprites; pictures outside this node are never repainted.
  Ref<Node> GACHA_EFFECT_ROOT;

  void Bind(Binder& bind) override;
  void Initialize(const GachaResultPayload& payload) const;
  void Setup(const MemberInformation& member) const;
  // Gives the sprite to every picture of the effect at or below a node whose name contains this text.
  void SetSprites(std::string_view rootName, const SpritePtr& sprite) const;

 private:
  // Builds the list anew on each call from the bound fields below, in the order in which they are
  // called.
  std::vector<Ref<GachaEffectTargetBase>> Targets() const;

  Ref<GachaEffectTargetCardBack> TargetCardBack;
  Ref<GachaEffectTargetAttributeIcon> TargetAttributeIcon;
  Ref<GachaEffectTargetCharacterBG> TargetCharacterBG;
  Ref<GachaEffectTargetCharacterBGParticle> TargetCharacterBGParticle;
  Ref<GachaEffectTargetRarityMessage> TargetRarityMessage;
};

}  // namespace Vantle
