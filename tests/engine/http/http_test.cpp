/*
 * Runs the HTTP client against an httplib server that the fixture starts on another thread, on a
 * loopback port that stands in for the host game.test. A test starts an exchange, then alternates
 * WaitForActivity and Poll until IsBusy is false, and reads the outcome from the exchange. The
 * loopback mapping and the deadline are set on Http and not on a request, so they reach beyond one
 * exchange. The tests of Desktop and HtmlToText need no server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "engine/http/html_text.h"
#include "engine/http/http.h"
#include "engine/window/desktop.h"

namespace Vantle {
namespace {

TEST(Desktop, OpensOnlyWebAddresses) {
  EXPECT_FALSE(Desktop::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(Desktop::OpenUrl("https://vantle.test/store"));
}

TEST(HtmlText, KeepsOnlyWhatAReaderSees) {
  // The line break inside the paragraph folds into one space, giving "a < b", while br breaks the
  // line; the title and the unfinished tag at the end leave nothing.
  EXPECT_EQ(HtmlToText("<head><title>x</title></head><h1>規約</h1>\n<p>a &lt;\n b</p><H2 id=x>次</H2><li>一<br/>二<"),
            "規約\na < b\n\n■ 次\n・一\n二");
}

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Host") + " " + request.body, "text/plain");
    });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(500)); });
    // Binding comes before listening, since it yields the port that the mapping needs.
    Http::ConnectToLoopback("game.test", server.bind_to_any_port("127.0.0.1"));
    listening = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // The future from std::async waits for its task when destroyed, so the server must be stopped
  // first or the teardown would hang.
  ~HttpTest() override { server.stop(); }

  // Holds the exchange until the loop ends, since dropping it would cancel the request.
  static HttpExchange Run(const HttpRequest& request) {
    const auto exchange = Http::Start(request);
    EXPECT_FALSE(exchange->IsDone);
    for (; Http::IsBusy(); Http::Poll()) Http::WaitForActivity(10);
    return *exchange;
  }

  httplib::Server server;
  std::future<void> listening;
};

TEST_F(HttpTest, TellsOutcomesApart) {
  // The Host header keeps the name asked for, though the connection goes to loopback.
  EXPECT_EQ(Run({.Method = "POST", .Url = "http://game.test/echo", .Body = "{}"}).Body, "game.test {}");
  EXPECT_EQ(Run({.Url = "http://game.test/none"}).Error, "status 404");
  EXPECT_EQ(Run({.Url = "http://game.test/slow", .TimeoutSeconds = 0.05f}).Failure, HttpFailure::Timeout);
  EXPECT_EQ(Run({.Url = "http://127.0.0.1:1/"}).Failure, HttpFailure::Refused);
  for (const char* url : {"", "file:///etc/passwd", "https:///api/v1", "http://a b/"}) {
    EXPECT_THROW(Http::Get(url), std::invalid_argument) << url;
  }
}

TEST_F(HttpTest, AChosenDeadlineReplacesTheRequestsOwn) {
  // The handler takes half a second. "/slow" gets 5 seconds in place of 0.05 and succeeds;
  // "/slow?" reaches the same handler but does not end in "slow", so it gets 0.05 and times out.
  Http::SetDeadline([](const HttpRequest& request) { return request.Url.ends_with("slow") ? 5.0f : 0.05f; });
  const HttpExchange stretched = Run({.Url = "http://game.test/slow", .TimeoutSeconds = 0.05f});
  const HttpExchange shortened = Run({.Url = "http://game.test/slow?", .TimeoutSeconds = 5});
  Http::SetDeadline(nullptr);
  EXPECT_TRUE(stretched.Succeeded()) << stretched.Error;
  EXPECT_EQ(shortened.Failure, HttpFailure::Timeout);
}

// A request has its own connection, which a near server opens within a moment: the request is written before the
// call returns, and does not wait for the next poll, a frame later.
TEST_F(HttpTest, ARequestIsOnItsWayBeforeTheNextPoll) {
  std::promise<void> arrived;
  server.Post("/arrive", [&](const httplib::Request&, httplib::Response& response) {
    arrived.set_value();
    response.set_content("here", "text/plain");
  });
  const auto exchange = Http::Start({.Method = "POST", .Url = "http://game.test/arrive", .Body = "{}"});
  // Nothing polls before this wait, so only Start can have sent the request.
  EXPECT_EQ(arrived.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  for (; Http::IsBusy(); Http::Poll()) Http::WaitForActivity(10);
  EXPECT_EQ(exchange->Body, "here");
}

// What a harness knows will not be answered in time ends as a timeout would, at once; the rest go on.
TEST_F(HttpTest, AnExchangeTimedOutNowEndsAsATimeoutWould) {
  server.Get("/never", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
  const auto held = Http::Get("http://game.test/never", 10);
  const auto other = Http::Get("http://game.test/slow", 10);
  Http::TimeOutNow("/never");
  EXPECT_TRUE(held->IsDone);
  EXPECT_EQ(held->Failure, HttpFailure::Timeout);
  // Run polls until nothing is busy, so it also carries the other exchange along.
  EXPECT_EQ(held->Error, Run({.Url = "http://game.test/slow", .TimeoutSeconds = 0.05f}).Error);
  for (; Http::IsBusy(); Http::Poll()) Http::WaitForActivity(10);
  EXPECT_TRUE(other->Succeeded()) << other->Error;
  EXPECT_EQ(held->Failure, HttpFailure::Timeout) << "curl told of it again";
}

TEST_F(HttpTest, ADroppedExchangeIsCancelled) {
  // The returned handle is discarded, so it is gone before the next statement.
  Http::Get("http://game.test/slow");
  EXPECT_FALSE(Http::IsBusy());
}

}  // namespace
}  // namespace Vantle
