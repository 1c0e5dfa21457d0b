// What one request does to the store. It reads what is committed, beside other units; it holds each account that it
// may change, so that no other unit changes that account meanwhile; and its writes reach the file at Commit, all in
// one transaction. Dropped without a commit, it leaves the store as it was. One thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "server/store/store.h"

namespace Vantle::Server {

// How long the store remembers that it applied a request. A client sends a request again while its retry popup is
// open, and once more at its next start for what it kept a note of (an area start or an area clear whose reply was
// lost); a week covers a player who comes back within it. A copy that comes later, or after so many newer requests of
// its account that the store let it go, is refused as one that it can no longer tell (REQUEST_TOO_OLD), and is never
// applied: every request stamped no later than one let go is refused so.
constexpr int64_t AppliedKeptFor = int64_t{7} * 24 * 3600 * 1000;
// A request every half minute for that week, so that a flood of one account's requests costs the store a bounded room.
constexpr int AppliedKeptMost = 20'000;

// Thrown when a unit that holds accounts already would have to wait for another one. The request is run again from
// the start in a new unit that takes all of these first, in order of their ids.
struct AccountsNeeded {
  std::set<int> ids;
};

class UnitOfWork {
 public:
  // Takes the accounts in `held` first, in order of their ids.
  explicit UnitOfWork(Store& store, const std::set<int>& held = {});
  UnitOfWork(const UnitOfWork&) = delete;
  ~UnitOfWork();

  // Writes what the unit changed in one transaction and keeps its accounts as saved. Answers whether it changed
  // anything. The change is safe from a crash of the machine only after Store::MakeDurable.
  bool Commit();
  // The commits of which the unit may have read something, or made: those that must be on the disk before anyone
  // hears of what it read.
  uint64_t Seen() const { return std::min(seen, store.CommitsBegun()); }

  const std::string& SecretKey() const { return store.SecretKey(); }
  // An id that no account has, nor any that another unit may be making. This unit may save an account under it.
  int NextAccountId();
  // The account, held by this unit from now on. Throws AccountsNeeded where it would have to wait for it.
  std::optional<Account> Load(int id);
  // The account only to be looked at, as committed or as this unit saved it, and not held: no copy is made.
  std::shared_ptr<const Account> Read(int id) { return Stored(id); }
  // Whether the account differed from what the unit had of it. Writes nothing when it did not. The account must be
  // held, or be one that the unit makes.
  bool Save(const Account& account);
  bool Differs(const Account& account);
  std::vector<int> NewestAccountIds(int most);
  int AccountCount();

  void AddKey(KeyKind kind, const std::string& key, int accountId);
  // Ends the account's session and opens one under the key. What was applied in the last one is still remembered.
  void StartSession(int accountId, const std::string& key);
  void RemoveKeys(KeyKind kind, int accountId);
  void RemoveAllKeys(KeyKind kind);
  // The key's account, held as Load holds it, unless the key opens none.
  std::optional<Account> OwnerOf(KeyKind kind, const std::string& key);

  // The reply is kept while it is among the account's newest; that the request was applied, for AppliedKeptFor after
  // `now` and while it is among the account's AppliedKeptMost newest. What is let go of raises the account's floor.
  void RememberReply(int accountId, const RequestIdentity& request, const std::string& reply, int64_t now);
  enum class Applied {
    No,
    Yes,
    // Stamped no later than a request that is no longer remembered: it may be that one, and it may not.
    Unknown,
  };
  Applied WasApplied(int accountId, const RequestIdentity& request);
  std::optional<std::string> ReplyToExactRepeat(int accountId, const RequestIdentity& request);

  // The account that a request of this identity made from this address at `since` or later, unless it has logged in
  // since. Only the link is kept, never the key that the reply held.
  std::optional<int> AccountMadeBy(const std::string& exact, const std::string& address, int64_t since);
  // Also forgets the links made before `forgetBefore`.
  void NoteMadeBy(const std::string& exact, const std::string& address, int accountId, int64_t at,
                  int64_t forgetBefore);
  // Its key has reached the client.
  void ForgetMadeBy(int accountId);

 private:
  void Hold(int id);
  // Counts what has been committed of the account, or of any, as read.
  void Saw(int accountId);
  void SawAll() { seen = UINT64_MAX; }
  // The account as this unit saved it, or as committed.
  std::shared_ptr<const Account> Stored(int id);
  std::shared_ptr<const Account> Committed(int id);
  std::optional<int> OwnerIdOf(KeyKind kind, const std::string& key);
  std::vector<std::string> Query(const char* sql, std::initializer_list<std::string> parameters = {});
  // Runs at Commit, in the transaction, and writes rows of the account, or of every account for none.
  void Write(std::optional<int> accountId, std::function<void(Database&)> write);
  void WriteAccount(Database& database, const Account& account, const Account* before, bool everyList);

  Store& store;
  std::unique_ptr<Database> reader;
  std::vector<int> held;
  std::set<int> made;  // Ids of accounts that this unit makes.
  std::map<int, std::shared_ptr<const Account>> saved;
  std::vector<std::function<void(Database&)>> writes;
  std::set<int> written;
  bool writesAll = false;
  uint64_t seen = 0;
  uint64_t forgettings = 0;  // Of the store's kept accounts, when the unit began.
};

}  // namespace Vantle::Server
