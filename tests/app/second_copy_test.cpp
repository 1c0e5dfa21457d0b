// The game on a home that another running copy holds: it says so and ends before it opens its window.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

struct Outcome {
  bool isSuccess = true;
  std::string firstLine;
};

// Without a display or sound. The game tells of the other copy on its error output too; once it has, it is asked to
// end as a window manager would, which may come before or after its window opened.
Outcome RunGame(const std::string& home) {
  int output[2];
  if (pipe(output) != 0) return {};
  const pid_t game = fork();
  if (game == 0) {
    dup2(output[1], STDERR_FILENO);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string program = Files::ProgramDirectory() + "/vantle";
    execl(program.c_str(), program.c_str(), "--home", home.c_str(), nullptr);
    _exit(127);
  }
  close(output[1]);
  Outcome outcome;
  char next = 0;
  while (read(output[0], &next, 1) == 1 && next != '\n') outcome.firstLine += next;
  kill(game, SIGTERM);
  int status = 0;
  waitpid(game, &status, 0);
  close(output[0]);
  outcome.isSuccess = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

TEST(SecondCopyTest, SaysSoAndEndsWhileAnotherCopyHoldsTheHome) {
  const std::string home = TestDirectory() + "/home";
  const auto running = FileLock::TryTake(home + "/data/in-use.lock");
  ASSERT_TRUE(running);
  Files::Write(home + "/data/saves/record", "whole");

  const Outcome second = RunGame(home);
  EXPECT_EQ(second.firstLine, "vantle: another copy of the game is using " + home + "/data");
  EXPECT_FALSE(second.isSuccess);
  EXPECT_EQ(Files::ListRecursive(home), (std::vector<std::string>{"data/in-use.lock", "data/saves/record"}));
}

}  // namespace
}  // namespace Vantle
