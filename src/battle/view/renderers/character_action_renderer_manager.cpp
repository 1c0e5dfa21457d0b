/*
 * Plays a list of character records through the bound renderers and reports when the last has
 * ended.
 */
#include "battle/view/renderers/character_action_renderer_manager.h"

#include "battle/rules/actions/character_records.h"
#include "battle/view/field/field_in_game_character_base.h"
#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(CharacterActionRendererManager)

void CharacterActionRendererManager::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(actionRenderers);
}

void CharacterActionRendererManager::RenderActions(CharacterActionList& actions) {
  if (actions.empty()) return OnCompleteHandler();
  // The exchange empties the caller's list before the first record plays, so records added during
  // playback wait for the next call.
  RenderInOrder(actionRenderers, std::exchange(actions, {}), {this, &CharacterActionRendererManager::CompleteActions});
}

void CharacterActionRendererManager::CompleteActions() {
  if (const auto character = GetNode()->GetComponentInParent<FieldInGameCharacterBase>()) character->ResetAnimation();
  OnCompleteHandler();
}

}  // namespace Vantle
