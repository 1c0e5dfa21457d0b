/*
 * Hands a wave's characters to the views the scene already has, and keeps a map from character id
 * to view for enemies and for non-player characters. Initialize comes first: it empties both maps
 * and hides those views, and assigning a list then loads, places and shows as many as it needs.
 * Lookups read the maps, while the player's character has a single view and needs none. The
 * direction arrows are a component of their own, placed over the player's view when they are
 * shown.
 */
#include "battle/view/field/character_board_view.h"

#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// Gives the characters the views in order, and hides the views that are left over.
template <class View>
void AssignCharacterViews(const CharacterList& characters, const std::vector<Ref<View>>& views,
                          std::map<int, Ref<View>>& table) {
  // The loop runs over the views and not the characters. With 3 characters and 5 views, views 0 to
  // 2 are filled and 3 and 4 are reset and hidden; with 7 characters the last two get neither a
  // view nor an entry.
  for (size_t index = 0; index < views.size(); ++index) {
    const Ref<View>& view = views[index];
    if (index >= characters.size()) {
      view->ResetModel();
      view->Hide();
      continue;
    }
    const CharacterPtr& character = characters[index];
    view->LoadModel(character);
    view->Show();
    view->PlayIdleAnimation();
    view->SetPosition(character->Position);
    view->SetDirection(character->Direction);
    // Replaces the entry of the same id but removes no other, so ids of an earlier list can still
    // be found until Initialize clears the table.
    table[character->Id] = view;
  }
}

template <class View>
Ref<View> FindCharacterView(const std::map<int, Ref<View>>& table, int id) {
  const auto found = table.find(id);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

VANTLE_COMPONENT(FieldEightDirection)
VANTLE_COMPONENT(CharacterBoardView)

void FieldEightDirection::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(arrows);
}

void FieldEightDirection::SetEnableArrows(PuzzleBoardPoint pos, const BlockList& blocks) {
  // Directions lit for an earlier position would otherwise stay lit beside the new ones.
  HideAllArrows();
  for (const BlockPtr& block : blocks) {
    const Ref<Node>& arrow = arrows.at(static_cast<size_t>(FieldDirectionUtil::GetDirection(pos, block->Position)));
    if (arrow) arrow->SetActive(true);
  }
}

void FieldEightDirection::SetAllArrows(bool shown) {
  for (const Ref<Node>& arrow : arrows) {
    if (arrow) arrow->SetActive(shown);
  }
}

void CharacterBoardView::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(eightDirection, fieldPlayerCharacter, fieldEnemies, fieldNonPlayerCharacters);
}

void CharacterBoardView::Initialize() {
  enemyTable.clear();
  nonPlayerCharacterTable.clear();
  fieldPlayerCharacter->Initilaize();
  // Generic because the two lists hold different view types. These views stay hidden until a
  // character is assigned to them.
  const auto hideAndInitialize = [](const auto& views) {
    for (const auto& view : views) {
      view->Hide();
      view->Initilaize();
    }
  };
  hideAndInitialize(fieldEnemies);
  hideAndInitialize(fieldNonPlayerCharacters);
}

void CharacterBoardView::SetPlayerCharacter(const CharacterPtr& playerCharacter) {
  fieldPlayerCharacter->LoadModel(playerCharacter);
  fieldPlayerCharacter->PlayIdleAnimation();
  fieldPlayerCharacter->SetPosition(playerCharacter->Position);
}

void CharacterBoardView::SetNonPlayerCharacter(const CharacterList& nonPlayerCharacters) {
  AssignCharacterViews(nonPlayerCharacters, fieldNonPlayerCharacters, nonPlayerCharacterTable);
}

void CharacterBoardView::SetEnemyCharacters(const CharacterList& enemies) {
  AssignCharacterViews(enemies, fieldEnemies, enemyTable);
}

Ref<FieldEnemyCharacter> CharacterBoardView::GetEnemyCharacter(int id) const {
  return FindCharacterView(enemyTable, id);
}

Ref<FieldNonPlayerCharacter> CharacterBoardView::GetNonPlayerCharacter(int id) const {
  return FindCharacterView(nonPlayerCharacterTable, id);
}

Ref<FieldInGameCharacterBase> CharacterBoardView::GetCharacter(const CharacterPtr& character) const {
  if (!character) return nullptr;
  // The player's view is returned without comparing ids; the other two kinds can come back empty
  // when the id was given no view.
  if (character->IsPlayer()) return fieldPlayerCharacter;
  if (character->IsNonPlayer()) return GetNonPlayerCharacter(character->Id);
  if (character->IsEnemy()) return GetEnemyCharacter(character->Id);
  return nullptr;
}

void CharacterBoardView::ShowEightDirection() {
  // The position is read once, at this call, so the arrows have to be shown again after the
  // character has moved.
  eightDirection->GetNode()->SetLocalPosition(fieldPlayerCharacter->GetNode()->LocalPosition());
  eightDirection->SetActive(true);
}

}  // namespace Vantle
