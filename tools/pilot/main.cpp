// vantle-pilot: plays a script against the real game.
#include <csignal>
#include <iostream>

#include "base/command_line.h"
#include "engine/window/renderer_probe.h"
#include "pilot/pilot.h"

// Binds the command line to the pilot's settings, reads the script, then plays it with a single
// Pilot. The exit code is 0 when Play returns true and 1 when it returns false, having reported
// the failure itself; exceptions from outside Play, such as a date the Pilot's constructor
// refuses, end in the catch below.
int main(int argc, char** argv) try {
  using namespace Vantle;
  // The window asks a copy of this program which renderer GL would give, as the game's window does.
  if (argc == 2 && argv[1] == ProbeRendererOption) RunRendererProbe();
  Piloting::Options settings;
  std::string script;
  bool verbose = false;
  CLI::App options("Plays a script against the game. docs/pilot.md lists its commands.", "vantle-pilot");
  options.add_option("script", script, "The script")->required()->check(CLI::ExistingFile);
  options.add_option("--seed", settings.Seed, "Seeds the game's and the server's random draws");
  options.add_option("--home", settings.Home, "Keep saves in this folder, not in a temporary one");
  options.add_option("--shots", settings.ShotFolder, "The folder for screenshots");
  options.add_option("--server-port", settings.ServerPort, "Use this running server")->check(CLI::Range(1, 65535));
  options.add_flag_callback(
      "--skip-tutorial", [&] { settings.Account = "ready"; }, "Start past the tutorial");
  // The Pilot's constructor ignores this when --server-port is given, and an empty text leaves the
  // clocks unshifted.
  options.add_option("--date", settings.Date,
                     "With its own server, start both clocks at this local time (\"\" for the machine's)");
  options.add_flag("--window", settings.ShowWindow, "Show the play in a window");
  options.add_flag("--check-frames", settings.CheckFrames,
                   "Show the play in a window and fail on a frame drawn by changes that differs from it drawn whole");
  options.add_flag("--verbose", verbose, "Print the whole log of a development build");
  if (const auto exitCode = ReadCommandLine(options, argc, argv)) return *exitCode;

  // Writing to a pipe or socket whose reader has gone then fails with EPIPE instead of killing the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  Log::SetEnabled(true);
  Log::SetPrintLevel(verbose ? Log::Level::Info : Log::Level::Warning);
  const std::vector<Piloting::Command> commands = Piloting::ReadScript(script);
  // The Pilot is a temporary, so its destructor stops the game and its server before main returns.
  return Piloting::Pilot(settings).Play(commands) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "vantle-pilot: " << error.what() << "\n";
  return 1;
}
