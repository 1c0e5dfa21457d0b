#include "server/store/unit_of_work.h"

#include <algorithm>

#include "base/codec/json.h"
#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "server/store/same_fields.h"

namespace Vantle::Server {
namespace {

constexpr int AccountIdBase = 1'000'000;  // Above the ids of the sample players.
constexpr int RepliesKept = 32;

std::string HashOf(const std::string& key) { return Crypto::ToHex(Crypto::Sha256(key)); }

std::optional<std::string> First(std::vector<std::string> column) {
  return column.empty() ? std::nullopt : std::optional(std::move(column.front()));
}

// An account is stored as a document of its single values, and a row of its own for each of its lists, so that a
// change writes only what it touched. A document written before lists had rows holds them itself; a list's row, once
// there is one, holds it instead.
int ListCount() {
  int count = 0;
  const Account none;
  ForEachFieldPair(none, none, [&](std::string_view, const auto& field, const auto&) {
    count += List<std::remove_cvref_t<decltype(field)>>;
  });
  return count;
}

std::string SinglesDocument(const Account& account) {
  std::string document = "{";
  ForEachFieldPair(account, account, [&](std::string_view name, const auto& field, const auto&) {
    if constexpr (!List<std::remove_cvref_t<decltype(field)>>) {
      if (document.size() > 1) document += ',';
      document += Format("\"{0}\":", name) + ToJson(field);
    }
  });
  return document + "}";
}

// A read transaction: what it reads comes from one moment of the file, whatever commits meanwhile.
class Snapshot {
 public:
  explicit Snapshot(Database& database) : database(database) { database.Run("BEGIN DEFERRED"); }
  ~Snapshot() {
    try {
      database.Run("COMMIT");  // Ends it; a read-only transaction has nothing to keep or lose.
    } catch (const InvariantError& error) {
      Log::Error(error.what());
    }
  }

 private:
  Database& database;
};

}  // namespace

UnitOfWork::UnitOfWork(Store& store, const std::set<int>& held) : store(store) {
  // A commit under way looks for other programs' writes itself, and this unit waits for no one's commit.
  if (std::unique_lock lock(store.writing, std::try_to_lock); lock) store.ForgetIfWrittenElsewhere();
  forgettings = store.Forgettings();
  for (const int id : held) {  // In order of their ids, as a set holds them.
    store.locks.Take(id);
    this->held.push_back(id);
  }
}

UnitOfWork::~UnitOfWork() {
  for (const int id : held) store.locks.Give(id);
  if (reader) store.GiveReader(std::move(reader));
}

void UnitOfWork::Hold(int id) {
  if (std::ranges::find(held, id) != held.end()) return;
  if (held.empty()) {
    store.locks.Take(id);
  } else if (!store.locks.TryTake(id)) {
    AccountsNeeded needed{{held.begin(), held.end()}};
    needed.ids.insert(id);
    throw needed;
  }
  held.push_back(id);
}

std::vector<std::string> UnitOfWork::Query(const char* sql, std::initializer_list<std::string> parameters) {
  if (!reader) reader = store.TakeReader();
  return reader->Run(sql, parameters);
}

int UnitOfWork::NextAccountId() {
  const std::vector<int> newest = NewestAccountIds(1);
  const std::lock_guard lock(store.idMutex);
  store.lastIdGiven = std::max(store.lastIdGiven, newest.empty() ? AccountIdBase : newest.front()) + 1;
  made.insert(store.lastIdGiven);
  return store.lastIdGiven;
}

std::shared_ptr<const Account> UnitOfWork::Stored(int id) {
  if (const auto found = saved.find(id); found != saved.end()) return found->second;
  return Committed(id);
}

void UnitOfWork::Write(std::optional<int> accountId, std::function<void(Database&)> write) {
  accountId ? void(written.insert(*accountId)) : void(writesAll = true);
  writes.push_back(std::move(write));
}

void UnitOfWork::Saw(int accountId) {
  const std::lock_guard lock(store.keptMutex);
  seen = std::max(seen, store.LastCommitOf(accountId));
}

std::shared_ptr<const Account> UnitOfWork::Committed(int id) {
  const Store::Lookup lookup = store.Kept(id);
  Saw(id);  // After the look, which cannot find a commit whose number was not set before it.
  if (lookup.account) return lookup.account;
  if (!reader) reader = store.TakeReader();
  // The document and its lists in one snapshot, so that no commit comes between them.
  std::optional<std::string> document;
  std::map<std::string, std::string, std::less<>> lists;
  {
    const Snapshot snapshot(*reader);
    document = First(reader->Run("SELECT document FROM accounts WHERE id = ?", {ToText(id)}));
    for (const std::string& row :
         reader->Run("SELECT name || ':' || document FROM account_lists WHERE account = ?", {ToText(id)})) {
      const size_t colon = row.find(':');
      lists.emplace(row.substr(0, colon), row.substr(colon + 1));
    }
  }
  Saw(id);
  if (!document) return nullptr;
  auto account = std::make_shared<Account>(FromJson<Account>(*document));
  ForEachFieldPair(*account, *account, [&](std::string_view name, auto& field, const auto&) {
    const auto found = lists.find(name);
    if (found != lists.end()) ReadJson(found->second, Slot(&field));
  });
  store.KeepIfCurrent(id, account, lookup);
  return account;
}

std::optional<Account> UnitOfWork::Load(int id) {
  Hold(id);
  const std::shared_ptr<const Account> stored = Stored(id);
  return stored ? std::optional(*stored) : std::nullopt;
}

bool UnitOfWork::Save(const Account& account) {
  Require(made.contains(account.id) || std::ranges::find(held, account.id) != held.end(),
          "an account saved without being held");
  const std::shared_ptr<const Account> stored = Stored(account.id);
  if (stored && SameFields(*stored, account)) return false;
  saved[account.id] = std::make_shared<const Account>(account);
  return true;
}

bool UnitOfWork::Differs(const Account& account) {
  const std::shared_ptr<const Account> stored = Stored(account.id);
  return !stored || !SameFields(*stored, account);
}

std::vector<int> UnitOfWork::NewestAccountIds(int most) {
  SawAll();  // Which accounts there are.
  std::vector<int> ids;
  for (const std::string& id : Query("SELECT id FROM accounts ORDER BY id DESC LIMIT ?", {ToText(most)})) {
    ids.push_back(std::stoi(id));
  }
  for (const auto& [id, account] : saved) {
    if (made.contains(id)) ids.push_back(id);
  }
  std::ranges::sort(ids, std::greater());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  if (std::ssize(ids) > most) ids.resize(most);
  return ids;
}

void UnitOfWork::AddKey(KeyKind kind, const std::string& key, int accountId) {
  Write(accountId, [kind, hash = HashOf(key), accountId](Database& database) {
    database.Run("INSERT INTO keys VALUES (?, ?, ?)", {ToText(kind), hash, ToText(accountId)});
  });
}

void UnitOfWork::StartSession(int accountId, const std::string& key) {
  RemoveKeys(KeyKind::Session, accountId);
  AddKey(KeyKind::Session, key, accountId);
}

void UnitOfWork::RemoveKeys(KeyKind kind, int accountId) {
  Write(accountId, [kind, accountId](Database& database) {
    database.Run("DELETE FROM keys WHERE kind = ? AND account = ?", {ToText(kind), ToText(accountId)});
  });
}

void UnitOfWork::RemoveAllKeys(KeyKind kind) {
  Write(std::nullopt, [kind](Database& database) { database.Run("DELETE FROM keys WHERE kind = ?", {ToText(kind)}); });
}

std::optional<int> UnitOfWork::OwnerIdOf(KeyKind kind, const std::string& key) {
  const auto id = First(Query("SELECT account FROM keys WHERE kind = ? AND hash = ?", {ToText(kind), HashOf(key)}));
  // A key that opens nothing may be one that a commit of any account took away.
  if (!id) return SawAll(), std::nullopt;
  Saw(std::stoi(*id));
  return std::stoi(*id);
}

std::optional<Account> UnitOfWork::OwnerOf(KeyKind kind, const std::string& key) {
  const std::optional<int> id = OwnerIdOf(kind, key);
  if (!id) return std::nullopt;
  std::optional<Account> owner = Load(*id);
  // The key may have been taken away while the unit waited for its account.
  return OwnerIdOf(kind, key) == id ? std::move(owner) : std::nullopt;
}

void UnitOfWork::RememberReply(int accountId, const RequestIdentity& request, const std::string& reply, int64_t now) {
  Write(accountId, [accountId, request, reply, now](Database& database) {
    const std::string account = ToText(accountId);
    database.Run("INSERT INTO replies (account, exact, content, reply) VALUES (?, ?, ?, ?)",
                 {account, request.Exact, request.Content, reply});
    database.Run("INSERT OR IGNORE INTO applied_requests VALUES (?, ?, ?, ?)",
                 {account, request.Exact, ToText(request.Stamp), ToText(now)});
    // What is let go of leaves its stamp behind, so that a copy of it is still refused.
    static const std::string letGo =
        "account = ?1 AND (at < ?2 OR exact IN (SELECT exact FROM applied_requests WHERE account = ?1 "
        "ORDER BY at DESC, exact LIMIT -1 OFFSET ?3))";
    static const std::string raiseFloor =
        "INSERT INTO applied_floor SELECT ?1, max(stamp) FROM applied_requests WHERE " + letGo +
        " HAVING max(stamp) IS NOT NULL "
        "ON CONFLICT (account) DO UPDATE SET stamp = max(stamp, excluded.stamp)";
    static const std::string forget = "DELETE FROM applied_requests WHERE " + letGo;
    const std::string before = ToText(now - AppliedKeptFor), most = ToText(AppliedKeptMost);
    // Two looks along the account's index say whether anything is to go, which is seldom.
    const bool anyOld =
        !database.Run("SELECT 1 FROM applied_requests WHERE account = ?1 AND at < ?2 LIMIT 1", {account, before})
             .empty() ||
        !database
             .Run("SELECT 1 FROM applied_requests WHERE account = ?1 ORDER BY at DESC LIMIT 1 OFFSET ?2",
                  {account, most})
             .empty();
    if (anyOld) {
      database.Run(raiseFloor.c_str(), {account, before, most});
      database.Run(forget.c_str(), {account, before, most});
    }
    database.Run(
        "DELETE FROM replies WHERE account = ?1 AND id NOT IN "
        "(SELECT id FROM replies WHERE account = ?1 ORDER BY id DESC LIMIT ?2)",
        {ToText(accountId), ToText(RepliesKept)});
  });
}

std::optional<std::string> UnitOfWork::ReplyToExactRepeat(int accountId, const RequestIdentity& request) {
  Saw(accountId);
  return First(Query("SELECT reply FROM replies WHERE account = ? AND exact = ?", {ToText(accountId), request.Exact}));
}

UnitOfWork::Applied UnitOfWork::WasApplied(int accountId, const RequestIdentity& request) {
  Saw(accountId);
  const std::string account = ToText(accountId);
  if (!Query("SELECT 1 FROM applied_requests WHERE account = ? AND exact = ?", {account, request.Exact}).empty())
    return Applied::Yes;
  const bool belowFloor =
      !Query("SELECT 1 FROM applied_floor WHERE account = ? AND stamp >= ?", {account, ToText(request.Stamp)}).empty();
  return belowFloor ? Applied::Unknown : Applied::No;
}

int UnitOfWork::AccountCount() {
  SawAll();
  return std::stoi(Query("SELECT count(*) FROM accounts").at(0));
}

std::optional<int> UnitOfWork::AccountMadeBy(const std::string& exact, const std::string& address, int64_t since) {
  const auto id = First(Query("SELECT account FROM made_by WHERE exact = ? AND address = ? AND at >= ?",
                              {exact, address, ToText(since)}));
  if (!id) return std::nullopt;
  const int accountId = std::stoi(*id);
  Saw(accountId);
  return accountId;
}

void UnitOfWork::NoteMadeBy(const std::string& exact, const std::string& address, int accountId, int64_t at,
                            int64_t forgetBefore) {
  Write(accountId, [=](Database& database) {
    database.Run("DELETE FROM made_by WHERE at < ?", {ToText(forgetBefore)});
    database.Run("INSERT OR REPLACE INTO made_by VALUES (?, ?, ?, ?)", {exact, address, ToText(accountId), ToText(at)});
  });
}

void UnitOfWork::ForgetMadeBy(int accountId) {
  Write(accountId, [accountId](Database& database) {
    database.Run("DELETE FROM made_by WHERE account = ?", {ToText(accountId)});
  });
}

bool UnitOfWork::Commit() {
  // What the accounts' rows will hold is made before the writer is taken, so that it waits only for the writes.
  static const int listCount = ListCount();
  const Account none;
  for (const auto& [savedId, account] : saved) {
    // A copy, as a lambda below takes it and not every compiler lets one take a structured binding.
    const auto id = savedId;
    const std::shared_ptr<const Account> before = Committed(id);
    const std::string key = ToText(id);
    // A document that still holds its lists gives each a row before it is written without them.
    const bool everyList =
        !before || Query("SELECT count(*) FROM account_lists WHERE account = ?", {key}).at(0) != ToText(listCount);
    bool singlesChanged = !before;
    ForEachFieldPair(*account, before ? *before : none, [&](std::string_view name, const auto& now, const auto& was) {
      if constexpr (List<std::remove_cvref_t<decltype(now)>>) {
        if (everyList || !SameFields(now, was)) {
          Write(id, [key, name = std::string(name), document = ToJson(now)](Database& database) {
            database.Run(
                "INSERT INTO account_lists VALUES (?1, ?2, ?3) ON CONFLICT (account, name) DO UPDATE SET document = ?3",
                {key, name, document});
          });
        }
      } else {
        singlesChanged = singlesChanged || !SameFields(now, was);
      }
    });
    if (singlesChanged || everyList) {
      Write(id, [key, document = SinglesDocument(*account)](Database& database) {
        database.Run("INSERT INTO accounts VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET document = ?2",
                     {key, document});
      });
    }
  }
  if (writes.empty()) return false;

  const std::lock_guard lock(store.writing);
  Transaction transaction(store.writer);
  // What another program wrote since this unit began may be what it read: then it reads and works again, whichever
  // unit was the first to notice the write.
  store.ForgetIfWrittenElsewhere();
  if (store.Forgettings() != forgettings) throw AccountsNeeded{{held.begin(), held.end()}};
  for (const auto& write : writes) write(store.writer);
  {
    // The number that this commit will have, should it change rows: only this connection commits, under this lock.
    const uint64_t number = store.writer.CommitsBegun() + 1;
    const std::lock_guard kept(store.keptMutex);
    for (const int id : written) store.SetLastCommitOf(id, number);
    if (writesAll) store.lastCommitOfAll = number;
  }
  const bool changed = transaction.Commit();
  seen = std::max(seen, store.writer.CommitsBegun());
  writes.clear();
  {
    // Before the accounts are let go, so that the next unit to hold one finds it as committed.
    const std::lock_guard kept(store.keptMutex);
    for (auto& [id, account] : saved) store.KeepCommitted(id, std::move(account));
  }
  saved.clear();
  return changed;
}

}  // namespace Vantle::Server
