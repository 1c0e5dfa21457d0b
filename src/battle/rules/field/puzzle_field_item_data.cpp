/*
 * Turns a master row and a cell into a field item that holds the row's values under the names the
 * battle uses.
 */
#include "battle/rules/field/puzzle_field_item_data.h"

#include "data/wire/master/field_records.h"

namespace Vantle {

// The five effect columns become entries keyed 1 to 5. Id is not set here: its default initializer
// draws a new object id, which keeps two items from the same row apart.
PuzzleFieldItemData::PuzzleFieldItemData(const MasterFieldItemDto& dto, PuzzleBoardPoint position)
    : ItemId(dto.id),
      AssetBundleId(dto.assetbundleId),
      Size(dto.widthSizeValue, dto.heightSizeValue),
      Position(position),
      EffectType(static_cast<FieldItemEffectType>(dto.effectId)),
      effectValue{{1, dto.effect1Value},
                  {2, dto.effect2Value},
                  {3, dto.effect3Value},
                  {4, dto.effect4Value},
                  {5, dto.effect5Value}},
      offsetPosition{dto.positionX, dto.positionY, dto.positionZ},
      offsetRotation{dto.rotateX, dto.rotateY, dto.rotateZ} {}

FieldItemPtr PuzzleFieldItemFactory::Create(const MasterFieldItemDto& dto, PuzzleBoardPoint position) const {
  return std::make_shared<PuzzleFieldItemData>(dto, position);
}

}  // namespace Vantle
