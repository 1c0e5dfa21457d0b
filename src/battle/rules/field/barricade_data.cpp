/*
 * Turns a master record into the barricade that stands at a given cell.
 */
#include "battle/rules/field/barricade_data.h"

#include "data/wire/master/field_records.h"

namespace Vantle {

BarricadePtr BarricadeFactory::Create(const MasterBarricadeDto& dto, PuzzleBoardPoint position) const {
  // Id is not named here, so its default initializer draws a new number for the temporary, and the
  // shared object takes that number over.
  return std::make_shared<BarricadeData>(BarricadeData{.BarricadeId = dto.id,
                                                       .AssetBundleId = dto.assetbundleId,
                                                       .Size = {dto.widthSizeValue, dto.heightSizeValue},
                                                       .Position = position,
                                                       .BlockFlag = dto.blockFlag});
}

}  // namespace Vantle
