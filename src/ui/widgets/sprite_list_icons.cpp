/*
 * Turns a key into a sprite name and shows the bound sprite that bears it. The three attribute
 * icons differ only in the four names they give ShowAttribute; the characteristic icon looks its
 * name up directly, and the rarity icon formats one. All of them need the image that the layout or
 * OnCreate supplies.
 */
#include "ui/widgets/sprite_list_icons.h"

#include "base/format.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// Suits and characteristics are both numbered from 1 to 4.
std::string_view NameForKey(int key, const std::array<const char*, 4>& names) {
  // Key 1 reads names[0] and key 4 reads names[3]; the range test keeps other keys from reading
  // outside the array.
  return key >= 1 && key <= std::ssize(names) ? names[key - 1] : "";
}

}  // namespace

VANTLE_COMPONENT(AttributeIcon)
VANTLE_COMPONENT(AttributeIconLarge)
VANTLE_COMPONENT(BlockAttributeIcon)
VANTLE_COMPONENT(CharacteristicIcon)
VANTLE_COMPONENT(RarityIcon)

void SpriteListIcon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(iconSprites);
  bind.Optional("iconImage", icon);
}

void SpriteListIcon::OnCreate() {
  if (!icon) icon = GetComponent<Image>();
}

SpritePtr SpriteListIcon::GetSprite(std::string_view name) const {
  for (const SpritePtr& sprite : iconSprites) {
    // Compares what follows the last slash, so "icons/IconSniper" answers to "IconSniper". Without
    // a slash rfind returns npos, and npos + 1 wraps to 0, which leaves the whole name.
    if (sprite && std::string_view(sprite->Name()).substr(sprite->Name().rfind('/') + 1) == name) return sprite;
  }
  return nullptr;
}

void SpriteListIcon::ShowAttribute(Attribute attribute, const std::array<const char*, 4>& names) {
  const bool isSuit = attribute != Attribute::None && attribute != Attribute::Undefine;
  icon->SetActive(isSuit);
  // The enum's number serves as the key. If the list lacks the name, the icon stays active but its
  // sprite becomes null.
  if (isSuit) icon->Sprite = GetSprite(NameForKey(static_cast<int>(attribute), names));
}

void AttributeIcon::SetImage(Attribute attribute) {
  ShowAttribute(attribute, {"IconAttributeSpade", "IconAttributeHeart", "IconAttributeClover", "IconAttributeDiamond"});
}

void AttributeIconLarge::SetImage(Attribute attribute) {
  ShowAttribute(attribute, {"IconAttributeSpadeLarge", "IconAttributeHeartLarge", "IconAttributeCloverLarge",
                            "IconAttributeDiamondLarge"});
}

void BlockAttributeIcon::SetImage(Attribute attribute) {
  ShowAttribute(attribute, {"BlockBlueOff", "BlockRedOff", "BlockGreenOff", "BlockYellowOff"});
}

void CharacteristicIcon::SetImage(int characteristicId) {
  icon->Sprite = GetSprite(NameForKey(characteristicId, {"IconSoldier", "IconSniper", "IconEngineer", "IconCommand"}));
}

void RarityIcon::SetImage(Rarity rarity, int /*colorId*/) {
  // The number is padded to three digits: 5 asks for "IconRarity005".
  icon->Sprite = GetSprite(Format("IconRarity{0:D3}", rarity));
}

void RarityIcon::SetImageColor(Color color) {
  // Unlike SetImage, this may be called while there is no image, and then does nothing.
  if (icon) icon->Color = color;
}

}  // namespace Vantle
