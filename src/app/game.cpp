#include "app/game.h"

#include "app/wiring.h"
#include "base/static_store.h"
#include "core/application/build_settings.h"
#include "engine/http/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"

namespace Vantle {

void Game::UseLocalServer(int port) { Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), port); }

void Game::Start(const std::string& scene) {
  WireLayers();
  Scenes::LoadNow(scene);
}

void Game::Stop() {
  Stage::Clear();
  ResetStaticStores();
}

}  // namespace Vantle
