// Icons that pick one of their sprites by its file name.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/enums/shared_enums.h"
#include "engine/widgets/image.h"

namespace Vantle {

class SpriteListIcon : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  void OnCreate() override;
  // Null when the list has none of that name.
  SpritePtr GetSprite(std::string_view name) const;
  // Hides the icon for an attribute that is not a suit.
  void ShowAttribute(Attribute attribute, const std::array<const char*, 4>& names);

  Ref<Image> icon;  // The node's own picture unless bound.

 private:
  std::vector<SpritePtr> iconSprites;
};

class AttributeIcon : public SpriteListIcon {
 public:
  void SetImage(Attribute attribute);
};

class AttributeIconLarge : public SpriteListIcon {
 public:
  void SetImage(Attribute attribute);
  void Hide() { icon->SetActive(false); }
};

class BlockAttributeIcon : public SpriteListIcon {
 public:
  void SetImage(Attribute attribute);
};

class CharacteristicIcon : public SpriteListIcon {
 public:
  void SetImage(CharacteristicType type) { SetImage(static_cast<int>(type)); }
  void SetImage(int characteristicId);
};

class RarityIcon : public SpriteListIcon {
 public:
  // The colour id has no effect.
  void SetImage(Rarity rarity, int colorId = 0);
  void SetImageColor(Color color);
};

}  // namespace Vantle
