/*
 * Builds the container's lookup tables from the presets bound out of the scene's layout. The
 * loading later tests and extends these same tables.
 */
#include "battle/flow/resources/in_game_resource_container.h"

#include "engine/layout/binder.h"
#include "engine/layout/template.h"

namespace Vantle {
namespace {

template <class Resource>
std::map<std::string, Resource> TableByName(const std::vector<Resource>& presets) {
  std::map<std::string, Resource> table;
  // Of two presets with the same name the later one wins.
  for (const auto& preset : presets) table[preset->Name()] = preset;
  return table;
}

}  // namespace

VANTLE_COMPONENT(InGameResourceContainer)

void InGameResourceContainer::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_OPTIONAL(icons, cutinImages, characters, gimmicks, barricades, fieldItems, skillEffects, statusIcons,
                backGround);
}

void InGameResourceContainer::Initialize() {
  iconTable = TableByName(icons);
  cutinImageTable = TableByName(cutinImages);
  characterTable = TableByName(characters);
  gimmickTable = TableByName(gimmicks);
  // Break effects have no presets, so this table is only emptied. The other tables are replaced
  // whole, which drops whatever was added before: Initialize belongs before the loading.
  gimmickBreakEffectTable.clear();
  barricadeTable = TableByName(barricades);
  fieldItemTable = TableByName(fieldItems);
  skillEffectTable = TableByName(skillEffects);
}

SpritePtr InGameResourceContainer::GetStatusIcon(int index) const {
  // With three icons, 0 to 2 give a picture, and -1 or 3 give null without a warning.
  return index >= 0 && index < std::ssize(statusIcons) ? statusIcons[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Vantle
