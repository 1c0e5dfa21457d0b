#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <csignal>
#include <memory>
#include <random>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "support/file_size_cap.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

TEST(Crypto, SealedBytesOpenOnlyUnchangedAndWithTheirKey) {
  const std::string key = Crypto::RandomBytes(Crypto::KeySize);
  std::string sealed = Crypto::Seal(key, "password");
  EXPECT_EQ(Crypto::Unseal(key, sealed), "password");
  EXPECT_FALSE(Crypto::Unseal(Crypto::RandomBytes(Crypto::KeySize), sealed));
  sealed.back() ^= 1;
  EXPECT_FALSE(Crypto::Unseal(key, sealed));
}

TEST(Crypto, Base64RefusesOtherText) {
  for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
  for (const char* text : {"YWJ", "YW*j", "YQ==YQ==", "YWJj-"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

// Every length comes back; text with white space or stray bits in its last group reads as it always did.
TEST(Crypto, Base64ReadsEveryLengthAndTheTextItAlwaysRead) {
  std::string bytes;
  for (int length = 0; length < 300; ++length) {
    EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes) << length;
    bytes.push_back(static_cast<char>(length * 97 + 13));
  }
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"YWJj\nZGVm", "abcdef"}, {"YW Jj", "abc"}, {"YR==", "a"}, {"YWK=", "ab"}, {"YWJj\n", "abc"}, {"\tYWJj", "abc"}};
  for (const auto& [text, read] : cases) EXPECT_EQ(Crypto::FromBase64(text), read) << text;
}

// The reader as it was before plain text got a reader of its own: OpenSSL's, refusing '-', which it would take for the
// end of the text.
std::optional<std::string> OpenSslFromBase64(std::string_view text) {
  if (text.find('-') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  EVP_DecodeInit(context.get());
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  const auto out = reinterpret_cast<unsigned char*>(bytes.data());
  int body = 0, tail = 0;
  if (EVP_DecodeUpdate(context.get(), out, &body, reinterpret_cast<const unsigned char*>(text.data()),
                       static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(context.get(), out + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

// Texts of every shape that the alphabet, padding, white space and strangers make, in the middle and at the end, read
// as that reader read them, or are refused as it refused them.
TEST(Crypto, Base64ReadsEveryTextAsOpenSslsReaderDid) {
  const std::string characters{"AQgw+/==  \n\r\t-*\0\xff", 17};
  std::mt19937 draws(7);
  int read = 0;
  for (int round = 0; round < 200'000; ++round) {
    std::string text(draws() % 14, ' ');
    for (char& character : text) character = characters[draws() % characters.size()];
    // Mostly plain text with something at its end or in its middle.
    if (round % 2 == 0) text = Crypto::ToBase64(std::string(draws() % 7, static_cast<char>(draws()))) + text;
    const std::optional<std::string> expected = OpenSslFromBase64(text);
    read += expected.has_value();
    ASSERT_EQ(Crypto::FromBase64(text), expected) << testing::PrintToString(text);
  }
  EXPECT_GT(read, 10'000);
}

// Long text is read many groups at a time: every byte value comes back from every place in it, and a stranger anywhere,
// in the middle of a stretch of groups or at its edges, is refused, or read as OpenSSL reads it.
TEST(Crypto, Base64ReadsLongTextAsOpenSslsReaderDid) {
  std::string bytes;
  for (int round = 0; round < 3; ++round) {
    for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value * (2 * round + 1) + round));
  }
  const std::string text = Crypto::ToBase64(bytes);
  for (size_t length = 0; length <= bytes.size(); length += 7) {
    ASSERT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes.substr(0, length))), bytes.substr(0, length)) << length;
  }
  for (size_t place = 0; place < text.size(); ++place) {
    for (const char stranger : {'*', '=', '-', '\n', '\0', '\xff', '@', '[', '`', '{', ':', ',', '.'}) {
      std::string changed = text;
      changed[place] = stranger;
      ASSERT_EQ(Crypto::FromBase64(changed), OpenSslFromBase64(changed)) << place << " " << int(stranger);
    }
  }
}

// Long text read in pieces side by side reads as it does whole: where the pieces meet, a stranger, padding or white
// space leaves the whole text to the reader of text of every shape, which refuses it or reads it as before.
TEST(Crypto, Base64ReadInPiecesReadsAsWholeText) {
  // Two pieces of a megabyte of text each.
  constexpr size_t Workers = 2;
  std::string bytes(3 << 19, '\0');
  for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<char>(index * 131 + index / 977);
  const std::string text = Crypto::ToBase64(bytes);
  std::vector<std::string> texts{text, text.substr(0, text.size() - 4), text.substr(0, text.size() - 1),
                                 "",   Crypto::ToBase64(bytes + "a"),   Crypto::ToBase64(bytes + "ab")};
  const size_t meeting = text.size() / 2;
  for (const size_t place : {meeting - 1, meeting, meeting + 1}) {
    for (const char stranger : {'=', '\n', '*', ' '}) {
      std::string changed = text;
      changed[place] = stranger;
      texts.push_back(changed);
    }
    // Whole groups of padding, and a text that ends in the middle of the pieces.
    texts.push_back(text.substr(0, place / 4 * 4 - 4) + "YQ==" + text.substr(place / 4 * 4));
    texts.push_back(text.substr(0, place / 4 * 4 - 4) + "YQ==");
  }
  for (const std::string& each : texts) {
    const std::optional<std::string> whole = Crypto::FromBase64(each);
    const std::optional<ByteBuffer> pieces = Crypto::FromBase64(each, Workers);
    ASSERT_EQ(pieces.has_value(), whole.has_value()) << each.size();
    if (whole) {
      ASSERT_TRUE(pieces->View() == *whole) << each.size();
    }
  }
}

TEST(Compression, RefusesCutAndOversizedStreams) {
  const std::string bytes(200'000, 'x');
  const std::string stream = Deflate(bytes);
  EXPECT_EQ(Inflate(stream), bytes);
  EXPECT_FALSE(Inflate(stream.substr(0, stream.size() - 1)));
  EXPECT_FALSE(Inflate(stream, 100'000));
}

// The whole-stream inflater takes and refuses what the streaming one does: damaged, cut and oversized streams, and one
// that packs its bytes a thousandfold, beyond the room that it tries first, and a long one, whose room is mapped first.
TEST(Compression, InflatesAWholeStreamAsTheStreamingInflaterDoes) {
  std::string noise;
  for (uint32_t state = 7; noise.size() < 800'000;) {
    state = state * 1'103'515'245 + 12'345;
    noise.push_back(static_cast<char>(state >> 24));
  }
  const std::string runs = Deflate(std::string(300'000, 'x'));
  const std::string mixed = Deflate(noise.substr(0, 100'000) + std::string(50'000, 'y'));
  const std::string noisy = Deflate(noise);
  std::string badChecksum = mixed, badBlock = mixed, badHeader = mixed;
  badChecksum.back() ^= 1;
  badBlock[badBlock.size() / 2] ^= 0x55;
  badHeader[1] ^= 0x20;  // Says that a preset dictionary follows.
  const std::pair<std::string, size_t> cases[] = {
      {runs, 1 << 20},
      {runs, 300'000},
      {runs, 299'999},
      {mixed, 1 << 20},
      {noisy, 1 << 20},
      {noisy, 800'000},
      {noisy, 799'999},
      {mixed, 150'000},
      {mixed, 149'999},
      {mixed + "after", 1 << 20},
      {mixed.substr(0, 1000), 1 << 20},
      {badChecksum, 1 << 20},
      {badBlock, 1 << 20},
      {badHeader, 1 << 20},
      {"", 1 << 20},
      {Deflate(""), 1 << 20},
      {"not a stream", 1 << 20},
  };
  for (const auto& [stream, most] : cases) {
    const std::optional<std::string> streamed = Inflate(stream, most);
    // Alone, and with its room mapped on several threads first.
    for (const size_t workers : {1, 4}) {
      const std::optional<ByteBuffer> whole = InflateWhole(stream, most, workers);
      ASSERT_EQ(whole.has_value(), streamed.has_value()) << stream.size() << " " << most;
      if (whole) {
        EXPECT_TRUE(whole->View() == *streamed) << stream.size() << " " << most;
      }
    }
  }
}

// The bound holds for the memory too: what is read into never takes more than the bound and the byte that shows the
// stream goes past it, whether the stream fits, fills the bound exactly or would go far beyond it.
TEST(Compression, InflatesIntoNoMoreRoomThanTheBound) {
  for (const size_t size : {size_t{150'000}, size_t{262'144}, size_t{3'000'000}}) {
    const std::string stream = Deflate(std::string(size, 'x'));
    for (const size_t most : {size - 1, size, size + 1, size * 3 / 2}) {
      const std::optional<std::string> bytes = Inflate(stream, most);
      ASSERT_EQ(bytes.has_value(), size <= most) << size << " " << most;
      if (bytes) {
        EXPECT_LE(bytes->capacity(), most + 1) << size << " " << most;
      }
    }
  }
}

// A head deflated once and tails deflated on their own make one stream of both, whatever the lengths; and the head
// ends where a group of three bytes ends, empty blocks added where the flush alone does not.
TEST(Compression, AHeadAndATailDeflatedApartInflateAsOne) {
  std::string noise;
  for (uint32_t state = 1; noise.size() < 300'000;) {
    state = state * 1'103'515'245 + 12'345;
    noise.push_back(static_cast<char>(state >> 24));
  }
  const std::string text = std::string(5'000, 'a') + "some words, some words, and some more words";
  bool padded = false;
  for (const std::string& head : {std::string(), text.substr(0, 1), text.substr(0, 2), text, noise}) {
    // Tails of a few bytes, and one whose blocks fill more than the deflater's buffer.
    for (const int cut : {0, 1, 2, 3, 40}) {
      const std::string tail =
          text.substr(text.size() - static_cast<size_t>(cut)) + (cut == 40 ? noise.substr(0, 100'000) : "");
      const DeflatedHead flushed = DeflateHead(head);
      const DeflatedHead grouped = DeflateHead(head, 3);
      padded = padded || flushed.stream.size() % 3 != 0;
      EXPECT_EQ(grouped.stream.size() % 3, 0u);
      EXPECT_EQ(Inflate(flushed.stream + DeflateTail(flushed.checksum, tail)), head + tail);
      EXPECT_EQ(Inflate(grouped.stream + DeflateTail(grouped.checksum, tail)), head + tail);
      // The checksum is the whole stream's.
      EXPECT_FALSE(Inflate(grouped.stream + DeflateTail(grouped.checksum ^ 1, tail)));
    }
  }
  EXPECT_TRUE(padded);
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingAside) {
  const std::string folder = TestDirectory() + "/saves";
  const std::string path = folder + "/record";
  Files::Write(path, "old");
  {
    const FileSizeCap cap(8);
    EXPECT_THROW(Files::Write(path, "new bytes beyond the cap"), FileError);
  }
  EXPECT_EQ(Files::Read(path), "old");
  EXPECT_EQ(Files::List(folder), std::vector<std::string>{"record"});

  struct stat status {};
  stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Several files written together: one that the device refuses leaves every file as it was, since none is put in place
// before all are on the device.
TEST(Files, AFailedWriteOfSeveralLeavesEveryOldFileAndNothingAside) {
  const std::string folder = TestDirectory() + "/saves";
  Files::WriteAll({{folder + "/a", "old a"}, {folder + "/b", "old b"}});
  {
    const FileSizeCap cap(8);
    EXPECT_THROW(Files::WriteAll({{folder + "/a", "new a"}, {folder + "/b", "new bytes beyond the cap"}}), FileError);
  }
  EXPECT_EQ(Files::Read(folder + "/a"), "old a");
  EXPECT_EQ(Files::Read(folder + "/b"), "old b");
  EXPECT_EQ(Files::List(folder), (std::vector<std::string>{"a", "b"}));
  Files::WriteAll({{folder + "/a", "new a"}, {folder + "/deeper/c", "new c"}});
  EXPECT_EQ(Files::Read(folder + "/a"), "new a");
  EXPECT_EQ(Files::Read(folder + "/deeper/c"), "new c");
}

// A writer that dies leaves its file aside under a name of its own, which no other writer touches and a sweep removes.
// No process has the number 999999999.
TEST(Files, WritersNeverShareAFileAside) {
  const std::string folder = TestDirectory() + "/home";
  const std::string path = folder + "/record";
  const std::string othersAside = path + ".999999999-0" + std::string(Files::TemporarySuffix);
  Files::Write(othersAside, "half");
  Files::Write(path, "whole");
  EXPECT_EQ(Files::Read(othersAside), "half");
  EXPECT_EQ(Files::Read(path), "whole");
  Files::Write(folder + "/deeper/other.999999999-1" + std::string(Files::TemporarySuffix), "half");
  const std::string alive = Format("/live.{0}-0{1}", getpid(), Files::TemporarySuffix);
  Files::Write(folder + alive, "being written");

  EXPECT_EQ(Files::RemoveTemporaries(folder), 2);
  EXPECT_EQ(Files::ListRecursive(folder), (std::vector<std::string>{alive.substr(1), "record"}));
}

// A folder that another user left in the home, one run of the game under sudo say, is passed over by the listing and
// by the sweep at start, which once ended the game before its window. Root reads every folder, but in a user namespace
// of its own it is nobody to the files outside, as the player is to that folder.
TEST(Files, AFolderThatCannotBeReadIsPassedOver) {
  const std::string folder = TestDirectory() + "/home";
  const std::string aside = ".999999999-0" + std::string(Files::TemporarySuffix);
  for (const std::string& name :
       std::vector<std::string>{"a/kept", "a/left" + aside, "locked/hidden" + aside, "z/left" + aside, "z/kept"}) {
    Files::Write(folder + "/" + name, "");
  }
  for (const char* name : {"", "/a", "/z"}) chmod((folder + name).c_str(), 0777);
  chmod(TestDirectory().c_str(), 0755);
  chmod((folder + "/locked").c_str(), 0);

  int result[2];
  ASSERT_EQ(pipe(result), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(77);
    std::string report;
    try {
      report = Join(Files::ListRecursive(folder), " ");
      report += Format(" | removed {0}", Files::RemoveTemporaries(folder));
      report += " | left " + Join(Files::ListRecursive(folder), " ");
    } catch (const std::exception& error) {
      report = error.what();
    }
    _exit(write(result[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  close(result[1]);
  std::string report(4096, '\0');
  report.resize(std::max<ssize_t>(read(result[0], report.data(), report.size()), 0));
  close(result[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod((folder + "/locked").c_str(), 0700);
  chmod(TestDirectory().c_str(), 0700);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user namespace to read without privilege";
  EXPECT_EQ(report, "a/kept a/left" + aside + " z/kept z/left" + aside + " | removed 2 | left a/kept z/kept");
}

TEST(FileLock, HasOneHolderAtATimeAndDiesWithItsProcess) {
  const std::string path = TestDirectory() + "/home/lock";
  {
    const auto first = FileLock::TryTake(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::TryTake(path));
  }
  EXPECT_TRUE(FileLock::TryTake(path));

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {  // Allocates nothing: another thread may have held the allocator at the fork.
    const int file = open(path.c_str(), O_RDWR);
    const char held = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
    (void)!write(ready[1], &held, 1);
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1);
  EXPECT_FALSE(FileLock::TryTake(path));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(FileLock::TryTake(path));
  close(ready[0]);
  close(ready[1]);
}

// The game starts programs of its own, its renderer probe say. One that outlives a killed game must not keep the home
// from the next one.
TEST(FileLock, IsNotHeldByAProgramThatItsHolderStarts) {
  const std::string path = TestDirectory() + "/home/lock";
  auto held = FileLock::TryTake(path);
  ASSERT_TRUE(held);
  pid_t child = -1;
  char sleep[] = "sleep", seconds[] = "30";
  char* arguments[] = {sleep, seconds, nullptr};
  ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, arguments, environ), 0);
  held.reset();
  EXPECT_TRUE(FileLock::TryTake(path));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace Vantle
