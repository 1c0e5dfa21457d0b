/*
 * Checks the Authorization header that signs a request, from the keys to what the server receives.
 * The fixture fixes the keys and the clock, then completes the config and login exchanges, so a
 * test's own request is the third one recorded. The tests compare headers with fixed strings,
 * repeat a request after its inputs have changed and search the log for credentials. The last test
 * stands apart and covers the parsing of the domain file.
 */
#include <cstdlib>

#include "base/clock.h"
#include "base/text.h"
#include "data/wire/endpoints/login_dto.h"
#include "net/requests/login_requests.h"
#include "net/requests/player_requests.h"
#include "net/support/network_fixture.h"
#include "net/transport/domain_text_data.h"
#include "net/transport/net_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

class Signing : public NetworkTest {
 protected:
  Signing() {
    setenv("VANTLE_APP_ID", "TestApp000000001", 1);
    setenv("VANTLE_AUTH_SECRET_KEY", "FixedKey00000001", 1);
    // The frozen time appears in the header twice: as the timestamp and, padded to sixteen digits,
    // as the nonce 0001700000000123.
    Clock::Freeze(1700000000123);
    server.Answer(GameConfigRequestDto::Path, {.Body = R"({"serverSecretKey":"server-half"})"});
    LoginResponseDto login;
    login.sessionKey = "session-key";
    server.Answer(LoginRequestDto::Path, ScriptedReply::Of(login));
    Make<GameConfigRequest>()->Send();
    FinishExchanges();
    Make<LoginRequest>()->Send("device-key");
    FinishExchanges();
  }

  ~Signing() override {
    unsetenv("VANTLE_APP_ID");
    unsetenv("VANTLE_AUTH_SECRET_KEY");
  }
};

// The expected signatures were worked out with `openssl dgst -sha1 -hmac`.
TEST_F(Signing, MatchesIndependentlyComputedSignaturesBeforeAndAfterLogin) {
  Make<SaveProfileRequest>()->Send("あおい", "hi !*'() ~&=", 2);
  FinishExchanges();

  const std::string start =
      "auth_app_id=TestApp000000001,auth_nonce=0001700000000123,auth_timestamp=1700000000123,"
      "auth_signature_method=HMAC-SHA1,auth_version=1.0,auth_token=";
  const auto sent = server.Received();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Authorization, start + ",auth_signature=s2h6g9AE6m8KGznvZlhi3cYJZb0=");
  // The login's own token is still empty, since the session key comes only with its reply.
  EXPECT_EQ(sent[1].Authorization, start + ",auth_signature=lJR59bmwxZ1zMVjlPFKBqz4FYcg=");
  EXPECT_EQ(sent[2].Authorization, start + "session-key,auth_signature=dPxT+w1smWNpbz2xuEeplcGaPeg=");

  const auto parsed = ApiSignature::ParseAuthorization(sent[2].Authorization);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(ApiSignature::FormatAuthorization(parsed->Header, parsed->Signature), sent[2].Authorization);
  EXPECT_FALSE(ApiSignature::ParseAuthorization(start + "session-key"));
}

TEST_F(Signing, ARetryIsTheSameRequestWhateverHasChangedSince) {
  // Only the first attempt times out; the retry, at index 3, meets the default success.
  server.AnswerOnce(SaveProfileRequestDto::Path, ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT));
  Make<SaveProfileRequest>()->SenduserCharacterId(5);
  FinishExchanges();
  // A request signed anew would carry timestamp 1700000005123 and the other session's token, so
  // equal headers show that the first one was kept.
  Clock::Advance(5000);
  NetUtil::SetSessionKey("another-session");
  NetUtil::SetServerSecretKey("another-half");
  ui->PressRight();
  FinishExchanges();

  const auto sent = server.Received();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[3].Authorization, sent[2].Authorization);
  EXPECT_EQ(sent[3].Body, R"({"buildVersion":"1.3.0","name":null,"comment":null,"userCharacterId":5,"sex":0})");
}

TEST_F(Signing, NoCredentialReachesTheLogEvenWhenTheServerEchoesIt) {
  for (const int status : {500, 200}) {
    server.Answer(GetBackupUserRequestDto::Path, {.Body = "session-key backup-key hunter2", .Status = status});
    Make<GetBackupUserRequest>()->Send(1, "backup-key", "hunter2");
    FinishExchanges();
  }
  const std::string log = Join(LoggedMessages(), "\n");
  // Proves that the failure was logged at all, or the searches below would pass on an empty log.
  EXPECT_TRUE(Contains(log, "status:500"));
  for (const char* secret : {"session-key", "device-key", "backup-key", "hunter2", "server-half", "auth_signature"}) {
    EXPECT_FALSE(Contains(log, secret)) << secret;
  }
}

TEST(DomainFile, TakesTheLastEntryOfANameVerbatim) {
  DomainTextData data;
  // The line break vanishes from the value, a second colon ends it, and a space stays in the key,
  // so " c" is not "c".
  data.Parse("a:first,junk,a:sec\r\nond,b:host:8080, c:d,");
  EXPECT_EQ(data.Get("a"), "second");
  EXPECT_EQ(data.Get("b"), "host");
  EXPECT_EQ(data.Get("c"), std::nullopt);
  EXPECT_EQ(data.Get("junk"), std::nullopt);
}

}  // namespace
}  // namespace Vantle
