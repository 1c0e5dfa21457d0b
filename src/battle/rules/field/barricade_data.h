// A fixed obstacle: its cells hold no block, and nobody can stand on them.
#pragma once

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/field/object_id.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"

namespace Vantle {

struct MasterBarricadeDto;

struct BarricadeData {
  int BarricadeId = 0;
  int AssetBundleId = 0;
  Vantle::Size Size;
  PuzzleBoardPoint Position;
  bool BlockFlag = false;  // Despite its name: true lets the attacks of gimmicks pass.
  int Id = NextObjectId();
  VANTLE_FIELDS(BarricadeId, AssetBundleId, Size, Position, BlockFlag)
};

class BarricadeFactory {
 public:
  BarricadePtr Create(const MasterBarricadeDto& dto, PuzzleBoardPoint position) const;
};

}  // namespace Vantle
