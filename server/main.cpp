// vantle-server: the stand-in for the game's server.
#include <sys/resource.h>

#include <csignal>
#include <iostream>

#include "base/clock.h"
#include "base/command_line.h"
#include "base/files.h"
#include "base/log.h"
#include "server/api/http_front.h"
#include "server/game/prepared_accounts.h"

// Reads the command line into the settings, prepares the process and then serves until Serve
// returns. The clock, the signal and the descriptor limit are set before that, so they hold from
// the first connection. Failing to listen and any standard exception end with a message and exit
// code 1.
int main(int argc, char** argv) try {
  using namespace Vantle;
  Server::Settings settings{.contentFolder = Files::ShareDirectory() + "/served"};
  int port = 0;
  std::string account = "new";
  int64_t clockOffset = 0;

  CLI::App options("The stand-in server of Vantle. It listens on loopback only.", "vantle-server");
  options.add_option("--port", port, "The port; 0 picks a free one")->check(CLI::Range(0, 65535));
  options.add_option("--data", settings.dataFolder, "The folder of the accounts")->required();
  options.add_option("--content", settings.contentFolder, "The folder of the built sample game");
  // Short for --account ready.
  options.add_flag_callback(
      "--skip-tutorial", [&] { account = "ready"; }, "New accounts have finished the tutorial");
  options.add_option("--account", account, "New accounts start as this prepared one")
      ->check(CLI::IsMember(Server::AccountKindsByName()));
  options.add_option("--seed", settings.seed, "Makes drops and draws repeatable");
  options.add_option("--clock-offset", clockOffset, "Runs the server's clock so many seconds from the machine's");
  options.add_flag("--test-controls", settings.testControls, "Let tests move the clock and spoil replies");
  options.add_flag("--debug-endpoints", settings.debugEndpoints, "Serve the endpoints of the development tools");
  options.add_option("--new-accounts", settings.tries.newAccounts, "New accounts that one address may make at once")
      ->check(CLI::PositiveNumber);
  options
      .add_option("--take-over-tries", settings.tries.failedTakeOvers,
                  "Failed take-overs that an address or a key may have before it must wait")
      ->check(CLI::PositiveNumber);
  // A value here means that the run ends now, with that exit code.
  if (const auto exitCode = ReadCommandLine(options, argc, argv)) return *exitCode;
  // The name is sure to be found: the defaults are in the map and IsMember has checked the rest.
  settings.newAccountKind = Server::AccountKindsByName().at(account);

  // The option is in seconds and the clock takes milliseconds.
  Clock::Advance(clockOffset * 1000);
  // Otherwise writing to a connection that the client has closed would end the whole process; now
  // the write just fails.
  std::signal(SIGPIPE, SIG_IGN);
  // Room for the connections that the server holds open at once, beyond the usual 1024 descriptors.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // A process may raise its own soft limit as far as the hard one. If that fails, the server
    // runs on with the limit it has.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  Log::SetEnabled(true);
  // Prints the port really bound, which a caller that passed 0 cannot know otherwise. endl
  // flushes, so a program reading through a pipe sees the line at once.
  if (Server::Serve(settings, port, [](int bound) { std::cout << "listening on 127.0.0.1:" << bound << std::endl; }))
    return 0;
  std::cerr << "vantle-server: cannot listen on port " << port << "\n";
  return 1;
} catch (const std::exception& error) {
  std::cerr << "vantle-server: " << error.what() << "\n";
  return 1;
}
