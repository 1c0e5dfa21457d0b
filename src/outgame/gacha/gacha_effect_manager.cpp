/*
 * Changes sprites and switches nodes so that the draw effect fits the gacha and the member being
 * revealed. GachaEffectManager fans each call out to a fixed list of targets: Initialize before
 * the show and Setup before each member's card opens. Targets that repaint pictures by node name
 * call back into the manager's SetSprites, so its instance must exist by then. The same nodes
 * serve every member, so each Setup must also undo what the previous member left behind.
 */
#include "outgame/gacha/gacha_effect_manager.h"

#include "core/scene/scene_object_extensions.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "ui/widgets/character_stand_image.h"

namespace Vantle {

VANTLE_COMPONENT(GachaEffectTargetCardBack)
VANTLE_COMPONENT(GachaEffectTargetAttributeIcon)
VANTLE_COMPONENT(GachaEffectTargetCharacterBG)
VANTLE_COMPONENT(GachaEffectTargetCharacterBGParticle)
VANTLE_COMPONENT(GachaEffectTargetRarityMessage)
VANTLE_COMPONENT(GachaEffectTargetCharacterStandImage)
VANTLE_COMPONENT(GachaEffectManager)

void GachaEffectTargetCardBack::Bind(Binder& bind) {
  GachaEffectTargetBase::Bind(bind);
  BIND_FIELDS(SPRITE_CARD_BACK_FRIEND, SPRITE_CARD_BACK_PREMIUM, CARD_BACK_10);
}

void GachaEffectTargetCardBack::Initialize(const GachaResultPayload& payload) {
  // The known ids run from 1 to 5, and 4 is the first premium one. Id 3 gives friend backs and
  // hides CARD_BACK_10, id 5 gives premium backs and shows it, and id 6 returns before anything is
  // touched.
  if (payload.GachaId < GACHA_TYPE_FRIEND_Free || payload.GachaId > GACHA_TYPE_PREMIUM_10) return;
  const bool isPremium = payload.GachaId >= GACHA_TYPE_PREMIUM_1;
  CARD_BACK_10->SetActive(isPremium);
  // Cards whose nodes go by either spelling get the same back.
  for (const char* rootName : CARD_BACK_ROOT_NAMES) {
    GachaEffectManager::GetInstance()->SetSprites(rootName,
                                                  isPremium ? SPRITE_CARD_BACK_PREMIUM : SPRITE_CARD_BACK_FRIEND);
  }
}

void GachaEffectTargetAttributeIcon::Bind(Binder& bind) {
  GachaEffectTargetBase::Bind(bind);
  BIND_FIELDS(SPRITE_ATTRIBUTE_SPADE, SPRITE_ATTRIBUTE_HEART, SPRITE_ATTRIBUTE_CLUBS, SPRITE_ATTRIBUTE_DIAMOND);
}

void GachaEffectTargetAttributeIcon::Setup(const MemberInformation& member) {
  // Paints every picture under the attribute icon nodes, not one fixed image, so all the copies in
  // the effect change together.
  const auto show = [](const SpritePtr& sprite) {
    GachaEffectManager::GetInstance()->SetSprites(ATTRIBUTE_ICON_ROOT_NAME, sprite);
  };
  switch (member.Attribute) {
    case Attribute::Spade: return show(SPRITE_ATTRIBUTE_SPADE);
    case Attribute::Heart: return show(SPRITE_ATTRIBUTE_HEART);
    case Attribute::Clubs: return show(SPRITE_ATTRIBUTE_CLUBS);
    case Attribute::Diamond: return show(SPRITE_ATTRIBUTE_DIAMOND);
    case Attribute::None:
    // A member without a suit clears the sprite; otherwise the icon of the member before would
    // stay.
    case Attribute::Undefine: return show(nullptr);
  }
}

void GachaEffectTargetCharacterBG::Bind(Binder& bind) {
  GachaEffectTargetBase::Bind(bind);
  BIND_FIELDS(characterBackgroundSpriteRenderer, SPRITE_BACKGROUND_RARE1_TO_RARE5, SPRITE_BACKGROUND_RARE6);
}

void GachaEffectTargetCharacterBG::Setup(const MemberInformation& member) {
  // Everything below Rarity6 shares one background, so Rarity5 differs from Rarity1 only in other
  // parts, such as the particles.
  characterBackgroundSpriteRenderer->Sprite =
      member.Rarity >= Rarity::Rarity6 ? SPRITE_BACKGROUND_RARE6 : SPRITE_BACKGROUND_RARE1_TO_RARE5;
}

void GachaEffectTargetCharacterBGParticle::Bind(Binder& bind) {
  GachaEffectTargetBase::Bind(bind);
  BIND_FIELDS(BACKGROUND_PARTICLE_EFFECT_RARE5, BACKGROUND_PARTICLE_EFFECT_RARE6);
}

// Setup first runs after the intro, so without this the particles of the last member of the
// previous draw could still be on during it.
void GachaEffectTargetCharacterBGParticle::Initialize(const GachaResultPayload& /*payload*/) {
  BACKGROUND_PARTICLE_EFFECT_RARE5->SetActive(false);
  BACKGROUND_PARTICLE_EFFECT_RARE6->SetActive(false);
}

// Both nodes are set on each call. After a Rarity6 member, a Rarity3 one turns both off, and a
// Rarity5 one swaps them.
void GachaEffectTargetCharacterBGParticle::Setup(const MemberInformation& member) {
  BACKGROUND_PARTICLE_EFFECT_RARE5->SetActive(member.Rarity == Rarity::Rarity5);
  BACKGROUND_PARTICLE_EFFECT_RARE6->SetActive(member.Rarity == Rarity::Rarity6);
}

void GachaEffectTargetRarityMessage::Bind(Binder& bind) {
  GachaEffectTargetBase::Bind(bind);
  BIND_FIELDS(RARITY_MESSAGE_RARE1_TO_RARE2, RARITY_MESSAGE_RARE3, RARITY_MESSAGE_RARE4_TO_RARE5, RARITY_MESSAGE_RARE6);
}

// The ranges don't overlap, so at most one message is on. For Rarity4 the third is switched on and
// the other three off, whatever the last member showed.
void GachaEffectTargetRarityMessage::Setup(const MemberInformation& member) {
  const Rarity rarity = member.Rarity;
  RARITY_MESSAGE_RARE1_TO_RARE2->SetActive(rarity == Rarity::Rarity1 || rarity == Rarity::Rarity2);
  RARITY_MESSAGE_RARE3->SetActive(rarity == Rarity::Rarity3);
  RARITY_MESSAGE_RARE4_TO_RARE5->SetActive(rarity == Rarity::Rarity4 || rarity == Rarity::Rarity5);
  RARITY_MESSAGE_RARE6->SetActive(rarity == Rarity::Rarity6);
}

void GachaEffectTargetCharacterStandImage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(OpenMemberRoot, OpenJokerMemberRoot, AppearMemberRoot);
}

// Prepares the three roots at start, apart from the draw calls. The pictures of the drawn member
// are put in elsewhere, by GachaEffectTargets.
void GachaEffectTargetCharacterStandImage::OnStart() {
  for (const auto& root : {OpenMemberRoot, OpenJokerMemberRoot, AppearMemberRoot}) {
    CharacterStandImageSetupService().SetupGachaCharacterStandImage(root);
  }
}

void GachaEffectManager::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(GACHA_EFFECT_ROOT);
  BIND_PEERS(TargetCardBack, TargetAttributeIcon, TargetCharacterBG, TargetCharacterBGParticle, TargetRarityMessage);
}

// A new target must be added here as well as bound, or it would get neither Initialize nor Setup.
std::vector<Ref<GachaEffectTargetBase>> GachaEffectManager::Targets() const {
  return {TargetCardBack, TargetAttributeIcon, TargetCharacterBG, TargetCharacterBGParticle, TargetRarityMessage};
}

// Called from GachaEffect::Play before its routine starts, so the card backs are right from the
// first frame of the intro.
void GachaEffectManager::Initialize(const GachaResultPayload& payload) const {
  for (const auto& target : Targets()) target->Initialize(payload);
}

void GachaEffectManager::Setup(const MemberInformation& member) const {
  for (const auto& target : Targets()) target->Setup(member);
}

void GachaEffectManager::SetSprites(std::string_view rootName, const SpritePtr& sprite) const {
  // Matching nodes may lie inside one another. A picture found twice just gets the same sprite
  // again.
  for (const auto& root : SceneObjectExtensions::FindChildlenRecursive(GACHA_EFFECT_ROOT, rootName, true)) {
    for (const auto& picture : root->GetComponentsInChildren<Image>()) picture->Sprite = sprite;
  }
}

}  // namespace Vantle
