#include "server/api/http_front.h"

#include <atomic>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "data/wire/api_signature.h"
#include "server/api/guarded_server.h"

namespace Vantle::Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr const char* DomainFile =
    "1.3.0:vantle.test,\nlocal2:vantle.test,\ndevelopment:vantle.test,\nstable:vantle.test\n";
constexpr std::chrono::seconds HangTime{15};  // Longer than the client waits.

// The content's files as they are sent: one copy of each, which every reply that sends it shares until the last one
// has ended, read anew once the file has changed. Any thread.
class SharedFiles {
 public:
  std::shared_ptr<const std::string> Read(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(path, error);
    if (error) return nullptr;
    // Read under the lock, so that a crowd asking at once for a file that none holds reads it once.
    const std::lock_guard lock(mutex);
    Held& kept = held[path];
    std::shared_ptr<const std::string> bytes = kept.bytes.lock();
    if (bytes && kept.changed == changed) return bytes;
    std::optional<std::string> read = Files::Read(path);
    if (!read) {
      held.erase(path);
      return nullptr;
    }
    bytes = std::make_shared<const std::string>(std::move(*read));
    kept = {bytes, changed};
    return bytes;
  }

 private:
  struct Held {
    std::weak_ptr<const std::string> bytes;
    std::filesystem::file_time_type changed;
  };
  std::mutex mutex;
  std::map<std::string, Held> held;
};

class HttpFront {
 public:
  explicit HttpFront(const Settings& settings)
      : server(settings.connections), api(settings), contentFolder(settings.contentFolder) {
    using httplib::Request, httplib::Response;
    server.set_tcp_nodelay(true);
    server.Get("/domain.txt",
               Spoilable([](const Request&, Response& out) { out.set_content(DomainFile, "text/plain"); }));
    server.Get("/(bundles|images|pages)/([^/]+)",
               Spoilable([this](const Request& in, Response& out) { SendFile(in, out); }));
    server.Post(ApiSignature::ApiRoot + std::string("(/.+)"),
                Spoilable([this](const Request& in, Response& out) { Answer(in, out); }));
    if (settings.testControls)
      server.Post("/control", [this](const Request& in, Response& out) {
        const std::optional<std::string> answer = Control(in.body);
        answer ? out.set_content(*answer, "text/plain") : void(out.status = 400);
      });
  }

  GuardedServer server;

 private:
  struct Fault {
    std::string kind;
    std::string path;
  };

  void Answer(const httplib::Request& request, httplib::Response& response) {
    auto reply =
        api.Handle(request.matches[1], request.get_header_value("Authorization"), request.body, request.remote_addr);
    reply ? SetOwnContent(response, std::move(*reply), "application/json") : void(response.status = 404);
  }

  void SendFile(const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[2];
    auto bytes = Files::IsSafeName(name) ? files.Read(contentFolder + request.path) : nullptr;
    const char* type = name.ends_with(".html")  ? "text/html; charset=utf-8"
                       : name.ends_with(".svg") ? "image/svg+xml"
                                                : "application/octet-stream";
    bytes ? SetSharedContent(response, std::move(bytes), type) : void(response.status = 404);
  }

  // Answers what the command has to say, or nothing for a command that it does not know.
  std::optional<std::string> Control(const std::string& command) {
    std::vector<std::string> words = SplitWords(command);
    words.resize(3);
    if (words[0] == "holdings") return api.DescribeHoldings();
    if (words[0] == "held") return ToText(heldReplies.load());
    if (words[0] == "clock" && ParseInt(words[1])) {
      Clock::Advance(int64_t{*ParseInt(words[1])} * 1000);
    } else if (words[0] == "expire") {
      api.ExpireSessions();
    } else if (words[0] == "fault" && !words[1].empty()) {
      const std::lock_guard lock(faultMutex);
      faults.push_back({words[1], words[2]});
    } else {
      return std::nullopt;
    }
    return "";
  }

  std::string TakeFault(const std::string& path) {
    const std::lock_guard lock(faultMutex);
    const auto found = std::ranges::find_if(faults, [&](const Fault& fault) { return Contains(path, fault.path); });
    if (found == faults.end()) return "";
    std::string kind = found->kind;
    faults.erase(found);
    return kind;
  }

  httplib::Server::Handler Spoilable(httplib::Server::Handler handle) {
    return [this, handle](const httplib::Request& request, httplib::Response& response) {
      const std::string fault = TakeFault(request.path);
      if (fault == "disk") api.FailNextWriteThrough();
      if (fault.empty() || fault == "lose" || fault == "disk") handle(request, response);
      if (fault == "hang" || fault == "lose") {
        ++heldReplies;
        std::this_thread::sleep_for(HangTime);
      }
      if (fault == "status" || fault == "hang") response.status = 500;
      if (fault == "garbage") response.set_content("{\"resultCode\": <html>", "text/html");
      if (fault == "drop") response.set_content_provider(1, "text/plain", [](size_t, size_t, auto&) { return false; });
      if (const auto code = ParseInt(fault))
        response.set_content(api.Refuse(request.matches[1], *code), "application/json");
    };
  }

  Api api;
  const std::string contentFolder;
  SharedFiles files;
  std::mutex faultMutex;
  std::vector<Fault> faults;
  std::atomic<int> heldReplies = 0;  // Taken, and applied if a `lose`, and since then held back.
};

}  // namespace

bool Serve(const Settings& settings, int port, const std::function<void(int port)>& onListening) {
  HttpFront front(settings);
  int listener = -1;
  front.server.set_socket_options([&listener](int socket) {
    listener = socket;
    const int yes = 1;  // Not the library's SO_REUSEPORT, under which two servers would share a port.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (port == 0) {
    port = front.server.bind_to_any_port(Loopback);
  } else if (!front.server.bind_to_port(Loopback, port)) {
    return false;
  }
  if (port < 0) return false;
  // The client opens ten downloads at once. Those beyond the library's backlog of five would wait a second to connect.
  listen(listener, SOMAXCONN);
  onListening(port);
  return front.server.listen_after_bind();
}

}  // namespace Vantle::Server
