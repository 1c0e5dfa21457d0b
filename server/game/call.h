// What one request works on: the caller's account, the game, the other accounts, the time and the dice.
#pragma once

#include "server/store/store.h"

namespace Vantle::Server {

// The state in which new accounts start; see prepared_accounts.h.
enum class AccountKind { New, Ready, Unlocking, Veteran, Poor, Crowded, Awakener, Hoarder };

struct Call {
  // From 0 to count - 1.
  int Roll(int count);
  int NewRowId() { return account.nextRowId++; }

  const GameData& game;
  Store& store;
  uint64_t& dice;
  AccountKind newAccountKind;
  DateTime now;
  Account account;  // Saved if the request succeeds. Its id is 0 until the caller is known.
};

}  // namespace Vantle::Server
