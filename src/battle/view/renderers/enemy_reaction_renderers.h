// The two reactions that every enemy's view carries. Each reports once and then forgets its listeners; given no enemy,
// it does nothing at all.
#pragma once

#include "battle/rules/battle_types.h"
#include "engine/scene/component.h"

namespace Vantle {

class EnemyReactionRenderer : public Component {
 public:
  void OnComplete() { OnCompleteHandler.CallOnce(); }

  Handler<> OnCompleteHandler;
};

class EnemyCharacterStartUncontrollableRenderer : public EnemyReactionRenderer {
 public:
  void Render(const CharacterPtr& enemy);
};

// A survivor returns to idle. A defeated enemy falls and leaves its drop, however often it is reported.
class EnemyCharacterDamagedRenderer : public EnemyReactionRenderer {
 public:
  void Render(const CharacterPtr& enemy);

 private:
  CharacterPtr fallenEnemy;
};

// Through the components on the enemy's view. A view without them makes do with the fall or the idle.
void ShowUncontrollableStart(const CharacterPtr& enemy, const Handler<>& then);
void ShowEnemyDamaged(const CharacterPtr& enemy, const Handler<>& then);

}  // namespace Vantle
