/*
 * Runs a real HTTP server on its own thread and records each request before choosing its reply: a
 * one-time reply first, then the path's lasting one, then result code 0. The constructor binds a
 * port, points the client's host at it and waits until the server runs. The test thread and the
 * server's threads share the replies and the records under one lock. StepUntil and FinishExchanges
 * drive the client's frames from the calling thread, which has to keep stepping for completions to
 * run.
 */
#include "net/support/scripted_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "base/clock.h"
#include "base/format.h"
#include "base/require.h"
#include "core/application/build_settings.h"
#include "core/scene/thread_manager.h"
#include "data/wire/api_signature.h"
#include "engine/http/http.h"
#include "engine/scene/node.h"
#include "net/transport/domain_text_data.h"
#include "net/transport/net_util.h"

namespace Vantle {

ScriptedReply ScriptedReply::WithCode(int resultCode) {
  // Doubled braces give literal ones, so code 5 becomes {"resultCode":5}.
  return {.Body = Format(R"({{"resultCode":{0}}})", resultCode)};
}

struct ScriptedServer::State {
  // The caller must hold the lock, since this changes both the records and the one-time replies.
  ScriptedReply Take(const httplib::Request& request) {
    const std::string_view root = ApiSignature::ApiRoot;
    const std::string path = request.path.substr(request.path.starts_with(root) ? root.size() : 0);
    received.push_back({path, request.get_header_value("Authorization"), request.body});
    if (auto once = onceReplies.extract(path)) return once.mapped();
    return replies.contains(path) ? replies[path] : ScriptedReply::WithCode(0);
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock guard(lock);
    const ScriptedReply reply = Take(request);
    // Waiting gives up the lock, so other requests are still answered and Stop can get in to end
    // the wait.
    if (reply.Then == ScriptedReply::Fault::Silence) stopped.wait(guard, [this] { return isStopped; });
    response.status = reply.Status;
    if (reply.Then != ScriptedReply::Fault::BrokenOff) return response.set_content(reply.Body, "application/json");
    // Announces one byte more than it sends, 17 for the 16 of {"resultCode":0}, then breaks off.
    // The provider runs after Serve has returned, so it holds its own copy of the reply.
    response.set_content_provider(reply.Body.size() + 1, "application/json", [reply](size_t, size_t, auto& sink) {
      sink.write(reply.Body.data(), reply.Body.size());
      return false;
    });
  }

  httplib::Server http;
  std::thread listener;
  std::mutex lock;
  std::condition_variable stopped;
  bool isStopped = false;
  std::map<std::string, ScriptedReply> replies;
  std::map<std::string, ScriptedReply> onceReplies;
  std::vector<ReceivedRequest> received;
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>()) {
  const std::string host = BuildSettings::DevelopmentHost();
  Answer(DomainFile, {.Body = Format("0.9.0:old.invalid,\r\n{0}:{1}\r\n", ConnectionSetting::Environment(), host)});
  const auto serve = [this](const auto& request, auto& response) { state->Serve(request, response); };
  state->http.Get(".*", serve).Post(".*", serve);
  Http::ConnectToLoopback(host, state->http.bind_to_any_port("127.0.0.1"));
  state->listener = std::thread([this] { state->http.listen_after_bind(); });
  while (!state->http.is_running()) std::this_thread::yield();
  NetUtil::SetDomain(host);
}

ScriptedServer::~ScriptedServer() { Stop(); }

void ScriptedServer::Stop() {
  {
    const std::lock_guard guard(state->lock);
    // A second call, such as the destructor's after a test's own Stop, returns here and does not
    // join the thread twice.
    if (std::exchange(state->isStopped, true)) return;
  }
  // Silent handlers must be woken before the join, which would otherwise wait for them.
  state->stopped.notify_all();
  state->http.stop();
  state->listener.join();
}

void ScriptedServer::Answer(const std::string& path, ScriptedReply reply) {
  const std::lock_guard guard(state->lock);
  state->replies[path] = std::move(reply);
}

void ScriptedServer::AnswerOnce(const std::string& path, ScriptedReply reply) {
  const std::lock_guard guard(state->lock);
  state->onceReplies[path] = std::move(reply);
}

std::vector<ReceivedRequest> ScriptedServer::Received() const {
  const std::lock_guard guard(state->lock);
  return state->received;
}

std::vector<std::string> ScriptedServer::ReceivedPaths() const {
  std::vector<std::string> paths;
  for (const ReceivedRequest& request : Received()) paths.push_back(request.Path);
  return paths;
}

void StepUntil(const std::function<bool()>& condition) {
  // Generous, since a loaded machine may run the whole suite beside it; a stall still ends the test.
  const double deadline = Clock::MonotonicSeconds() + 180;
  while (!condition()) {
    Require(Clock::MonotonicSeconds() < deadline, "the condition never came to hold");
    Http::WaitForActivity(5);
    Stage::Step(1.0f / 30);
  }
}

void FinishExchanges() {
  // A completion runs a frame after its job has ended, and may start the next exchange.
  int quietFrames = 0;
  StepUntil([&] {
    // Any work resets the count, so four quiet checks in a row are needed, with three steps
    // between them.
    quietFrames = Http::IsBusy() || ThreadManager::IsBusy() ? 0 : quietFrames + 1;
    return quietFrames > 3;
  });
}

}  // namespace Vantle
