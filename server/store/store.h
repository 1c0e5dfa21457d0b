// The server's state: accounts, the keys that open them, and recent replies.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include "server/store/account.h"
#include "server/store/database.h"

namespace Vantle::Server {

// Only a hash of each key is stored.
enum class KeyKind { Device = 1, Session = 2, Backup = 3, Cloud = 4 };

// What makes a request a repeat of an earlier one: hashes of path and body, with and without the nonce.
struct RequestIdentity {
  std::string Exact;
  std::string Content;
};

class Store {
 public:
  explicit Store(const std::string& folder);

  // One transaction at a time.
  Transaction Begin();
  uint64_t CommitsBegun() const { return database.CommitsBegun(); }
  void MakeDurable(uint64_t commits) { database.MakeDurable(commits); }

  // The server's half of the signing secret, made on the first start.
  const std::string& SecretKey() const { return secretKey; }

  int NextAccountId();
  // Recently used accounts are kept as they were last committed, so that a request need not read them anew; another
  // program's write to the file forgets them all.
  std::optional<Account> Load(int id);
  // The same, only to be looked at: no copy is made.
  std::shared_ptr<const Account> Read(int id) { return Stored(id); }
  // Whether the stored account differed. Writes nothing when it did not.
  bool Save(const Account& account);
  bool Differs(const Account& account);
  std::vector<int> NewestAccountIds(int most);

  void AddKey(KeyKind kind, const std::string& key, int accountId);
  // Ends the account's session, with the memory of the requests applied in it, and opens one under the key.
  void StartSession(int accountId, const std::string& key);
  void RemoveKeys(KeyKind kind, int accountId);
  void RemoveAllKeys(KeyKind kind);
  std::optional<Account> OwnerOf(KeyKind kind, const std::string& key);

  // The reply is kept while it is among the account's newest; that the request was applied, for the whole session.
  void RememberReply(int accountId, const RequestIdentity& request, const std::string& reply);
  bool WasApplied(int accountId, const RequestIdentity& request);
  std::optional<std::string> ReplyToExactRepeat(int accountId, const RequestIdentity& request);
  // The last remembered reply, if its request had the same path and body.
  std::optional<std::string> ReplyToLastIfSame(int accountId, const RequestIdentity& request);

 private:
  // The account as the open transaction, or else the file, holds it; read from the file if it is not kept.
  std::shared_ptr<const Account> Stored(int id);
  void Keep(int id, std::shared_ptr<const Account> account);
  void ForgetIfWrittenElsewhere();

  Database database;
  std::string secretKey;
  struct Kept {
    std::shared_ptr<const Account> account;
    size_t items = 0;  // In its lists: what it weighs.
    std::list<int>::iterator place;
  };
  std::map<int, Kept> kept;
  std::list<int> keptOrder;  // Most recently used first.
  size_t keptItems = 0;
  std::map<int, std::shared_ptr<const Account>> changed;  // In the open transaction.
  bool inTransaction = false;
  std::string fileVersion;  // Changes when another connection writes the file.
};

// Hexadecimal digits from the secure random source.
std::string NewKey(int digits = 32);

}  // namespace Vantle::Server
