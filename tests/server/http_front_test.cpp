#include "server/api/http_front.h"

#include <httplib.h>
#include <sys/wait.h>

#include <csignal>

#include "server/test_client.h"

namespace Vantle::Server {
namespace {

TEST(HttpFront, ServesOnlyWhatItIsMeantTo) {
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  const pid_t server = fork();
  if (server == 0) {
    Serve(TestSettings(AccountKind::New), 0, [&](int port) { EXPECT_GT(write(channel[1], &port, sizeof port), 0); });
    _exit(1);
  }
  close(channel[1]);
  int port = 0;
  ASSERT_GT(read(channel[0], &port, sizeof port), 0);

  httplib::Client client("127.0.0.1", port);
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/pages/terms.html")->status, 200);
  for (const char* path : {"/server.json", "/pages/..", "/pages/../server.json", "/pages/%2e%2e%2fserver.json"}) {
    EXPECT_EQ(client.Get(path)->status, 404) << path;
  }
  EXPECT_EQ(client.Post("/control", "expire", "text/plain")->status, 404);
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);
}

}  // namespace
}  // namespace Vantle::Server
