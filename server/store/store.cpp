#include "server/store/store.h"

#include "base/codec/json.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/format.h"

namespace Vantle::Server {
namespace {

constexpr int AccountIdBase = 1'000'000;  // Above the ids of the sample players.
constexpr int RepliesKept = 32;

std::string DatabasePath(const std::string& folder) {
  const std::string path = folder + "/accounts.sqlite";
  if (!Files::Exists(path)) Files::Write(path, "");  // Owner-only, which SQLite's own files then inherit.
  return path;
}

std::string HashOf(const std::string& key) { return Crypto::ToHex(Crypto::Sha256(key)); }

std::optional<std::string> First(std::vector<std::string> column) {
  return column.empty() ? std::nullopt : std::optional(std::move(column.front()));
}

}  // namespace

std::string NewKey(int digits) { return Crypto::ToHex(Crypto::RandomBytes(digits / 2)); }

Store::Store(const std::string& folder) : database(DatabasePath(folder)) {
  Transaction transaction = Begin();
  database.Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
  database.Run("CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, document TEXT NOT NULL)");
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

std::optional<Account> Store::Load(int id) {
  const auto document = First(database.Run("SELECT document FROM accounts WHERE id = ?", {ToText(id)}));
  return document ? std::optional(FromJson<Account>(*document)) : std::nullopt;
}

bool Store::Save(const Account& account) {
  return !database
              .Run(
                  "INSERT INTO accounts VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET document = ?2 "
                  "WHERE document != ?2 RETURNING id",
                  {ToText(account.id), ToJson(account)})
              .empty();
}

bool Store::Differs(const Account& account) {
  return First(database.Run("SELECT document != ? FROM accounts WHERE id = ?", {ToJson(account), ToText(account.id)}))
             .value_or("1") == "1";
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
