// The server's state: accounts, the keys that open them, and recent replies. Requests work on it through units of
// work (unit_of_work.h), side by side as long as they touch different accounts.
#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "server/store/account.h"
#include "server/store/database.h"

namespace Vantle::Server {

// Only a hash of each key is stored.
enum class KeyKind { Device = 1, Session = 2, Backup = 3, Cloud = 4 };

// What makes a request a repeat of an earlier one: hashes of path and body, with and without the nonce.
struct RequestIdentity {
  std::string Exact;
  std::string Content;
  int64_t Stamp = 0;  // The client's moment in its signed header, which its repeats carry too.
};

// Which accounts are being worked on. A holder may wait for one only while it holds none, and must otherwise try:
// so no two holders ever wait for each other. Any thread.
class AccountLocks {
 public:
  void Take(int id);
  bool TryTake(int id);
  void Give(int id);

 private:
  std::mutex mutex;
  std::condition_variable given;
  std::set<int> taken;
};

class Store {
 public:
  explicit Store(const std::string& folder);

  uint64_t CommitsBegun() const { return writer.CommitsBegun(); }
  void MakeDurable(uint64_t commits) { writer.MakeDurable(commits); }
  void FailNextWriteThrough() { writer.FailNextWriteThrough(); }

  // The server's half of the signing secret, made on the first start.
  const std::string& SecretKey() const { return secretKey; }

  // For one thread at a time, each in a unit of work of its own: the account as committed, a change committed at
  // once, and the newest accounts' ids.
  std::optional<Account> Load(int id);
  bool Save(const Account& account);
  std::vector<int> NewestAccountIds(int most);
  // Of how many accounts the store remembers the latest commits: no more than a bound, however many there are.
  size_t AccountsRemembered();

 private:
  friend class UnitOfWork;

  // What is kept of an account, and what a reader must hand back to keep what it read: a commit of the account, or
  // the forgetting of all, since the read began makes the read too old to keep.
  struct Lookup {
    std::shared_ptr<const Account> account;
    uint64_t commits = 0, forgettings = 0;
  };
  Lookup Kept(int id);
  void KeepIfCurrent(int id, std::shared_ptr<const Account> account, const Lookup& before);
  // Under the cache's lock.
  uint64_t KeptCommitOf(int id) const;
  uint64_t LastCommitOf(int id) const;
  void SetLastCommitOf(int id, uint64_t number);
  // Counts a commit of the account and keeps it as committed.
  void KeepCommitted(int id, std::shared_ptr<const Account> account);
  void Keep(int id, std::shared_ptr<const Account> account);
  // Under the writer's lock. Answers whether it forgot.
  bool ForgetIfWrittenElsewhere();
  // How often all kept accounts were forgotten.
  uint64_t Forgettings();

  std::unique_ptr<Database> TakeReader();
  void GiveReader(std::unique_ptr<Database> reader);

  const std::string path;
  // The one connection that writes, a transaction at a time under its lock. Readers read beside it.
  Database writer;
  std::mutex writing;
  std::string fileVersion;  // Changes when another program writes the file.
  std::mutex readersMutex;
  std::vector<std::unique_ptr<Database>> readers;  // Idle ones.

  std::string secretKey;
  AccountLocks locks;
  std::mutex idMutex;
  int lastIdGiven = 0;

  // Recently used accounts, as they were last committed, so that a request need not read them anew.
  struct Entry {
    std::shared_ptr<const Account> account;
    size_t items = 0;  // In its lists: what it weighs.
    std::list<int>::iterator place;
  };
  std::mutex keptMutex;
  std::map<int, Entry> kept;
  std::list<int> keptOrder;  // Most recently used first.
  size_t keptItems = 0;
  // The commits kept so far, and the latest of them for each account recently committed; an account forgotten here
  // counts as committed at the floor, which is at least its latest. Bounded, whatever the number of accounts.
  uint64_t keptCommits = 0;
  std::map<int, uint64_t> keptCommitOf;
  uint64_t keptCommitFloor = 0;
  uint64_t forgettings = 0;
  // The number of the latest commit that wrote a row of each account, and of one that wrote rows of every account,
  // each set before that commit can be read: what a reader of the account must wait for to be on the disk. Accounts
  // whose latest commit is on the disk are forgotten; those forgotten before it count as of the floor.
  std::map<int, uint64_t> lastCommitOf;
  uint64_t lastCommitOfAll = 0, lastCommitFloor = 0;
};

// Hexadecimal digits from the secure random source.
std::string NewKey(int digits = 32);

}  // namespace Vantle::Server
