// The server's state: accounts, the keys that open them, and recent replies.
#pragma once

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

  Transaction Begin() { return Transaction(database); }
  uint64_t CommitsBegun() const { return database.CommitsBegun(); }
  void MakeDurable(uint64_t commits) { database.MakeDurable(commits); }

  // The server's half of the signing secret, made on the first start.
  const std::string& SecretKey() const { return secretKey; }

  int NextAccountId();
  std::optional<Account> Load(int id);
  // Whether the stored account differed.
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
  Database database;
  std::string secretKey;
};

// Hexadecimal digits from the secure random source.
std::string NewKey(int digits = 32);

}  // namespace Vantle::Server
