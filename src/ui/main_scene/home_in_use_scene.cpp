/*
 * Fills in the message when the scene starts and quits the program on the close button, with no
 * path from here into the game.
 */
#include "ui/main_scene/home_in_use_scene.h"

#include "core/texts/start.h"
#include "engine/layout/binder.h"
#include "engine/scene/stage.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(HomeInUseScene)

void HomeInUseScene::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(message);
  BIND_ACTIONS(OnCloseButtonClick);
}

void HomeInUseScene::OnStart() { message->Text = GameString::HomeInUseMessage; }

void HomeInUseScene::OnCloseButtonClick() { Stage::Quit(); }

}  // namespace Vantle
