// Runs the pilot as a process of its own, which a test may wait for or kill with signal 9.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"

namespace Vantle {

class PilotProcess {
 public:
  // Output goes to OUTPUT; `options` come before the script.
  PilotProcess(const std::string& script, const std::string& output, std::vector<std::string> options) {
    const std::string program = Files::ProgramDirectory() + "/vantle-pilot";
    options.insert(options.begin(), program);
    options.push_back(script);
    processId = fork();
    if (processId == 0) {
      std::vector<char*> arguments;
      for (std::string& option : options) arguments.push_back(option.data());
      arguments.push_back(nullptr);
      if (!freopen(output.c_str(), "w", stdout)) _exit(126);
      dup2(fileno(stdout), STDERR_FILENO);
      execv(program.c_str(), arguments.data());
      _exit(127);
    }
  }
  PilotProcess(const PilotProcess&) = delete;
  ~PilotProcess() { Kill(); }

  // Whether it ended within so long, and with success. It is killed if not.
  bool Succeeds(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (IsRunning() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Kill();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  bool IsRunning() {
    if (processId <= 0) return false;
    if (waitpid(processId, &status, WNOHANG) == 0) return true;
    processId = 0;
    return false;
  }

  void Kill() {
    if (!IsRunning()) return;
    kill(processId, SIGKILL);
    waitpid(processId, &status, 0);
    processId = 0;
  }

 private:
  pid_t processId = 0;
  int status = -1;
};

// A copy of the pilot's shared passages beside a script written into FOLDER.
inline void CopyPlaySteps(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy(VANTLE_PLAY_FOLDER "/steps", folder + "/steps",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace Vantle
