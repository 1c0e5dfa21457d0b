#include "server/store/store.h"
#include "server/store/unit_of_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "base/codec/json.h"
#include "base/files.h"
#include "server/test_client.h"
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

// A write-through that must wait for a commit to end sleeps until it has, rather than spin.
TEST(Store, AWriteThroughWaitsForACommitWithoutSpinning) {
  const std::string path = TestDirectory() + "/accounts.sqlite";
  Database database(path);
  database.Run("CREATE TABLE said (words)");
  std::promise<void> committing, release;
  std::shared_future<void> released = release.get_future().share();
  std::jthread commit([&] {
    // Between the two, the commit has begun and not yet ended.
    Transaction transaction(database, [&](bool committed) {
      if (!committed) return;
      committing.set_value();
      released.wait();
    });
    database.Run("INSERT INTO said VALUES ('held')");
    transaction.Commit();
  });
  committing.get_future().wait();
  std::atomic<bool> durable = false;
  std::chrono::nanoseconds busy{};
  std::jthread writeThrough([&] {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    database.MakeDurable(database.CommitsBegun());
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    busy = std::chrono::seconds(end.tv_sec - start.tv_sec) + std::chrono::nanoseconds(end.tv_nsec - start.tv_nsec);
    durable = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(durable) << "durable before the commit ended";
  release.set_value();
  writeThrough.join();
  EXPECT_TRUE(durable);
  EXPECT_LT(busy, std::chrono::milliseconds(50)) << "the wait kept a processor busy";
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

// An account written as one whole document, as the store kept every account before its lists had rows of their
// own, reads the same; and after each kind of change, it reads as changed, also in a store opened anew.
TEST(Store, AnAccountWrittenWholeReadsTheSameAndChangesAsAsked) {
  Account veteran;
  {
    Api api(TestSettings(AccountKind::Veteran));
    TestClient client(api);
    Store store(TestDirectory() + "/server");
    veteran = store.Load(store.NewestAccountIds(1).at(0)).value();
  }
  ASSERT_FALSE(veteran.userCharacterDtoList.empty());
  const std::vector<std::pair<const char*, std::function<void(Account&)>>> changes = {
      {"nothing", [](Account&) {}},
      {"a single value", [](Account& account) { account.comment = "変わった"; }},
      {"a list", [](Account& account) { account.userCharacterDtoList.pop_back(); }},
      {"both", [](Account& account) {
         account.gameMoney += 5;
         account.presents.clear();
       }}};
  for (const auto& [name, change] : changes) {
    const std::string folder = TestDirectory() + "/" + name;
    Files::MakeDirectory(folder);
    {
      Store store(folder);  // Makes the tables, then the account goes in as it used to.
      Database(folder + "/accounts.sqlite")
          .Run("INSERT INTO accounts VALUES (?, ?)", {ToText(veteran.id), ToJson(veteran)});
    }
    Account expected = veteran;
    change(expected);
    {
      Store store(folder);
      EXPECT_EQ(ToJson(store.Load(veteran.id).value()), ToJson(veteran)) << name;
      UnitOfWork work(store, {veteran.id});
      EXPECT_EQ(work.Save(expected), std::string(name) != "nothing") << name;
      work.Commit();
      EXPECT_EQ(ToJson(store.Load(veteran.id).value()), ToJson(expected)) << name;
    }
    Store reopened(folder);
    EXPECT_EQ(ToJson(reopened.Load(veteran.id).value()), ToJson(expected)) << name;
    // A second change, now that the lists have rows.
    expected.level += 1;
    expected.userItemDtoList.clear();
    reopened.Save(expected);
    EXPECT_EQ(ToJson(Store(folder).Load(veteran.id).value()), ToJson(expected)) << name;
  }
}

// What a unit of work saved without committing is forgotten, and what another program writes to the file is read anew.
TEST(Store, KeptAccountsFollowTheFile) {
  const std::string folder = TestDirectory();
  Store store(folder);
  store.Save(Account{.id = 7, .comment = "first"});
  {
    UnitOfWork work(store, {7});
    work.Save(Account{.id = 7, .comment = "rolled back"});
    EXPECT_EQ(work.Load(7)->comment, "rolled back");
  }
  EXPECT_EQ(store.Load(7)->comment, "first");
  Store(folder).Save(Account{.id = 7, .comment = "from elsewhere"});
  EXPECT_EQ(store.Load(7)->comment, "from elsewhere");
}

// A unit that read an account before another program changed it works again, also when another unit is the first to
// notice the change: otherwise its commit would write back what it read and undo the other program's.
TEST(Store, AUnitThatReadBeforeAWriteElsewhereWorksAgainWhoeverNoticesIt) {
  const std::string folder = TestDirectory();
  Store store(folder);
  store.Save(Account{.id = 7, .name = "first", .comment = "first"});
  {
    UnitOfWork work(store, {7});
    Account account = work.Load(7).value();
    Store(folder).Save(Account{.id = 7, .name = "first", .comment = "from elsewhere"});
    EXPECT_EQ(store.Load(7)->comment, "from elsewhere");  // This unit notices the write.
    account.name = "renamed";
    work.Save(account);
    EXPECT_THROW(work.Commit(), AccountsNeeded) << "it wrote back what it read before the other program's write";
  }
  EXPECT_EQ(Store(folder).Load(7)->comment, "from elsewhere");
}

// A stream of new accounts, as a client that makes them in a loop would bring, leaves what the store remembers of each
// bounded; the accounts it still keeps follow their commits.
TEST(Store, WhatIsRememberedOfEachAccountStaysBounded) {
  Store store(TestDirectory());
  constexpr int Accounts = 2'500;
  for (int id = 1; id <= Accounts; ++id) store.Save(Account{.id = id, .comment = "made"});
  EXPECT_LE(store.AccountsRemembered(), 2'000u);
  for (const int id : {1, Accounts / 2, Accounts}) {
    EXPECT_EQ(store.Load(id)->comment, "made");
    store.Save(Account{.id = id, .comment = "changed"});
    EXPECT_EQ(store.Load(id)->comment, "changed") << id;
  }
}

// Readers that keep what they read, beside commits of the same account, never leave an older state kept: not when a
// write of another program makes the store forget what it kept, nor when new accounts make it forget their commits.
TEST(Store, ReadersBesideCommitsNeverKeepAnOlderState) {
  const std::string folder = TestDirectory();
  Store store(folder);
  store.Save(Account{.id = 1, .comment = "0"});
  Database elsewhere(folder + "/accounts.sqlite");
  struct Readers {
    std::atomic<bool> done = false;
    std::vector<std::thread> threads;
    ~Readers() {
      done = true;
      for (std::thread& thread : threads) thread.join();
    }
  } readers;
  for (int reader = 0; reader < 3; ++reader) {
    readers.threads.emplace_back([&] {
      while (!readers.done) store.Load(1);
    });
  }
  const auto save = [&](const Account& account) {
    for (int run = 0; run < 5; ++run) {
      try {
        return store.Save(account);
      } catch (const AccountsNeeded&) {  // Read before the other program's write: saved again.
      }
    }
    return false;
  };
  int next = 2;
  for (int change = 1; change <= 300; ++change) {
    elsewhere.Run("INSERT OR REPLACE INTO settings VALUES ('elsewhere', ?)", {ToText(change)});
    ASSERT_TRUE(save(Account{.id = 1, .comment = ToText(change)}));
    for (int made = 0; made < 10; ++made) save(Account{.id = ++next});
    ASSERT_EQ(store.Load(1)->comment, ToText(change));
  }
}

}  // namespace
}  // namespace Vantle::Server
