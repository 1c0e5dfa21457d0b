/*
 * Plays an enemy's reactions to turning uncontrollable and to damage, and tells the caller when
 * they end. The free functions look for the matching component under the enemy's view, give it the
 * continuation and start it. The component then reads the character's hit points, plays what fits
 * and reports through its handler.
 */
#include "battle/view/renderers/enemy_reaction_renderers.h"

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/renderers/battle_views.h"
#include "battle/view/renderers/shown_character.h"
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

// False when the view has no such component.
template <class Reaction>
bool StartReaction(const ShownCharacter& enemy, const Handler<>& then) {
  const Ref<Reaction> reaction = enemy.View ? enemy.View->GetNode()->GetComponentInChildren<Reaction>() : nullptr;
  if (!reaction) return false;
  // Set before Render, which may complete inside the call, as it does for an enemy without hit
  // points that should turn uncontrollable.
  reaction->OnCompleteHandler = then;
  reaction->Render(enemy.Character);
  return true;
}

}  // namespace

VANTLE_COMPONENT(EnemyCharacterStartUncontrollableRenderer)
VANTLE_COMPONENT(EnemyCharacterDamagedRenderer)

void EnemyCharacterStartUncontrollableRenderer::Render(const CharacterPtr& enemy) {
  if (!enemy) return;
  if (enemy->Hitpoint.Value < 1) return OnComplete();
  const ShownCharacter shown(enemy);
  // Runs when the effect has ended. The ailment is looked up only then and may be null, and the
  // icon gets a clone of it.
  const auto showIcon = [this, shown] {
    const AilmentPtr ailment = shown.Character->GetStatusAilmentData(StatusAilmentEffectType::Uncontrollable);
    if (ailment) shown.AddStatus(ailment->Clone());
    OnComplete();
  };
  shown.PlayStatusEffect(StatusEffect::Uncontrollable, {this, showIcon});
}

void EnemyCharacterDamagedRenderer::Render(const CharacterPtr& enemy) {
  if (!enemy) return;
  if (enemy == fallenEnemy) return OnComplete();
  const ShownCharacter shown(enemy);
  if (enemy->Hitpoint.Value > 0) {
    shown.ResetAnimation();
    return OnComplete();
  }
  // Remembered before the fall starts, so that a further report, even during the fall, takes the
  // early return above.
  fallenEnemy = enemy;
  const auto leaveDrop = [this, enemy] {
    Views().inGameHeader->AddDrop(enemy);
    OnComplete();
  };
  shown.Fall({this, leaveDrop});
}

void ShowUncontrollableStart(const CharacterPtr& enemy, const Handler<>& then) {
  if (!enemy->IsEnemy() || !StartReaction<EnemyCharacterStartUncontrollableRenderer>(ShownCharacter(enemy), then)) {
    then();
  }
}

void ShowEnemyDamaged(const CharacterPtr& enemy, const Handler<>& then) {
  const ShownCharacter shown(enemy);
  if (StartReaction<EnemyCharacterDamagedRenderer>(shown, then)) return;
  if (enemy->Hitpoint.Value < 1) return shown.Fall(then);
  shown.ResetAnimation();
  then();
}

}  // namespace Vantle
