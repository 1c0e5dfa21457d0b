// Forward declarations and small helpers that the whole heads-up display shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class CanvasGroup;
class EffectAnimationController;
class Image;
class Label;
class NumericImageText;
class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// The middle of a footprint, in the screen's space.
Vec3 HudPositionOf(PuzzleBoardPoint point, Size size = {1, 1});

// The picture for the value of an enumeration; null beyond the list.
template <class Enum>
SpritePtr SpriteFor(const std::vector<SpritePtr>& sprites, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < sprites.size() ? sprites[index] : nullptr;
}

// One of the icons that were loaded for the battle; null if it is missing.
SpritePtr BattleIcon(int assetBundleId);

}  // namespace Vantle
