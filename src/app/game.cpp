#include "app/game.h"

#include <chrono>

#include "app/wiring.h"
#include "base/log.h"
#include "base/static_store.h"
#include "core/application/build_settings.h"
#include "engine/http/http.h"
#include "engine/platform/directories.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "ui/framework/team_save.h"
#include "ui/main_scene/home_in_use_scene.h"

namespace Vantle {

void Game::UseLocalServer(int port) { Http::ConnectToLoopback(BuildSettings::DevelopmentHost(), port); }

// Two games on one home would end each other's sessions and write over each other's files, their log included.
bool Game::TakeHome() {
  if (!Directories::TakeHome()) return false;
  Log::SetFile(Directories::State() + "/vantle.log");
  return true;
}

void Game::Start(const std::string& scene) {
  WireLayers();
  Scenes::LoadNow(scene);
}

void Game::ShowHomeInUse() { Scenes::LoadNow(HomeInUseScene::SceneName); }

namespace {

// Some pages send their changes only when they are left, and closing the window leaves them. A server that is slow
// to answer delays the end by this much at most.
constexpr auto LongestFinish = std::chrono::seconds(2);
constexpr int PollMilliseconds = 20;

}  // namespace

void Game::Finish() {
  SaveOnClosing();
  const auto deadline = std::chrono::steady_clock::now() + LongestFinish;
  while (Http::IsBusy() && std::chrono::steady_clock::now() < deadline) {
    Http::Poll();
    Http::WaitForActivity(PollMilliseconds);
  }
}

void Game::Stop() {
  Stage::Clear();
  ResetStaticStores();
}

}  // namespace Vantle
