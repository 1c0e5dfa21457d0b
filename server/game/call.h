// What one request works on: the caller's account, the game, the other accounts, the time and the dice.
#pragma once

#include <atomic>
#include "server/game/allowance.h"
#include "server/game/master_replies.h"

#include "server/store/unit_of_work.h"

namespace Vantle::Server {

// The state in which new accounts start; see prepared_accounts.h.
enum class AccountKind { New, Ready, Unlocking, Veteran, Poor, Crowded, Awakener, Hoarder };

// A password's hash, made outside the store's lock.
struct PreparedHash {
  std::string password;
  std::string salt;
  std::string hash;
};

// Thrown for a hash that is not prepared: the request is run again once it is.
struct HashNeeded {
  std::string password;
  std::string salt;
};

// From 0 to count - 1, moving the shared dice on: the same draws for a seed with any compiler.
int Roll(std::atomic<uint64_t>& dice, int count);

struct Call {
  // From 0 to count - 1.
  int Roll(int count);
  int NewRowId() { return account.nextRowId++; }
  // The password's hash with the salt, in hexadecimal. The first time, this throws HashNeeded.
  std::string HashPassword(const std::string& password, const std::string& salt) const;
  // A new salt, or the one that the prepared hash was made with.
  std::string NewSalt() const;

  const GameData& game;
  MasterReplies& masterReplies;  // Shared by all requests.
  UnitOfWork& store;
  std::atomic<uint64_t>& dice;  // Shared by all requests.
  AccountKind newAccountKind;
  DateTime now;
  Allowances& allowances;
  std::string address;  // The caller's.
  std::optional<PreparedHash> prepared;
  // Whether a run of this request has counted its new account against the caller's allowance: one that runs again
  // counts it no more.
  bool newAccountCounted = false;
  int64_t latestBefore = 0;  // The account's latest moment before this call moved it.
  std::string request;       // What tells this request from any other of its account, and its copies from none.
  Account account;           // Saved if the request succeeds. Its id is 0 until the caller is known.
};

}  // namespace Vantle::Server
