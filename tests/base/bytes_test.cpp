#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/compression.h"
#include "base/crypto.h"
#include "base/files.h"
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

TEST(Compression, RefusesCutAndOversizedStreams) {
  const std::string bytes(200'000, 'x');
  const std::string stream = Deflate(bytes);
  EXPECT_EQ(Inflate(stream), bytes);
  EXPECT_FALSE(Inflate(stream.substr(0, stream.size() - 1)));
  EXPECT_FALSE(Inflate(stream, 100'000));
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
  const std::string path = TestDirectory() + "/saves/record";
  Files::Write(path, "old");
  Files::MakeDirectory(path + ".partial");
  EXPECT_THROW(Files::Write(path, "new"), FileError);
  EXPECT_EQ(Files::Read(path), "old");

  struct stat status {};
  stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace Vantle
