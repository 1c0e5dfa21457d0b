/*
 * Runs the debug server switch against a scripted server. A switch looks up a setting name in the
 * domain file, points the client at the host listed there, then asks for the game configuration
 * and keeps its secret key. The fixture scripts both answers before each test, and its helper runs
 * one whole switch and returns how often the completion was called.
 */
#include <gtest/gtest.h>

#include "core/application/build_settings.h"
#include "data/wire/endpoints/login_dto.h"
#include "devtools/set_debug_server_service.h"
#include "net/support/network_fixture.h"
#include "net/transport/net_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

class DebugServerSwitch : public NetworkTest {
 protected:
  DebugServerSwitch() {
    server.Answer(ScriptedServer::DomainFile,
                  {.Body = "1.3.0:other.invalid,\nlocal2:" + BuildSettings::DevelopmentHost() + ",\n"});
    GameConfigResponseDto config;
    config.serverSecretKey = "debug-server-key";
    server.Answer(GameConfigRequestDto::Path, ScriptedReply::Of(config));
    NetUtil::SetSessionKey("session-before");
  }

  // The exchanges must finish before the return, since the callback holds a reference to the local
  // counter.
  int Switch(const std::string& settingName) {
    int completions = 0;
    std::make_shared<SetDebugServerService>()->Set(settingName, 0, [&completions] { ++completions; });
    FinishExchanges();
    return completions;
  }
};

TEST_F(DebugServerSwitch, PointsTheClientAtTheNamedHostAndTakesItsKey) {
  EXPECT_EQ(Switch("local2"), 1);
  EXPECT_EQ(NetUtil::GetDomain(), BuildSettings::DevelopmentHost());
  EXPECT_EQ(NetUtil::ServerSecretKey(), "debug-server-key");
  // The switch replaces the host and the secret key but leaves the session key from the
  // constructor.
  EXPECT_EQ(NetUtil::GetSessionKey(), "session-before");
  // The configuration asked for the OS type given.
  const auto received = server.Received();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.back().Path, GameConfigRequestDto::Path);
  EXPECT_NE(received.back().Body.find("\"osType\":0"), std::string::npos) << received.back().Body;
}

TEST_F(DebugServerSwitch, ANameTheDomainFileLacksStillEndsTheSwitchOnce) {
  // With no host, the configuration request fails at the transport.
  AllowLoggedError("not a valid web address");
  EXPECT_EQ(Switch("stable"), 1);
  EXPECT_EQ(NetUtil::GetDomain(), "");
  EXPECT_EQ(NetUtil::ServerSecretKey(), "");
}

}  // namespace
}  // namespace Vantle
