#include "server/store/store.h"

#include <algorithm>

#include "base/clock.h"
#include "base/codec/json.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "server/store/same_fields.h"
#include "server/store/unit_of_work.h"

namespace Vantle::Server {
namespace {

// Kept accounts hold at most so many items of lists, as 40 accounts of 5,000 members and presents would, or
// thousands of a new player's.
constexpr size_t ItemsKept = 200'000;
// Of so many accounts at most the store remembers their latest commits.
constexpr size_t MostRemembered = 2'000;

std::string DatabasePath(const std::string& folder) {
  const std::string path = folder + "/accounts.sqlite";
  if (!Files::Exists(path)) Files::Write(path, "");  // Owner-only, which SQLite's own files then inherit.
  return path;
}

}  // namespace

std::string NewKey(int digits) { return Crypto::ToHex(Crypto::RandomBytes(digits / 2)); }

void AccountLocks::Take(int id) {
  std::unique_lock lock(mutex);
  given.wait(lock, [&] { return !taken.contains(id); });
  taken.insert(id);
}

bool AccountLocks::TryTake(int id) {
  const std::lock_guard lock(mutex);
  return taken.insert(id).second;
}

void AccountLocks::Give(int id) {
  {
    const std::lock_guard lock(mutex);
    taken.erase(id);
  }
  given.notify_all();
}

Store::Store(const std::string& folder) : path(DatabasePath(folder)), writer(path) {
  Transaction transaction(writer);
  writer.Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  writer.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, document TEXT NOT NULL)");
  writer.Run(
      "CREATE TABLE IF NOT EXISTS account_lists (account INTEGER, name TEXT, document TEXT NOT NULL, "
      "PRIMARY KEY (account, name)) WITHOUT ROWID");
  writer.Run("CREATE TABLE IF NOT EXISTS keys (kind INTEGER, hash TEXT, account INTEGER, PRIMARY KEY (kind, hash))");
  writer.Run(
      "CREATE TABLE IF NOT EXISTS replies (id INTEGER PRIMARY KEY, account INTEGER, exact TEXT, content TEXT, "
      "reply TEXT)");
  // Each request looks up its account's few replies; without this it would read every account's.
  writer.Run("CREATE INDEX IF NOT EXISTS replies_of_account ON replies (account, exact)");
  // Every request applied, with the moment its client stamped it and the moment it was applied, for as long as its
  // client may send it again (UnitOfWork::RememberReply).
  writer.Run(
      "CREATE TABLE IF NOT EXISTS applied_requests (account INTEGER, exact TEXT, stamp INTEGER, at INTEGER, "
      "PRIMARY KEY (account, exact)) WITHOUT ROWID");
  writer.Run("CREATE INDEX IF NOT EXISTS applied_by_age ON applied_requests (account, at)");
  // Of each account, the latest stamp of the requests no longer remembered: a request stamped no later may be one of
  // them.
  writer.Run("CREATE TABLE IF NOT EXISTS applied_floor (account INTEGER PRIMARY KEY, stamp INTEGER NOT NULL)");
  // A file of an earlier version remembered its requests for one session and without their stamps: they count as
  // stamped and applied now, which only makes a copy of an earlier one refused sooner.
  if (!writer.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'applied'").empty()) {
    writer.Run("INSERT OR IGNORE INTO applied_requests SELECT account, exact, ?1, ?1 FROM applied",
               {ToText(Clock::UnixMilliseconds())});
    writer.Run("DROP TABLE applied");
  }
  // Which request made an account, so that its repeat makes no second one.
  writer.Run("CREATE TABLE IF NOT EXISTS made_by (exact TEXT PRIMARY KEY, address TEXT, account INTEGER, at INTEGER)");
  writer.Run("INSERT OR IGNORE INTO settings VALUES ('secretKey', ?)", {NewKey()});
  secretKey = writer.Run("SELECT value FROM settings WHERE name = 'secretKey'").at(0);
  transaction.Commit();
  writer.MakeDurable(writer.CommitsBegun());
  fileVersion = writer.Run("PRAGMA data_version").at(0);
}

std::optional<Account> Store::Load(int id) {
  UnitOfWork work(*this);
  const std::shared_ptr<const Account> account = work.Read(id);
  return account ? std::optional(*account) : std::nullopt;
}

bool Store::Save(const Account& account) {
  UnitOfWork work(*this, {account.id});
  const bool changed = work.Save(account);
  work.Commit();
  return changed;
}

std::vector<int> Store::NewestAccountIds(int most) { return UnitOfWork(*this).NewestAccountIds(most); }

size_t Store::AccountsRemembered() {
  const std::lock_guard lock(keptMutex);
  return std::max(keptCommitOf.size(), lastCommitOf.size());
}

bool Store::ForgetIfWrittenElsewhere() {
  // The writer is the only connection of this store that writes, so its version moves with other programs' writes.
  std::string version = writer.Run("PRAGMA data_version").at(0);
  if (version == fileVersion) return false;
  fileVersion = std::move(version);
  const std::lock_guard lock(keptMutex);
  kept.clear();
  keptOrder.clear();
  keptItems = 0;
  keptCommitOf.clear();
  keptCommitFloor = keptCommits;
  ++forgettings;
  return true;
}

uint64_t Store::Forgettings() {
  const std::lock_guard lock(keptMutex);
  return forgettings;
}

Store::Lookup Store::Kept(int id) {
  const std::lock_guard lock(keptMutex);
  Lookup lookup{nullptr, keptCommits, forgettings};
  if (const auto found = kept.find(id); found != kept.end()) {
    keptOrder.splice(keptOrder.begin(), keptOrder, found->second.place);
    lookup.account = found->second.account;
  }
  return lookup;
}

void Store::KeepIfCurrent(int id, std::shared_ptr<const Account> account, const Lookup& before) {
  const std::lock_guard lock(keptMutex);
  // A commit of the account kept since the look may have come too late for the read.
  if (before.forgettings == forgettings && KeptCommitOf(id) <= before.commits) Keep(id, std::move(account));
}

uint64_t Store::KeptCommitOf(int id) const {
  const auto found = keptCommitOf.find(id);
  return found == keptCommitOf.end() ? keptCommitFloor : found->second;
}

void Store::KeepCommitted(int id, std::shared_ptr<const Account> account) {
  if (keptCommitOf.size() >= MostRemembered && !keptCommitOf.contains(id)) {
    keptCommitOf.clear();
    keptCommitFloor = keptCommits;
  }
  keptCommitOf[id] = ++keptCommits;
  Keep(id, std::move(account));
}

uint64_t Store::LastCommitOf(int id) const {
  const auto found = lastCommitOf.find(id);
  return std::max(lastCommitOfAll, found == lastCommitOf.end() ? lastCommitFloor : found->second);
}

void Store::SetLastCommitOf(int id, uint64_t number) {
  if (lastCommitOf.size() >= MostRemembered && !lastCommitOf.contains(id)) {
    // Waiting for a commit that the disk holds is no wait, so those may go as they are; the rest raise the floor.
    const uint64_t durable = writer.CommitsDurable();
    std::erase_if(lastCommitOf, [&](const auto& entry) { return entry.second <= durable; });
    if (lastCommitOf.size() >= MostRemembered / 2) {
      for (const auto& [account, commit] : lastCommitOf) lastCommitFloor = std::max(lastCommitFloor, commit);
      lastCommitOf.clear();
    }
  }
  lastCommitOf[id] = number;
}

void Store::Keep(int id, std::shared_ptr<const Account> account) {
  if (const auto found = kept.find(id); found != kept.end()) {
    keptItems -= found->second.items;
    keptOrder.erase(found->second.place);
  }
  size_t items = 1;
  ForEachFieldPair(*account, *account, [&](std::string_view, const auto& field, const auto&) {
    if constexpr (List<std::remove_cvref_t<decltype(field)>>) items += field.size();
  });
  keptOrder.push_front(id);
  kept[id] = {std::move(account), items, keptOrder.begin()};
  keptItems += items;
  while (keptItems > ItemsKept && keptOrder.size() > 1) {
    const auto oldest = kept.find(keptOrder.back());
    keptItems -= oldest->second.items;
    kept.erase(oldest);
    keptOrder.pop_back();
  }
}

std::unique_ptr<Database> Store::TakeReader() {
  {
    const std::lock_guard lock(readersMutex);
    if (!readers.empty()) {
      std::unique_ptr<Database> reader = std::move(readers.back());
      readers.pop_back();
      return reader;
    }
  }
  return std::make_unique<Database>(path, Database::Role::Reader);
}

void Store::GiveReader(std::unique_ptr<Database> reader) {
  const std::lock_guard lock(readersMutex);
  readers.push_back(std::move(reader));
}

}  // namespace Vantle::Server
