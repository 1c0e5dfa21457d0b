// A stand-in server of the pilot's own, which ends with this object or with the pilot.
#pragma once

#include <string>
#include <vector>

namespace Vantle::Piloting {

class ServerProcess {
 public:
  // Returns once the server listens.
  explicit ServerProcess(std::vector<std::string> options);
  ServerProcess(const ServerProcess&) = delete;
  // With signal 9: the server must need no goodbye.
  ~ServerProcess();

  int Port() const { return port; }
  // Stops the process where it is, with SIGSTOP, as a server that has stopped answering; SIGCONT lets it go on with
  // what it was sent meanwhile.
  void Freeze(bool isFrozen) const;

 private:
  int processId = 0;
  int port = 0;
};

}  // namespace Vantle::Piloting
