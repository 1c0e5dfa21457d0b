// A phase of a battle: all that one input, or one step of the screen, sets going before the view plays its records.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/rules/battle.h"

namespace Vantle {

// A phase draws from its battle's generator. One that throws leaves the battle as it found it, generator included; one
// that ends runs what was kept for its end. A phase begun
// inside another is part of it: only the outermost one keeps a copy and acts.
class BattlePhase {
 public:
  template <class Body>
  static auto Run(Battle& battle, Body&& body) {
    if (battle.RunningPhase != nullptr) return body();
    BattlePhase phase(battle);
    try {
      if constexpr (std::is_void_v<decltype(body())>) {
        body();
        phase.End();
      } else {
        auto result = body();
        phase.End();
        return result;
      }
    } catch (...) {
      phase.Undo();
      throw;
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
  void End();
  void Undo();

  Battle& battle;
  Battle kept;
  RandomGenerator* drawnBefore;
  std::vector<std::function<void()>> atEnd;
};

}  // namespace Vantle
