/*
 * Builds a field around the wave's characters, then fills it with gimmicks, barricades and items
 * from the wave's layout. Each layout entry gives a master id and a cell: the id is looked up in
 * its master table, and the matching factory turns row and cell into an object. An id without a
 * row is logged and skipped, so the remaining entries are still laid out.
 */
#include "battle/rules/field/puzzle_field_factory.h"

#include <utility>

#include "base/log.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/status/wave_information.h"
#include "data/master/field_repositories.h"

namespace Vantle {
namespace {

void LayOutGimmick(PuzzleField& field, const GimmickLayoutInformation& entry) {
  const auto row = MasterGimmickRepository().Find(entry.gimmickId);
  if (!row) {
    Log::Warning("NotFound MasterGimmickDto:{0}", entry.gimmickId);
    return;
  }
  // With no character and no member the gimmick has no author and keeps the row's own attack and
  // recovery power; a combo count of 0 leaves its effect values unenhanced. The factory gives null
  // for a setting id outside its range, so the result is tested before it joins the field.
  if (const auto gimmick = GimmickFactory().Create(*row, nullptr, nullptr, entry.Cell(), 0)) field.AddGimmick(gimmick);
}

void LayOutBarricade(PuzzleField& field, const BarricadeLayoutInformation& entry) {
  const auto row = MasterBarricadeRepository().Find(entry.barricadeId);
  if (!row) {
    Log::Warning("NotFound MasterBarricadeDto:{0}", entry.barricadeId);
    return;
  }
  field.Barricades.push_back(BarricadeFactory().Create(*row, entry.Cell()));
}

void LayOutItem(PuzzleField& field, const ItemLayoutInformation& entry) {
  const auto row = MasterFieldItemRepository().Find(entry.itemId);
  if (!row) {
    Log::Warning("NotFound MasterFieldItemDto:{0}", entry.itemId);
    return;
  }
  field.Items.push_back(PuzzleFieldItemFactory().Create(*row, entry.Cell()));
}

}  // namespace

FieldPtr PuzzleFieldFactory::Create(CharacterPtr playerCharacter, CharacterList enemies,
                                    CharacterList nonPlayerCharacters, const WaveInformation& waveInformation) const {
  auto field =
      std::make_shared<PuzzleField>(std::move(playerCharacter), std::move(enemies), std::move(nonPlayerCharacters));
  const FieldLayoutInformation& layout = waveInformation.Layout;
  for (const auto& entry : layout.gimmicks) LayOutGimmick(*field, entry);
  for (const auto& entry : layout.barricades) LayOutBarricade(*field, entry);
  for (const auto& entry : layout.items) LayOutItem(*field, entry);
  return field;
}

}  // namespace Vantle
