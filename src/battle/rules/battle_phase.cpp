#include "battle/rules/battle_phase.h"

namespace Vantle {

BattlePhase::BattlePhase(Battle& battle) : battle(battle), kept(battle.Clone()) { battle.RunningPhase = this; }

BattlePhase::~BattlePhase() {
  if (battle.RunningPhase == this) battle.RunningPhase = nullptr;
  if (battle.Inputs) battle.Inputs->PhaseEnded(battle);
}

void BattlePhase::AtEnd(Battle& battle, std::function<void()> effect) {
  if (battle.RunningPhase == nullptr) return effect();
  battle.RunningPhase->atEnd.push_back(std::move(effect));
}

void BattlePhase::End() {
  battle.RunningPhase = nullptr;
  for (const auto& effect : std::exchange(atEnd, {})) effect();
}

// The status stays the same object: what holds it (the records of a phase, a checkpoint) goes on reading the battle.
// What stands aside from the battle's state is kept whole, whatever it holds.
void BattlePhase::Undo() {
  const auto status = battle.Status;
  BattleAside aside = std::move(static_cast<BattleAside&>(battle));
  battle = std::move(kept);
  static_cast<BattleAside&>(battle) = std::move(aside);
  ++battle.Undos;
  if (battle.Inputs) battle.Inputs->PhaseUndone();
  if (status && battle.Status) {
    *status = std::move(*battle.Status);
    battle.Status = status;
  }
}

}  // namespace Vantle
