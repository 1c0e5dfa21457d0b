// An API server on a loopback port that answers what a test tells it to, and remembers what it was sent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/codec/json.h"

namespace Vantle {

struct ScriptedReply {
  enum class Fault { None, Silence, BrokenOff };

  static ScriptedReply WithCode(int resultCode);
  template <class Record>
  static ScriptedReply Of(const Record& record) {
    return {.Body = ToJson(record)};
  }

  std::string Body;
  int Status = 200;
  Fault Then = Fault::None;
};

struct ReceivedRequest {
  std::string Path;  // Without the API root.
  std::string Authorization;
  std::string Body;
};

// Takes the place of the development host, which it makes the client's domain, and serves the domain file.
// A path without a reply of its own answers with plain success.
class ScriptedServer {
 public:
  static constexpr const char* DomainFile = "/domain.txt";

  ScriptedServer();
  ~ScriptedServer();

  void Answer(const std::string& path, ScriptedReply reply);
  // Takes precedence, for one request.
  void AnswerOnce(const std::string& path, ScriptedReply reply);
  // From now on the port refuses connections.
  void Stop();

  std::vector<ReceivedRequest> Received() const;
  std::vector<std::string> ReceivedPaths() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Steps the stage until the condition holds; throws if it never does.
void StepUntil(const std::function<bool()>& condition);
// Steps the stage until no exchange and no worker is left.
void FinishExchanges();

}  // namespace Vantle
