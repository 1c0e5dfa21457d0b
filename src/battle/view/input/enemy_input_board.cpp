/*
 * Keeps one touch panel on each enemy and NPC that has been given one, and reports the character's
 * id when it is clicked. SetParamater ties panels to characters by id, and Relocation then looks
 * those ids up in the battle's field to move the panels or switch them off. Enemies and NPCs go
 * through the same helpers but keep separate panels and handlers.
 */
#include "battle/view/input/enemy_input_board.h"

#include <algorithm>

#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/rules/battle.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/view/field/cell_table.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"

namespace Vantle {
namespace {

using EnemyPanels = std::vector<Ref<EnemyInputPanel>>;

void AssignPanels(const EnemyPanels& panels, const CharacterList& characters) {
  for (size_t index = 0; index < panels.size(); ++index) {
    // Panels beyond the end of the list are given no character: with five panels and three
    // characters, the last two get NoCharacter. Characters beyond the last panel get none.
    panels[index]->SetEnemy(index < characters.size() ? characters[index] : nullptr);
  }
}

void RelocatePanels(const EnemyPanels& panels, const CharacterList& characters) {
  for (const Ref<EnemyInputPanel>& panel : panels) {
    // Matching by id rather than by index keeps a panel on its character when the field's list has
    // another order or length.
    const auto found = std::find_if(characters.begin(), characters.end(),
                                    [&](const CharacterPtr& character) { return character->Id == panel->Id; });
    // A character that has left the field's list is treated like one without hitpoints.
    const bool isAlive = found != characters.end() && (*found)->Hitpoint.Percentage() > 0;
    panel->SetEnable(isAlive);
    panel->SetActive(isAlive);
    if (isAlive) panel->SetPosition((*found)->Position);
  }
}

}  // namespace

VANTLE_COMPONENT(EnemyInputPanel)
VANTLE_COMPONENT(EnemyInputBoard)

void EnemyInputPanel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_OPTIONAL(image);
  BIND_ACTIONS(OnClickPanel);
}

void EnemyInputPanel::SetEnable(bool value) {
  // The image is bound as optional, so a panel may have none to switch.
  if (image) image->RaycastTarget = value;
}

void EnemyInputPanel::SetEnemy(const CharacterPtr& character) {
  Id = character ? character->Id : NoCharacter;
  if (character && image) image->GetNode()->SetSize(FootprintSize(character->Size));
}

void EnemyInputPanel::SetPosition(std::optional<PuzzleBoardPoint> position) {
  // Without a position the panel stays where it is.
  if (!position) return;
  GetNode()->SetWorldPosition(
      PuzzleUtility::PointToVector3(*position, PuzzleConstant::BoardOffsetX, PuzzleConstant::BoardOffsetY));
}

void EnemyInputBoard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(panels, npcPanels);
}

void EnemyInputBoard::Initialize() {
  Disable();
  for (const Ref<EnemyInputPanel>& panel : panels) {
    panel->SetEnable(false);
    panel->OnSelectHandler = {this, &EnemyInputBoard::OnSelectPanel};
  }
  for (const Ref<EnemyInputPanel>& panel : npcPanels) {
    panel->SetEnable(false);
    panel->OnSelectHandler = {this, &EnemyInputBoard::OnSelectNpcPanel};
  }
}

void EnemyInputBoard::SetParamater(const CharacterList& list, const CharacterList& npclist) {
  AssignPanels(panels, list);
  AssignPanels(npcPanels, npclist);
  // Has to come last, because it searches by the ids that were just assigned.
  Relocation();
}

void EnemyInputBoard::Relocation() {
  const PuzzleField& field = Deref(SessionOf(*this).Battle.Field);
  RelocatePanels(panels, field.Enemies);
  RelocatePanels(npcPanels, field.NonPlayerCharacters);
}

}  // namespace Vantle
