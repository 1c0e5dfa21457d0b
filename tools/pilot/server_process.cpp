/*
 * Runs the server as a child process and learns its port from the first line it prints; the
 * constructor blocks until that line or the end of the output. Freeze and the destructor then
 * signal the child by its process id.
 */
#include "pilot/server_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/files.h"
#include "base/format.h"
#include "base/require.h"

namespace Vantle::Piloting {

ServerProcess::ServerProcess(std::vector<std::string> options) {
  std::string program = Files::ProgramDirectory() + "/vantle-server";
  std::vector<char*> arguments = {program.data()};
  for (std::string& option : options) arguments.push_back(option.data());
  arguments.push_back(nullptr);

  int output[2];
  Require(pipe(output) == 0 && (processId = fork()) >= 0, "cannot start the server");
  if (processId == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execv(program.c_str(), arguments.data());
    // Reached only when execv fails; _exit skips the exit handlers copied from the pilot.
    _exit(127);
  }
  // While this end stayed open, the read below would never see the end of a dead server's output.
  close(output[1]);
  std::string line;
  for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
  close(output[0]);
  // A line ending in :8123 gives 8123.
  port = ParseInt(line.substr(line.rfind(':') + 1)).value_or(0);
  Require(port != 0, "the server did not start");
}

void ServerProcess::Freeze(bool isFrozen) const { kill(processId, isFrozen ? SIGSTOP : SIGCONT); }

ServerProcess::~ServerProcess() {
  kill(processId, SIGKILL);
  // Reaps the child, which would otherwise stay as a zombie.
  waitpid(processId, nullptr, 0);
}

}  // namespace Vantle::Piloting
