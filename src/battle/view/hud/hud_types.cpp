/*
 * Converts board squares to screen positions with the board's fixed offsets, and looks up battle
 * icons, whose numeric id is turned into text for the key.
 */
#include "battle/view/hud/hud_types.h"

#include "base/format.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "core/board/puzzle_constant.h"
#include "core/board/puzzle_utility.h"

namespace Vantle {

Vec3 HudPositionOf(PuzzleBoardPoint point, Size size) {
  return PuzzleUtility::PointToVector3(point, size, PuzzleConstant::BoardOffsetX, PuzzleConstant::BoardOffsetY);
}

SpritePtr BattleIcon(int assetBundleId) {
  return InGameResourceContainer::GetInstance()->GetIcon(ToText(assetBundleId));
}

}  // namespace Vantle
