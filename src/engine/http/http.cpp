#include "engine/http/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <map>
#include <new>
#include <stdexcept>
#include <thread>

#include "base/allocation_faults.h"
#include "base/format.h"
#include "base/require.h"
#include "base/side_by_side.h"
#include "base/static_store.h"

namespace Vantle {
namespace {

constexpr size_t MostBodyBytes = size_t{256} << 20;
// Megabytes of a master or a bundle come in fewer, larger reads than curl's default of 16 kB.
constexpr long ReceiveBufferBytes = 256L << 10;
// How long a new request to this machine may hold the caller while its connection opens, and the turns that curl has
// all the same: the connection opens at the first and the request is written at the second, but a loaded machine may
// hold this thread back through the whole wait before the first turn has ended.
constexpr auto LongestWaitToSend = std::chrono::milliseconds(5);
constexpr int LeastTurnsToSend = 3;
// The room of a long body is mapped on this many threads before it is written.
constexpr size_t MappingThreads = 4;

std::map<std::string, int> loopbackPorts;
Http::Deadline chosenDeadline = nullptr;
size_t longestBody = MostBodyBytes;

// The host of an http or https address.
std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  char* host = nullptr;
  if (!isWeb || url.find(":///") != std::string::npos || url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    throw std::invalid_argument("the address is not a valid web address");
  }
  return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

// What stopped the body's write, beside curl's code: a body longer than the client takes, or no memory for it.
enum class BodyRefusal { None, TooLarge, OutOfMemory };

HttpFailure FailureOf(CURLcode code, BodyRefusal refusal) {
  switch (code) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    // The other end is not the server that the address names: nothing was sent to it.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return HttpFailure::Refused;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return HttpFailure::Cut;
    case CURLE_OUT_OF_MEMORY: return HttpFailure::OutOfMemory;
    case CURLE_WRITE_ERROR:
      switch (refusal) {
        case BodyRefusal::TooLarge: return HttpFailure::TooLarge;
        case BodyRefusal::OutOfMemory: return HttpFailure::OutOfMemory;
        case BodyRefusal::None: return HttpFailure::Other;
      }
      return HttpFailure::Other;
    default: return HttpFailure::Other;
  }
}

class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::string& host, std::weak_ptr<HttpExchange> exchange)
      : multi(multi), url(request.Url), exchange(std::move(exchange)) {
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    const float timeoutSeconds = chosenDeadline ? chosenDeadline(request) : request.TimeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // On a reused connection that died, curl would send a request a second time without telling.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    SetRoute(host);
    SetContent(request);
    curl_multi_add_handle(multi, easy);
  }

  Transfer(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    curl_slist_free_all(route);
  }

  bool IsOver() const {
    const auto target = exchange.lock();
    return !target || target->IsDone;
  }

  const std::string& Url() const { return url; }

  // Its connection opens at once, without a round trip.
  bool IsToThisMachine() const { return isToThisMachine; }

  // The request has been written to its connection.
  bool HasSent() const {
    long bytes = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &bytes);
    return bytes > 0;
  }

  void ReportProgress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without a stated length the figure still has to move, since callers take a standing one for a stall.
    const auto received = static_cast<float>(body.size());
    const float expected = total > 0 ? static_cast<float>(total) : received + 1e6f;
    if (const auto target = exchange.lock()) target->Progress = received / expected;
  }

  void Finish(CURLcode code) {
    const auto target = exchange.lock();
    if (!target) return;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    *target = {.IsDone = true, .Progress = 1, .Failure = FailureOf(code, refusal), .Status = static_cast<int>(status)};
    if (code == CURLE_OK) target->Body = std::move(body);
    if (status >= 400) target->Error = Format("status {0}", status);
    if (code != CURLE_OK) target->Error = curl_easy_strerror(code);
  }

 private:
  // Nothing may be thrown through curl, which is C: a body that finds no room ends the transfer, told as such.
  static size_t Receive(const char* bytes, size_t, size_t count, void* self) noexcept {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.body;
    if (body.size() + count > longestBody) {
      transfer.refusal = BodyRefusal::TooLarge;
      return 0;
    }
    try {
      const AllocationFaults::WayIn wayIn(AllocationFaults::Step::Transfer, transfer.url);
      if (body.empty()) transfer.ReserveStatedLength();
      body.append(bytes, count);
    } catch (const std::bad_alloc&) {
      transfer.refusal = BodyRefusal::OutOfMemory;
      std::string().swap(body);  // What came so far would only keep the memory that the rest lacks.
      return 0;
    }
    return count;
  }

  // A body of megabytes grown as it arrives is copied and first touched over again each time it outgrows its room.
  void ReserveStatedLength() {
    curl_off_t stated = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stated);
    if (stated <= 0) return;
    body.reserve(std::min(static_cast<size_t>(stated), longestBody));
    MapSideBySide(body.data(), body.capacity(), MappingThreads);
  }

  void SetRoute(const std::string& host) {
    const auto port = loopbackPorts.find(host);
    if (port != loopbackPorts.end()) {
      route = curl_slist_append(nullptr, Format("{0}::127.0.0.1:{1}", host, port->second).c_str());
      curl_easy_setopt(easy, CURLOPT_CONNECT_TO, route);
    }
    isToThisMachine = route || host == "127.0.0.1" || host == "localhost";
    if (isToThisMachine) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  }

  void SetContent(const HttpRequest& request) {
    for (const auto& [name, value] : request.Headers)
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (request.Method == "POST") {
      headers = curl_slist_append(headers, "Content-Type: application/json");
      headers = curl_slist_append(headers, "Expect:");
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
    } else {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https") ? "https" : "http,https");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  CURLM* multi;
  const std::string url;
  CURL* easy = NotNull(curl_easy_init());
  curl_slist* headers = nullptr;
  curl_slist* route = nullptr;
  std::weak_ptr<HttpExchange> exchange;
  std::string body;
  bool isToThisMachine = false;
  BodyRefusal refusal = BodyRefusal::None;
};

struct HttpClient {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::list<Transfer> transfers;
};

StaticStore<HttpClient> httpClient;

}  // namespace

std::shared_ptr<HttpExchange> Http::Start(const HttpRequest& request) {
  for (const auto& [name, value] : request.Headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("a header spans lines");
  }
  auto exchange = std::make_shared<HttpExchange>();
  const Transfer& transfer =
      httpClient->transfers.emplace_back(httpClient->multi.get(), request, HostOf(request.Url), exchange);
  // On its way now, not at the next poll: that may be a frame later. Each request has a connection of its own, which
  // curl writes to only at a perform after it has opened. One to this machine opens within a moment, which is waited
  // for; one elsewhere takes a round trip, which is not. What comes back is only taken by a poll.
  const auto until = std::chrono::steady_clock::now() + LongestWaitToSend;
  for (int running = 0, turns = 1;; ++turns) {
    curl_multi_perform(httpClient->multi.get(), &running);
    if (!transfer.IsToThisMachine() || transfer.HasSent() || running == 0 ||
        (turns >= LeastTurnsToSend && std::chrono::steady_clock::now() >= until))
      break;
    curl_multi_poll(httpClient->multi.get(), nullptr, 0, 1, nullptr);
  }
  return exchange;
}

std::shared_ptr<HttpExchange> Http::Get(const std::string& url, float timeoutSeconds) {
  return Start({.Url = url, .TimeoutSeconds = timeoutSeconds});
}

void Http::Poll() {
  if (!IsBusy()) return;
  int count = 0;
  curl_multi_perform(httpClient->multi.get(), &count);
  for (const Transfer& transfer : httpClient->transfers) transfer.ReportProgress();
  while (const CURLMsg* message = curl_multi_info_read(httpClient->multi.get(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
}

bool Http::IsBusy() {
  httpClient->transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
  return !httpClient->transfers.empty();
}

void Http::WaitForActivity(int milliseconds) {
  if (IsBusy()) curl_multi_poll(httpClient->multi.get(), nullptr, 0, milliseconds, nullptr);
}

void Http::PollUntil(std::chrono::steady_clock::time_point moment) {
  using Wall = std::chrono::steady_clock;
  for (auto now = Wall::now(); now < moment && IsBusy(); now = Wall::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(moment - now);
    WaitForActivity(static_cast<int>(left.count()));
    Poll();
  }
  std::this_thread::sleep_until(moment);
}

void Http::ConnectToLoopback(const std::string& host, int port) { loopbackPorts[host] = port; }

void Http::SetDeadline(Deadline deadline) { chosenDeadline = deadline; }

void Http::TimeOutNow(std::string_view address) {
  for (Transfer& transfer : httpClient->transfers) {
    if (!transfer.IsOver() && transfer.Url().find(address) != std::string::npos)
      transfer.Finish(CURLE_OPERATION_TIMEDOUT);
  }
  IsBusy();  // Lets go of them, so that curl tells nothing more of them.
}
void Http::SetLongestBody(size_t bytes) { longestBody = bytes; }

}  // namespace Vantle
