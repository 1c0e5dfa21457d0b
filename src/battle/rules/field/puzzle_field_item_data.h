// An item that lies on the field until the player walks over it.
#pragma once

#include "base/fields.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/field/model_offset.h"
#include "battle/rules/field/object_id.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/size.h"
#include "domain/skill/skill_information.h"

namespace Vantle {

struct MasterFieldItemDto;

enum class FieldItemEffectType : int { None = 0, Recovery = 1, CBall = 2 };

struct PuzzleFieldItemData {
  PuzzleFieldItemData() = default;
  PuzzleFieldItemData(const MasterFieldItemDto& dto, PuzzleBoardPoint position);

  int ItemId = 0;
  int AssetBundleId = 0;
  Vantle::Size Size;
  PuzzleBoardPoint Position;
  FieldItemEffectType EffectType{};
  SkillEffectValues effectValue;  // Keys 1 to 5; key 1 is the recovery amount or the C-Ball time.
  ModelOffset offsetPosition;     // Of the model on its cell.
  ModelOffset offsetRotation;
  int Id = NextObjectId();
  VANTLE_FIELDS(ItemId, AssetBundleId, Size, Position, EffectType, effectValue, offsetPosition, offsetRotation)
};

class PuzzleFieldItemFactory {
 public:
  FieldItemPtr Create(const MasterFieldItemDto& dto, PuzzleBoardPoint position) const;
};

}  // namespace Vantle
