// vantle: the game in its window.
#include <csignal>
#include <iostream>

#include "app/game.h"
#include "base/command_line.h"
#include "base/log.h"
#include "core/application/build_settings.h"
#include "engine/audio/audio.h"
#include "engine/platform/directories.h"
#include "engine/scene/stage.h"
#include "engine/window/frame_loop.h"
#include "engine/window/renderer_probe.h"
#include "engine/window/window.h"

// A failure before the window opens, in an option's own handling say, is told like one after.
int main(int argc, char** argv) try {
  using namespace Vantle;
  // Matched by hand ahead of the parser, which is given no such option, and only when it is the
  // sole argument.
  if (argc == 2 && argv[1] == ProbeRendererOption) RunRendererProbe();
  std::string scene = Game::FirstScene;
  CLI::App options("Vantle, a puzzle role-playing game. ./run starts it together with its server.", "vantle");
  options.add_option_function<std::string>("--home", Directories::SetHome,
                                           "Keep saves, settings and caches in this folder");
  options
      .add_option_function<int>("--server-port", Game::UseLocalServer, "The port of a stand-in server on this machine")
      ->check(CLI::Range(1, 65535));
  if (BuildSettings::IsDevelopment) options.add_option("--scene", scene, "Open this scene instead of the title");
  // Parsing runs the handlers registered above, so a --home folder and a --server-port are in
  // effect before TakeHome claims a folder or a scene sends anything.
  if (const auto exitCode = ReadCommandLine(options, argc, argv)) return *exitCode;

  // By default, writing to a connection that the other end has closed would end the process;
  // ignored, the write fails with an error instead.
  std::signal(SIGPIPE, SIG_IGN);
  Log::SetEnabled(BuildSettings::IsDevelopment);
  const bool isHomeOurs = Game::TakeHome();
  if (!isHomeOurs) std::cerr << "vantle: another copy of the game is using " << Directories::PersistentData() << "\n";
  Window window("Vantle");
  if (!isHomeOurs) {
    // This path opens no audio and skips Finish, since Start never ran.
    Game::ShowHomeInUse();
    RunFrameLoop(window, Stage::Step);
    Game::Stop();
    return 1;
  }
  AudioDevice::Open();
  Game::Start(scene);
  RunFrameLoop(window, Stage::Step);
  // Finish must come before Stop, which clears the stage and with it the page whose changes Finish
  // sends.
  Game::Finish();
  Game::Stop();
  AudioDevice::Close();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "vantle: " << error.what() << "\n";
  return 1;
}
