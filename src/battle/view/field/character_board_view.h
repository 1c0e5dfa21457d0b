// Binds the scene's character views to the characters of a wave, and finds them again.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/view/field/field_characters.h"

namespace Vantle {

// The arrows around the protagonist that point to where a route can begin.
class FieldEightDirection : public Component {
 public:
  void Bind(Binder& bind) override;

  void SetEnableArrows(PuzzleBoardPoint pos, const BlockList& blocks);
  void ShowAllArrows() { SetAllArrows(true); }
  void HideAllArrows() { SetAllArrows(false); }

 private:
  void SetAllArrows(bool shown);

  std::array<Ref<Node>, 9> arrows;  // By FieldDirection; None has no arrow.
};

// A character beyond the scene's number of views is not shown, and its getter answers with an empty reference. A view
// is found by its character's kind and id, which a battle put back from a copy keeps.
class CharacterBoardView : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void SetPlayerCharacter(const CharacterPtr& playerCharacter);
  void SetNonPlayerCharacter(const CharacterList& nonPlayerCharacters);
  void SetEnemyCharacters(const CharacterList& enemies);

  Ref<FieldPlayerCharacter> GetPlayerCharacter() const { return fieldPlayerCharacter; }
  Ref<FieldEnemyCharacter> GetEnemyCharacter(int id) const;
  Ref<FieldNonPlayerCharacter> GetNonPlayerCharacter(int id) const;
  // Whichever of the three kinds the character is.
  Ref<FieldInGameCharacterBase> GetCharacter(const CharacterPtr& character) const;

  void ShowEightDirection();
  void HideEightDirection() { eightDirection->SetActive(false); }
  void SetEnableEightDirectionArrows(PuzzleBoardPoint pos, const BlockList& bolocks) {
    eightDirection->SetEnableArrows(pos, bolocks);
  }

 private:
  Ref<FieldEightDirection> eightDirection;
  Ref<FieldPlayerCharacter> fieldPlayerCharacter;
  std::vector<Ref<FieldEnemyCharacter>> fieldEnemies;
  std::vector<Ref<FieldNonPlayerCharacter>> fieldNonPlayerCharacters;

  std::map<int, Ref<FieldEnemyCharacter>> enemyTable;
  std::map<int, Ref<FieldNonPlayerCharacter>> nonPlayerCharacterTable;
};

}  // namespace Vantle
