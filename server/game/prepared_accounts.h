// Making accounts. Besides the new player there are prepared ones, for trying the game out and for tests:
//
//   ready      has just finished the tutorial
//   veteran    level 30, with every function announced, every area open, and plenty of everything
//   unlocking  a veteran whose functions are open but not yet announced
//   poor       a veteran without gold, diamonds, friend points, items or action points
//   crowded    a veteran with 250 members
//   awakener   a veteran with a second copy, ready to awaken, of each member that awakens in more than one way
//   hoarder    a veteran with 2,000 members and 3,000 presents, far past what play reaches
#pragma once

#include <map>

#include "server/game/call.h"

namespace Vantle::Server {

const std::map<std::string, AccountKind>& AccountKindsByName();

// Makes the caller's account, of the call's kind.
void CreateAccount(Call& call);

// Hands out what a player owns after the tutorial, with one of the last tutorial's candidates.
void FinishTutorial(Call& call, int candidateId);

}  // namespace Vantle::Server
