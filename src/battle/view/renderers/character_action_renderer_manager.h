// The queue that plays the player character's records, one after another.
#pragma once

#include "battle/view/renderers/action_renderer.h"

namespace Vantle {

class FieldInGameCharacterBase;

class CharacterActionRendererManager : public Component {
 public:
  void Bind(Binder& bind) override;

  // Takes the records out of the list. The character returns to idle afterwards, unless there were none.
  void RenderActions(std::vector<std::shared_ptr<CharacterActionBase>>& actions);

  // Called after every list, and never cleared.
  Handler<> OnCompleteHandler;

 private:
  void CompleteActions();

  std::vector<Ref<CharacterActionRendererBase>> actionRenderers;
};

}  // namespace Vantle
