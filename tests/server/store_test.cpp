#include "server/store/store.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/log_expectations.h"

namespace Vantle::Server {
namespace {

// Commits wait for no disk inside the store's lock, from the first start on: the log is written through after it.
TEST(Store, ANewFileHasItsLogWrittenThroughOutsideTheLock) {
  const std::string path = TestDirectory() + "/accounts.sqlite";
  Files::Write(path, "");
  Database database(path);
  EXPECT_EQ(database.Run("PRAGMA synchronous"), std::vector<std::string>{"1"});  // NORMAL, not FULL.
  EXPECT_TRUE(Files::Exists(path + "-wal"));
}

// A file that fails its check is refused with its name and a way on, and not one byte of it is written.
TEST(Store, ADamagedFileIsRefusedAndLeftAsItIs) {
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
      {"a page overwritten", [](std::string& bytes) { bytes.replace(4096, 4096, std::string(4096, 'U')); }},
      {"the end cut off", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
  };
  for (const auto& [name, damage] : damages) {
    const std::string folder = TestDirectory() + "/" + name, path = folder + "/accounts.sqlite";
    Files::MakeDirectory(folder);
    {
      Store store(folder);
      for (int id = 1; id <= 40; ++id) store.Save(Account{.id = id, .comment = std::string(3000, 'a' + id % 26)});
    }
    std::string bytes = Files::Read(path).value();
    ASSERT_GT(bytes.size(), 20 * 4096u) << name;
    damage(bytes);
    Files::Write(path, bytes);

    try {
      Store store(folder);
      ADD_FAILURE() << "opened with " << name;
    } catch (const DamagedDatabase& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("put back a saved copy"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Files::Read(path), bytes) << name;
  }
}

}  // namespace
}  // namespace Vantle::Server
