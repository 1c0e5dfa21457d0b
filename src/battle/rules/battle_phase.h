// A phase of a battle: all that one input sets going before the view plays its records. The inputs open theirs through
// Issue (flow/commands), which notes them on the battle's record.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/rules/battle.h"

namespace Vantle {

// A phase's rules draw from its battle's generator, which they are handed. One that throws leaves the battle as it
// found it, generator included; one that ends runs what was kept for its end. A phase begun inside another is part of
// it: only the outermost one keeps a copy and acts.
class BattlePhase {
 public:
  template <class Body>
  static auto Run(Battle& battle, Body&& body) {
    if (battle.RunningPhase != nullptr) return body();
    BattlePhase phase(battle);
    if constexpr (std::is_void_v<decltype(body())>) {
      phase.Guard(body);
      phase.End();
    } else {
      auto result = phase.Guard(body);
      phase.End();
      return result;
    }
  }

  // At the end of the running phase, unless it throws; outside a phase, at once. Keeps what must see the whole phase
  // (a checkpoint) from seeing half of it.
  static void AtEnd(Battle& battle, std::function<void()> effect);

  BattlePhase(const BattlePhase&) = delete;
  BattlePhase& operator=(const BattlePhase&) = delete;

 private:
  explicit BattlePhase(Battle& battle);
  ~BattlePhase();

  // What the phase ends with runs outside this: a throw from it does not take the whole phase back.
  template <class Body>
  auto Guard(Body& body) {
    try {
      return body();
    } catch (...) {
      Undo();
      throw;
    }
  }
  void End();
  void Undo();

  Battle& battle;
  Battle kept;
  std::vector<std::function<void()>> atEnd;
};

}  // namespace Vantle
