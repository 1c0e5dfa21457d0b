#include <gtest/gtest.h>
#include <pthread.h>

#include <filesystem>
#include <random>
#include <regex>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

namespace fs = std::filesystem;

class LogFile : public testing::Test {
 protected:
  ~LogFile() override { Log::SetFile(""); }

  std::string Kept() const {
    std::string text;
    for (const std::string& name : {rotated, path}) text += Files::Read(name).value_or("");
    return text;
  }

  const std::string path = TestDirectory() + "/state/vantle/vantle.log";
  const std::string rotated = TestDirectory() + "/state/vantle/vantle.1.log";
};

TEST(LogRedaction, MasksWhatMightBeASecretAndKeepsTheRest) {
  struct Case {
    const char* text;
    const char* secret;
    const char* kept;
  };
  const Case cases[] = {
      {R"(body {"backupKey":"QX7PLM2K","password":"owl123"})", "owl123", "body"},
      {R"(body {"backupKey":"QX7PLM2K","password":"owl123"})", "QX7PLM2K", "backupKey"},
      {"Authorization: Bearer eyJhbGciOi.eyJzdWIiOi.c2lnbmF0dXJl", "eyJhbGciOi", "Authorization"},
      {"sessionToken=a1b2c3d4&x=1", "a1b2c3d4", "x=1"},
      {"signature:9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08 sent", "9f86d081", "sent"},
      {"uuId 0b5e6a1c-3f1d-4e6b-9a6f-2f1c0d9e8b7a logged in", "0b5e6a1c-3f1d", "logged in"},
      {"secret_key = hunter2", "hunter2", "secret_key"},
      // A signed address, a session and a short password named only in part.
      {"GET https://cdn.test/a.png?sig=a1b2c3&e=9 failed", "a1b2c3", "e=9 failed"},
      {"sessionId=s3ss10n; path=/", "s3ss10n", "path=/"},
      {"pass: hunter2", "hunter2", "pass"},
      {"cannot write /home/a/saves/1b043e2bd2c5ef5db19d3ee8cd8c7645.partial", "1b043e2bd2c5", "/home/a/saves/"},
  };
  for (const Case& c : cases) {
    const std::string masked = Log::Redacted(c.text);
    EXPECT_FALSE(Contains(masked, c.secret)) << masked;
    EXPECT_TRUE(Contains(masked, c.kept)) << masked;
  }
  EXPECT_EQ(Log::Redacted("cannot write /home/a/data/saves: No space left on device"),
            "cannot write /home/a/data/saves: No space left on device");
  // Long names of pages and fields are what a warning is about, and stay.
  EXPECT_EQ(Log::Redacted("Failed HomeFooter.Open: CharacteristicListScene"),
            "Failed HomeFooter.Open: CharacteristicListScene");
  EXPECT_EQ(Log::Redacted("isClientConectionSuccess:true"), "isClientConectionSuccess:true");
  EXPECT_EQ(Log::Redacted("QmFzZTY0VG9rZW5IZXJl QmFzZVRva2VuSGVyZUFi"), "*** ***");
}

// The masking as patterns once said it, for short texts only: the matcher recurses once a character.
std::string RedactedByPatterns(const std::string& text) {
  static const std::regex named(
      R"(((?:key|token|pass|secret|sig|auth|nonce|uuid|session|cookie|credential)[A-Za-z_]*["']?\s*[:=]\s*["']?))"
      R"((?:bearer\s+)?[^\s"',;&}]+)",
      std::regex::icase);
  static const std::regex longRun(R"([A-Za-z0-9+_=-]{20,})");
  static const std::regex camelCaseName(R"([A-Za-z][a-z]+(?:[A-Z][a-z]+)+)");
  const std::string namesMasked = std::regex_replace(text, named, "$1***");
  std::string masked;
  auto copied = namesMasked.cbegin();
  for (std::sregex_iterator run(namesMasked.begin(), namesMasked.end(), longRun), end; run != end; ++run) {
    masked.append(copied, (*run)[0].first);
    masked.append(std::regex_match(run->str(), camelCaseName) ? run->str() : "***");
    copied = (*run)[0].second;
  }
  return masked.append(copied, namesMasked.cend());
}

// Texts made of the pieces that the masking looks at, in every order.
TEST(LogRedaction, MasksAsThePatternsDid) {
  const std::vector<std::string> pieces = {"key",
                                           "Token",
                                           "PASS",
                                           "sig",
                                           "session",
                                           "monkey",
                                           "Id",
                                           "_x",
                                           "bearer",
                                           "Bearer",
                                           " ",
                                           "\t",
                                           "\n",
                                           ":",
                                           "=",
                                           "\"",
                                           "'",
                                           ",",
                                           ";",
                                           "&",
                                           "}",
                                           "/",
                                           "a1b2",
                                           "Q",
                                           "-",
                                           "+",
                                           "9",
                                           "é",
                                           "kEyS",
                                           std::string(19, 'z'),
                                           std::string(20, '7'),
                                           "uuid",
                                           "au",
                                           "th",
                                           "ke",
                                           "y",
                                           "",
                                           std::string(1, '\0')};
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    const int count = static_cast<int>(random() % 12);
    for (int j = 0; j < count; ++j) text += pieces[random() % pieces.size()];
    ASSERT_EQ(Log::Redacted(text), RedactedByPatterns(text)) << '"' << text << '"';
  }
}

// A megabyte from a server, in the shapes that cost a backtracking matcher its stack or a naive scan its time, on a
// thread with a stack far smaller than the main one.
TEST(LogRedaction, TakesAMegabyteOnASmallStack) {
  const size_t megabyte = size_t{1} << 20;
  struct Case {
    std::string text, masked;
  };
  const std::string run(megabyte, 'w');
  std::string names;
  while (names.size() < megabyte) names += "sessionkey";
  std::string empties;
  while (empties.size() < megabyte) empties += "key: '', ";
  std::vector<Case> cases = {
      {"banner https://cdn.test/" + run + ".png", "banner https://cdn.test/***.png"},
      {"token=" + run + " left", "token=*** left"},
      {names + " end", "*** end"},
      {empties, empties},
      {std::string(megabyte, ' ') + "key=x", std::string(megabyte, ' ') + "key=***"},
  };
  struct Work {
    std::vector<Case>* cases;
    std::vector<std::string> masked;
  } work{&cases, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  const auto body = [](void* argument) -> void* {
    auto* work = static_cast<Work*>(argument);
    for (const Case& c : *work->cases) work->masked.push_back(Log::Redacted(c.text));
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, body, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  ASSERT_EQ(work.masked.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(work.masked[i] == cases[i].masked) << "case " << i << ": " << work.masked[i].substr(0, 80);
  }
}

TEST_F(LogFile, KeepsWarningsAndErrorsInTwoFilesOfAMegabyteAtMost) {
  Log::SetFile(path);
  AllowLoggedError("filler");
  AllowLoggedError("the last word");
  Log::Info("only on the console");
  const std::string filler(1000, '.');
  for (int i = 0; i < 1500; ++i) (i % 2 ? Log::Warning("filler {0}{1}", i, filler) : Log::Error("filler {0}", filler));
  Log::Error("the last word, password=owl123");

  const std::string kept = Kept();
  EXPECT_TRUE(Contains(kept, "the last word, password=***"));
  EXPECT_FALSE(Contains(kept, "owl123"));
  EXPECT_FALSE(Contains(kept, "only on the console"));
  EXPECT_TRUE(Contains(kept, "[warning]") && Contains(kept, "[error]"));
  EXPECT_FALSE(fs::exists(TestDirectory() + "/state/vantle/vantle.2.log"));
  for (const std::string& name : {path, rotated}) {
    ASSERT_TRUE(fs::exists(name)) << name;
    EXPECT_LE(fs::file_size(name), size_t{1} << 20) << name;
  }
  // Only the player reads it.
  EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(rotated).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(LogFile, AFileThatCannotBeWrittenIsGivenUpWithoutThrowing) {
  Files::Write(TestDirectory() + "/plain", "a file, not a folder");
  EXPECT_NO_THROW(Log::SetFile(TestDirectory() + "/plain/vantle.log"));
  AllowLoggedError("still logged");
  EXPECT_NO_THROW(Log::Error("still logged"));
}

}  // namespace
}  // namespace Vantle
