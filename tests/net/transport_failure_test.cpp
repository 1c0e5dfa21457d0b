/*
 * Makes exchanges fail in many ways and checks what the player is told, which way on is offered
 * and what reaches the log. A typical test scripts a reply, stops the server or points the client
 * at another host, sends a request, steps the stage until the work ends and reads the recorded
 * popup, input lock and indicator count. Replies and expected log errors have to be set before the
 * request is sent, and the popup read before it is closed.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <cerrno>
#include <functional>
#include <new>
#include <thread>

#include "base/codec/message_pack.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "data/master/item_repositories.h"
#include "data/wire/master_codec.h"
#include "engine/http/http.h"
#include "net/requests/get_master_request.h"
#include "net/requests/item_requests.h"
#include "net/requests/login_requests.h"
#include "net/requests/player_requests.h"
#include "net/support/network_fixture.h"
#include "net/transport/api_manager.h"
#include "net/transport/net_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using namespace std::string_literals;

class Transport : public NetworkTest {
 protected:
  static constexpr const char* Path = GetMoneyInformationRequestDto::Path;

  // Sends one request and checks that it failed with the given popup and left nothing behind:
  // input unlocked, indicators balanced, no success counted. It closes the popup last, because
  // closing resets the code and the message checked here. The success count covers the whole test,
  // so call this only while nothing has succeeded.
  void ExpectFailure(int resultCode, Popup popup, const char* words = nullptr) {
    Make<GetMoneyInformationRequest>()->Send();
    FinishExchanges();
    EXPECT_EQ(ui->Code, resultCode);
    if (words) {
      EXPECT_TRUE(Contains(ui->Message, words)) << ui->Message;
    }
    EXPECT_EQ(ui->Shown, popup);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(ui->IsInputLocked);
    EXPECT_EQ(ui->Indicators, 0);
    ui->Close();
  }
};

// Every kind of failure, made to happen, with the words that it is told in and the way on that the player is offered.
// After the request has left, the server may have done it, so it is asked again under the same Authorization; only
// the server's own refusal, and a request that never left, lead to the title alone, as does a take-in that the device
// or the memory stopped part-way, after which the title's login reads the server's truth. The signal is blamed only
// where the exchange itself failed.
TEST_F(Transport, EveryCauseIsToldInItsOwnWords) {
  constexpr const char* Signal = "電波の良い所";
  constexpr const char* Unreadable = "受け取ったデータを読み込めませんでした";
  // Codes 1, 21 and 22 also stand for failures that the client finds itself. The words tell them
  // apart: a cut exchange gives CONNECTION_ERROR with Signal, while a reply that carries 21 gives
  // the same code with Refused.
  constexpr const char* Refused = "受け付けられませんでした";
  const std::string large(4096, ' ');
  const ScriptedReply whole = ScriptedReply::Of(GetMoneyInformationResponseDto{});
  // One failure and what must come of it. The reply is served once; a retry gets the whole one. A
  // case with failTakeIn gets a whole reply and fails in the client, so its code stays SUCCESS
  // although a popup opens.
  const struct Case {
    const char* cause;
    ScriptedReply reply;
    std::function<void()> failTakeIn;  // Throws in the take-in, after which the server's truth is read at the title.
    int resultCode;
    const char* words;
    Popup way;
    bool refused = false;  // Nothing listens at the server's address.
  } cases[] = {
      {"no connection", {}, {}, ResultCode::CONNECTION_ERROR, Signal, Popup::Title, true},
      {"cut",
       {.Body = R"({"resultCode":0})", .Then = ScriptedReply::Fault::BrokenOff},
       {},
       ResultCode::CONNECTION_ERROR,
       Signal,
       Popup::TitleOrRetry},
      {"timed out",
       {.Then = ScriptedReply::Fault::Silence},
       {},
       ResultCode::REQUEST_CLIENT_TIME_OUT,
       Signal,
       Popup::TitleOrRetry},
      {"too large",
       {.Body = R"({"resultCode":0,"x":")" + large + R"("})"},
       {},
       ResultCode::FAILED,
       "大きすぎる",
       Popup::TitleOrRetry},
      {"empty", {.Body = ""}, {}, ResultCode::JSON_PARSE_ERROR, Unreadable, Popup::TitleOrRetry},
      {"damaged",
       {.Body = R"({"resultCode":0,"point":)"},
       {},
       ResultCode::JSON_PARSE_ERROR,
       Unreadable,
       Popup::TitleOrRetry},
      {"a page in place of a reply",
       {.Body = "<html>Sign in to this network</html>"},
       {},
       ResultCode::JSON_PARSE_ERROR,
       Unreadable,
       Popup::TitleOrRetry},
      {"a success without what it holds",
       {.Body = R"({"resultCode":0,"point":{}})"},
       {},
       ResultCode::JSON_PARSE_ERROR,
       Unreadable,
       Popup::TitleOrRetry},
      {"out of memory", whole, [] { throw std::bad_alloc(); }, ResultCode::SUCCESS, "メモリが不足", Popup::Title},
      {"the server failed",
       {.Body = R"({"resultCode":0})", .Status = 500},
       {},
       ResultCode::FAILED,
       "サーバーでエラーが発生しました",
       Popup::TitleOrRetry},
      {"the server could not keep it",
       ScriptedReply::WithCode(ResultCode::REQUEST_SERVER_TIME_OUT),
       {},
       ResultCode::REQUEST_SERVER_TIME_OUT,
       "サーバーで処理を完了できませんでした",
       Popup::TitleOrRetry},
      {"the server's code 1", {.Body = R"({"resultCode":1})"}, {}, ResultCode::FAILED, Refused, Popup::Title},
      {"the server's code 21",
       {.Body = R"({"resultCode":21})"},
       {},
       ResultCode::CONNECTION_ERROR,
       Refused,
       Popup::Title},
      {"the server's code 22",
       {.Body = R"({"resultCode":22})"},
       {},
       ResultCode::JSON_PARSE_ERROR,
       Refused,
       Popup::Title},
      {"the server's code 13",
       {.Body = R"({"resultCode":13})"},
       {},
       ResultCode::SESSION_INVALID,
       "ユーザーデータ",
       Popup::Title},
      {"a status that is no success",
       {.Body = R"({"resultCode":0})", .Status = 202},
       {},
       ResultCode::FAILED,
       Refused,
       Popup::Title},
      {"the device full", whole, [] { throw FileError("cannot write x", ENOSPC); }, ResultCode::SUCCESS, "空き容量",
       Popup::Title},
      {"the device unreadable", whole, [] { throw FileError("cannot read x", EIO, true); }, ResultCode::SUCCESS,
       "端末のデータを読み込めません", Popup::Title},
      {"the device unwritable", whole, [] { throw FileError("cannot write x", EROFS); }, ResultCode::SUCCESS,
       "書き込めません", Popup::Title},
  };
  // Keeps the silent case short: the server holds that request until it is stopped, so only this
  // timeout ends the wait.
  ApiManager::GetInstance()->PostTimeoutSeconds = 0.2f;
  Http::SetLongestBody(1024);
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.cause);
    if (failure.failTakeIn) ExpectLoggedError("Exception: ");
    // In the refused case the request never arrives and this reply stays queued, until the next
    // case's AnswerOnce for the same path overwrites it.
    server.AnswerOnce(Path, failure.reply);
    server.Answer(Path, whole);
    const std::string domain = NetUtil::GetDomain();
    if (failure.refused) {
      Http::ConnectToLoopback("nothing.test", 1);
      NetUtil::SetDomain("nothing.test");
    }
    int takeIns = 0;
    int shows = 0;
    const auto request = std::make_shared<GetMoneyInformationRequest>();
    request->OnSuccess(
        [&] {
          ++takeIns;
          if (failure.failTakeIn) failure.failTakeIn();
        },
        [&] { ++shows; });
    const size_t sent = server.Received().size();
    request->Send();
    FinishExchanges();
    NetUtil::SetDomain(domain);
    EXPECT_EQ(ui->Code, failure.resultCode);
    EXPECT_TRUE(Contains(ui->Message, failure.words)) << ui->Message;
    EXPECT_EQ(ui->Shown, failure.way);
    EXPECT_FALSE(ui->IsInputLocked);
    EXPECT_EQ(ui->Indicators, 0);
    if (failure.way == Popup::TitleOrRetry) {
      ui->PressRight();
      FinishExchanges();
      EXPECT_EQ(ui->Shown, Popup::None) << ui->Message;
      // One take-in over both attempts: the first failed before its reply was taken in.
      EXPECT_EQ(takeIns, 1);
      EXPECT_EQ(shows, 1);
      // The retry is the same request: the server knows it for a repeat.
      const std::vector<ReceivedRequest> received = server.Received();
      ASSERT_GE(received.size(), sent + 2);
      EXPECT_EQ(received.back().Authorization, received[received.size() - 2].Authorization);
    } else {
      // A throwing take-in has run once, the other failures never reach it, and in neither case is
      // anything shown.
      EXPECT_EQ(takeIns, failure.failTakeIn ? 1 : 0);
      EXPECT_EQ(shows, 0);
    }
    ui->Close();
  }
  // The cap of 1024 bytes must not stay in force for later tests, so it is raised to 256 MiB,
  // 268435456 bytes.
  Http::SetLongestBody(size_t{256} << 20);
}

// The domain lookup that finds nothing listening is the client's own failure, never the server's refusal.
TEST_F(Transport, ADomainLookupThatFindsNoServerBlamesTheConnection) {
  server.Stop();
  Make<GetDomainRequest>()->Send();
  FinishExchanges();
  EXPECT_EQ(ui->Shown, Popup::Title);
  EXPECT_TRUE(Contains(ui->Message, "電波の良い所")) << ui->Message;
}

TEST_F(Transport, ARefusedConnectionLeadsToTheTitle) {
  server.Stop();
  ExpectFailure(ResultCode::CONNECTION_ERROR, Popup::Title);
}

TEST_F(Transport, WithoutAHostTheRequestFailsInsideTheCall) {
  NetUtil::SetDomain("");
  ExpectLoggedError("message:");
  Make<GetMoneyInformationRequest>()->Send();
  // No frame is stepped before these checks, so the popup, the unlocking and the indicator's stop
  // must all have happened inside Send.
  EXPECT_EQ(ui->Code, ResultCode::FAILED);
  EXPECT_FALSE(ui->IsInputLocked);
  EXPECT_EQ(ui->Indicators, 0);
}

TEST_F(Transport, NothingIsSentToAServerWithAnUntrustedCertificate) {
  const std::string host = "impostor.test";
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  // Naming itself as issuer makes the certificate self-signed. Its name matches the host and it is
  // valid from an hour ago to an hour ahead, so neither name nor date is the reason for the
  // refusal.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  ASSERT_TRUE(impostor.is_valid());
  impostor.Post(".*", [](const auto&, auto& response) { response.set_content("{}", "application/json"); });
  Http::ConnectToLoopback(host, impostor.bind_to_any_port("127.0.0.1"));
  // The thread joins when it goes out of scope, so the server has to be stopped at the end of the
  // test. Declared after the server, the thread is also gone before the server is destroyed.
  std::jthread listener([&] { impostor.listen_after_bind(); });

  NetUtil::SetDomain(host);
  ExpectFailure(ResultCode::CONNECTION_ERROR, Popup::Title);
  // A refused connection gives the same code and popup; the word in the log shows that the
  // certificate was the cause.
  EXPECT_TRUE(Contains(Join(LoggedMessages(), "\n"), "certificate"));
  impostor.stop();
}

TEST_F(Transport, OnlyAPostLocksInputAndOnlyAPostCanHideTheIndicator) {
  ApiManager::GetInstance()->setDisplayLoadingAnimation(false);
  server.Answer(Path, ScriptedReply::Of(GetMoneyInformationResponseDto{}));
  Make<GetDomainRequest>()->Send();
  // Checked while the exchange is still under way. The domain request shows its indicator although
  // the display is off; the POST after it locks input and leaves the count at 1.
  EXPECT_FALSE(ui->IsInputLocked);
  EXPECT_EQ(ui->Indicators, 1);
  Make<GetMoneyInformationRequest>()->Send();
  EXPECT_TRUE(ui->IsInputLocked);
  EXPECT_EQ(ui->Indicators, 1);
  FinishExchanges();
  EXPECT_EQ(successes, 2);
  EXPECT_FALSE(ui->IsInputLocked);
  EXPECT_EQ(ui->Indicators, 0);
}

TEST_F(Transport, AnUndecodableMasterDownloadLogsOneBlockWithTheReasonAndAStackTrace) {
  ExpectLoggedError("exception on thread process");
  AllowLoggedError("dtoList is null.");
  // Valid Base64 around bytes that are no zlib stream, so the first layer decodes and the second
  // one fails.
  server.Answer(GetMasterRequestDto::Path, {.Body = Crypto::ToBase64("plain text")});
  Make<GetMasterRequest>()->Send();
  FinishExchanges();

  const std::string banner = "########### exception on thread process ###########\n";
  std::vector<std::string> blocks;
  for (const std::string& message : LoggedMessages()) {
    if (Contains(message, "exception on thread process")) blocks.push_back(message);
  }
  ASSERT_EQ(blocks.size(), 1U);
  const std::string& block = blocks.front();
  const std::string head = banner + "the zlib stream is damaged or too long\n";
  const std::string foot = "\n" + banner;
  // Must be strictly longer, so that the middle cut out below has a length above zero and the
  // subtraction cannot wrap.
  ASSERT_GT(block.size(), head.size() + foot.size()) << block;
  EXPECT_EQ(block.substr(0, head.size()), head) << block;
  EXPECT_EQ(block.substr(block.size() - foot.size()), foot) << block;
  EXPECT_TRUE(Contains(block.substr(head.size(), block.size() - head.size() - foot.size()), "at ")) << block;
}

TEST_F(Transport, ADamagedMasterDownloadGivesCode22AndLeavesTheTables) {
  ExpectLoggedError("exception on thread process");
  ExpectLoggedError("dtoList is null.");
  // Row 1 stands for the tables in use: a damaged download that cleared or replaced them would
  // lose it.
  MasterItemRepository().Add({.id = 1});
  GetMasterResponseDto reply;
  reply.masterItemDtoList = {{.id = 2}};
  const std::string packed = PackPositional(reply);
  // The layers of a good body from the inside out are positional MessagePack, Base64, zlib and
  // Base64 again. Cutting six bytes off this stream damages the zlib layer beneath an intact outer
  // Base64.
  const std::string stream = Deflate(Crypto::ToBase64(packed));

  // The s suffix matters where a literal holds a zero byte: without it \xDC\x00\x43 would end
  // after one byte instead of three. Those three announce 67 elements, as many as the 67 numbers
  // appended in one case; in two others DD and DB then claim 4294967295 rows or bytes that do not
  // follow. The last body inflates to 16777217 bytes, one more than 16 MiB.
  const std::pair<const char*, std::string> bodies[] = {
      {"empty", ""},
      {"not Base64", R"({"resultCode":0})"},
      {"not zlib", Crypto::ToBase64("plain text")},
      {"a cut stream", Crypto::ToBase64(stream.substr(0, stream.size() - 6))},
      {"no Base64 inside", Crypto::ToBase64(Deflate("?!"))},
      {"cut data", WrapMessagePack(packed.substr(0, packed.size() - 5))},
      {"nil", WrapMessagePack("\xC0")},
      {"too few tables", WrapMessagePack("\x91\x90")},
      {"numbers for tables", WrapMessagePack("\xDC\x00\x43"s + std::string(67, '\x01'))},
      {"four billion rows", WrapMessagePack("\xDC\x00\x43\xDD\xFF\xFF\xFF\xFF"s)},
      {"four gigabytes of text", WrapMessagePack("\xDC\x00\x43\xDB\xFF\xFF\xFF\xFF"s)},
      {"past the client's cap", Crypto::ToBase64(Deflate(std::string((size_t{16} << 20) + 1, 'A')))},
  };
  for (const auto& [what, body] : bodies) {
    server.Answer(GetMasterRequestDto::Path, {.Body = body});
    Make<GetMasterRequest>()->Send();
    FinishExchanges();
    EXPECT_EQ(ui->Code, ResultCode::JSON_PARSE_ERROR) << what;
    EXPECT_FALSE(Contains(ui->Message, "電波")) << what << ": " << ui->Message;
    EXPECT_TRUE(MasterItemRepository().Find(1)) << what;
    ui->Close();
  }

  // A whole reply still gets through after the failures, and the count of 1 shows that none of
  // them passed for a success.
  server.Answer(GetMasterRequestDto::Path, {.Body = EncodeMasterReply(reply)});
  Make<GetMasterRequest>()->Send();
  FinishExchanges();
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(MasterItemRepository().Find(2));
}

// What a take-over sends, and what a server's error page may echo of it, stays out of the log file.
TEST_F(Transport, NoKeyPasswordOrSignatureReachesTheLogFile) {
  const std::string file = TestDirectory() + "/state/vantle.log";
  Log::SetFile(file);
  const std::string key = "QX7PLM2KAB", password = "owl123pass";
  server.AnswerOnce(GetBackupUserRequestDto::Path,
                    {.Body = R"({"backupKey":")" + key + R"(","password":")" + password + "\"}", .Status = 500});
  Make<GetBackupUserRequest>()->Send(1, key, password);
  FinishExchanges();
  ui->Close();
  ASSERT_EQ(server.Received().size(), 1U);
  const std::string authorization = server.Received().front().Authorization;
  // Logs the body and the header just as they were sent, so what keeps the secrets out of the file
  // must work on the message itself.
  Log::Warning("echoed: {0} Authorization: {1}", server.Received().front().Body, authorization);
  Log::SetFile("");

  // A missing file reads as empty and then fails the status check, so the searches cannot pass for
  // want of a log.
  const std::string kept = Files::Read(file).value_or("");
  EXPECT_TRUE(Contains(kept, "status:500")) << kept;
  // An HMAC-SHA1 signature is 20 bytes, 28 characters in Base64. Its last 24 are looked for, so a
  // mask that hid only the first few would be noticed.
  for (const std::string& secret : {key, password, authorization.substr(authorization.size() - 24)}) {
    EXPECT_FALSE(Contains(kept, secret)) << secret << " in " << kept;
  }
}

}  // namespace
}  // namespace Vantle
