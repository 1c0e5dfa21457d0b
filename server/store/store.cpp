#include "server/store/store.h"

#include "base/codec/json.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"
#include "server/store/same_fields.h"

namespace Vantle::Server {
namespace {

constexpr int AccountIdBase = 1'000'000;  // Above the ids of the sample players.
constexpr int RepliesKept = 32;
// Kept accounts hold at most so many items of lists, as 40 accounts of 5,000 members and presents would, or
// thousands of a new player's.
constexpr size_t ItemsKept = 200'000;

std::string DatabasePath(const std::string& folder) {
  const std::string path = folder + "/accounts.sqlite";
  if (!Files::Exists(path)) Files::Write(path, "");  // Owner-only, which SQLite's own files then inherit.
  return path;
}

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

}  // namespace

std::string NewKey(int digits) { return Crypto::ToHex(Crypto::RandomBytes(digits / 2)); }

Store::Store(const std::string& folder) : database(DatabasePath(folder)) {
  Transaction transaction = Begin();
  database.Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, document TEXT NOT NULL)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_lists (account INTEGER, name TEXT, document TEXT NOT NULL, "
      "PRIMARY KEY (account, name)) WITHOUT ROWID");
  database.Run("CREATE TABLE IF NOT EXISTS keys (kind INTEGER, hash TEXT, account INTEGER, PRIMARY KEY (kind, hash))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS replies (id INTEGER PRIMARY KEY, account INTEGER, exact TEXT, content TEXT, "
      "reply TEXT)");
  // Each request looks up its account's few replies; without this it would read every account's.
  database.Run("CREATE INDEX IF NOT EXISTS replies_of_account ON replies (account, exact)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS applied (account INTEGER, exact TEXT, PRIMARY KEY (account, exact)) WITHOUT ROWID");
  database.Run("INSERT OR IGNORE INTO settings VALUES ('secretKey', ?)", {NewKey()});
  secretKey = database.Run("SELECT value FROM settings WHERE name = 'secretKey'").at(0);
  transaction.Commit();
  database.MakeDurable(database.CommitsBegun());
}

int Store::NextAccountId() {
  const std::vector<int> newest = NewestAccountIds(1);
  return (newest.empty() ? AccountIdBase : newest.front()) + 1;
}

Transaction Store::Begin() {
  ForgetIfWrittenElsewhere();
  inTransaction = true;
  return Transaction(database, [this](bool committed) {
    inTransaction = false;
    if (committed) {
      for (auto& [id, account] : changed) Keep(id, std::move(account));
    }
    changed.clear();
  });
}

void Store::ForgetIfWrittenElsewhere() {
  std::string version = database.Run("PRAGMA data_version").at(0);
  if (version == fileVersion) return;
  fileVersion = std::move(version);
  kept.clear();
  keptOrder.clear();
  keptItems = 0;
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

std::shared_ptr<const Account> Store::Stored(int id) {
  if (!inTransaction) ForgetIfWrittenElsewhere();
  if (const auto found = changed.find(id); found != changed.end()) return found->second;
  if (const auto found = kept.find(id); found != kept.end()) {
    keptOrder.splice(keptOrder.begin(), keptOrder, found->second.place);
    return found->second.account;
  }
  const auto document = First(database.Run("SELECT document FROM accounts WHERE id = ?", {ToText(id)}));
  if (!document) return nullptr;
  auto account = std::make_shared<Account>(FromJson<Account>(*document));
  std::map<std::string, std::string, std::less<>> lists;
  for (const std::string& row :
       database.Run("SELECT name || ':' || document FROM account_lists WHERE account = ?", {ToText(id)})) {
    const size_t colon = row.find(':');
    lists.emplace(row.substr(0, colon), row.substr(colon + 1));
  }
  ForEachFieldPair(*account, *account, [&](std::string_view name, auto& field, const auto&) {
    const auto found = lists.find(name);
    if (found != lists.end()) ReadJson(found->second, Slot(&field));
  });
  Keep(id, account);  // What the file holds outside this transaction too: its own changes are in `changed`.
  return account;
}

std::optional<Account> Store::Load(int id) {
  const std::shared_ptr<const Account> stored = Stored(id);
  return stored ? std::optional(*stored) : std::nullopt;
}

bool Store::Save(const Account& account) {
  const std::shared_ptr<const Account> stored = Stored(account.id);
  if (stored && SameFields(*stored, account)) return false;
  static const int listCount = ListCount();
  const Account none;
  const std::string id = ToText(account.id);
  // A document that still holds its lists gives each a row before it is written without them.
  const bool everyList =
      !stored || database.Run("SELECT count(*) FROM account_lists WHERE account = ?", {id}).at(0) != ToText(listCount);
  bool singlesChanged = !stored;
  ForEachFieldPair(account, stored ? *stored : none, [&](std::string_view name, const auto& now, const auto& before) {
    if constexpr (List<std::remove_cvref_t<decltype(now)>>) {
      if (everyList || !SameFields(now, before)) {
        database.Run(
            "INSERT INTO account_lists VALUES (?1, ?2, ?3) ON CONFLICT (account, name) DO UPDATE SET document = ?3",
            {id, std::string(name), ToJson(now)});
      }
    } else {
      singlesChanged = singlesChanged || !SameFields(now, before);
    }
  });
  if (singlesChanged || everyList) {
    database.Run("INSERT INTO accounts VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET document = ?2",
                 {id, SinglesDocument(account)});
  }
  auto saved = std::make_shared<const Account>(account);
  inTransaction ? void(changed[account.id] = std::move(saved)) : Keep(account.id, std::move(saved));
  return true;
}

bool Store::Differs(const Account& account) {
  const std::shared_ptr<const Account> stored = Stored(account.id);
  return !stored || !SameFields(*stored, account);
}

std::vector<int> Store::NewestAccountIds(int most) {
  std::vector<int> ids;
  for (const std::string& id : database.Run("SELECT id FROM accounts ORDER BY id DESC LIMIT ?", {ToText(most)})) {
    ids.push_back(std::stoi(id));
  }
  return ids;
}

void Store::AddKey(KeyKind kind, const std::string& key, int accountId) {
  database.Run("INSERT INTO keys VALUES (?, ?, ?)", {ToText(kind), HashOf(key), ToText(accountId)});
}

void Store::StartSession(int accountId, const std::string& key) {
  RemoveKeys(KeyKind::Session, accountId);
  database.Run("DELETE FROM applied WHERE account = ?", {ToText(accountId)});
  AddKey(KeyKind::Session, key, accountId);
}

void Store::RemoveKeys(KeyKind kind, int accountId) {
  database.Run("DELETE FROM keys WHERE kind = ? AND account = ?", {ToText(kind), ToText(accountId)});
}

void Store::RemoveAllKeys(KeyKind kind) {
  database.Run("DELETE FROM keys WHERE kind = ?", {ToText(kind)});
  if (kind == KeyKind::Session) database.Run("DELETE FROM applied");
}

std::optional<Account> Store::OwnerOf(KeyKind kind, const std::string& key) {
  const auto id =
      First(database.Run("SELECT account FROM keys WHERE kind = ? AND hash = ?", {ToText(kind), HashOf(key)}));
  return id ? Load(std::stoi(*id)) : std::nullopt;
}

void Store::RememberReply(int accountId, const RequestIdentity& request, const std::string& reply) {
  database.Run("INSERT INTO replies (account, exact, content, reply) VALUES (?, ?, ?, ?)",
               {ToText(accountId), request.Exact, request.Content, reply});
  database.Run("INSERT OR IGNORE INTO applied VALUES (?, ?)", {ToText(accountId), request.Exact});
  database.Run(
      "DELETE FROM replies WHERE account = ?1 AND id NOT IN "
      "(SELECT id FROM replies WHERE account = ?1 ORDER BY id DESC LIMIT ?2)",
      {ToText(accountId), ToText(RepliesKept)});
}

std::optional<std::string> Store::ReplyToExactRepeat(int accountId, const RequestIdentity& request) {
  return First(
      database.Run("SELECT reply FROM replies WHERE account = ? AND exact = ?", {ToText(accountId), request.Exact}));
}

bool Store::WasApplied(int accountId, const RequestIdentity& request) {
  return !database.Run("SELECT 1 FROM applied WHERE account = ? AND exact = ?", {ToText(accountId), request.Exact})
              .empty();
}

std::optional<std::string> Store::ReplyToLastIfSame(int accountId, const RequestIdentity& request) {
  return First(
      database.Run("SELECT reply FROM replies WHERE content = ?2 AND id = "
                   "(SELECT max(id) FROM replies WHERE account = ?1)",
                   {ToText(accountId), request.Content}));
}

}  // namespace Vantle::Server
