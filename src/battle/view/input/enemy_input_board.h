// The unseen buttons over the living enemies and NPCs, which open their information.
#pragma once

#include <optional>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "engine/scene/component.h"

namespace Vantle {

class Image;

class EnemyInputPanel : public Component {
 public:
  static constexpr int NoCharacter = -1;

  int Id = NoCharacter;
  Handler<void(Ref<EnemyInputPanel>)> OnSelectHandler;

  void Bind(Binder& bind) override;

  void SetEnable(bool value);
  void SetEnemy(const CharacterPtr& character);
  void SetPosition(std::optional<PuzzleBoardPoint> position);
  void OnClickPanel() { OnSelectHandler(this); }

 private:
  Ref<Image> image;
};

class EnemyInputBoard : public Component {
 public:
  // Each with the character's id.
  Handler<void(int)> OnEnemySelectHandler;
  Handler<void(int)> OnNpcSelectHandler;

  void Bind(Binder& bind) override;

  void Initialize();
  void SetParamater(const CharacterList& list, const CharacterList& npclist);
  // Follows the characters, by their ids, to where the battle has them now, and drops the dead.
  void Relocation();
  void Enable() { SetActive(true); }
  void Disable() { SetActive(false); }

 private:
  void OnSelectPanel(Ref<EnemyInputPanel> panel) { OnEnemySelectHandler(panel->Id); }
  void OnSelectNpcPanel(Ref<EnemyInputPanel> panel) { OnNpcSelectHandler(panel->Id); }

  std::vector<Ref<EnemyInputPanel>> panels;
  std::vector<Ref<EnemyInputPanel>> npcPanels;
};

}  // namespace Vantle
