#include "battle/rules/battle_phase.h"

#include "core/random/math_util.h"

namespace Vantle {

BattlePhase::BattlePhase(Battle& battle)
    : battle(battle), kept(battle.Clone()), drawnBefore(MathUtil::DrawFrom(&battle.Random)) {
  battle.RunningPhase = this;
}

BattlePhase::~BattlePhase() {
  MathUtil::DrawFrom(drawnBefore);
  if (battle.RunningPhase == this) battle.RunningPhase = nullptr;
}

void BattlePhase::AtEnd(Battle& battle, std::function<void()> effect) {
  if (battle.RunningPhase == nullptr) return effect();
  battle.RunningPhase->atEnd.push_back(std::move(effect));
}

void BattlePhase::End() {
  battle.RunningPhase = nullptr;
  MathUtil::DrawFrom(drawnBefore);
  for (const auto& effect : std::exchange(atEnd, {})) effect();
}

// The status stays the same object: the running checkpoint knows its battle by it.
void BattlePhase::Undo() {
  const auto status = battle.Status;
  battle = std::move(kept);
  if (status && battle.Status) {
    *status = std::move(*battle.Status);
    battle.Status = status;
  }
}

}  // namespace Vantle
