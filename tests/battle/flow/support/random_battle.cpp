/*
 * Builds battles in which everything comes from one seeded generator, so a seed gives the same
 * battle again. Each wave has its own FreeGround, which gives out cells until the wave is laid
 * out. The order of the draws is part of the result: moving one changes the battles of the seeds.
 */
#include "battle/flow/support/random_battle.h"

#include "base/static_store.h"
#include "battle/flow/support/sortie.h"
#include "core/random/math_util.h"

namespace Vantle {
namespace {

// Hands out places that overlap nothing handed out before.
class FreeGround {
 public:
  PuzzleBoardPoint Take(int side = 1) {
    while (true) {
      // Drawn in a statement of its own, because C++ leaves the order of arguments open and x must
      // come before y. For a side of 2 the last column drawn is BoardColumns - 1, so the piece
      // still fits.
      const int x = MathUtil::Random(1, BoardColumns + 1 - side);
      const PuzzleBoardPoint cell(x, MathUtil::Random(1, BoardRows + 1 - side));
      // Tries until a place is free, so a wave must leave room for its pieces.
      if (PuzzleFieldInRangeSpecification(taken).IsCandidate(cell, {side, side})) continue;
      taken.emplace_back(cell.X, cell.Y, side, side);
      return cell;
    }
  }

 private:
  std::vector<PuzzleBoardRect> taken;
};

void AddRandomWave(Sortie& sortie, WaveType type, bool withGiant, bool withNpc) {
  FreeGround ground;
  sortie.Wave(ground.Take(), type, 6);
  if (withGiant) sortie.Enemy(Sortie::Giant, ground.Take(2));
  if (MathUtil::DrawLots(50)) sortie.Barricade(Sortie::Boulder, ground.Take(2));
  if (withNpc) sortie.Npc(ground.Take());
  for (int left = MathUtil::Random(1, 3); left > 0; --left) {
    const int kind = MathUtil::Random(Sortie::Brawler, Sortie::Berserker);
    sortie.Enemy(kind, ground.Take());
  }
  for (int left = MathUtil::Random(0, 5); left > 0; --left) sortie.Barricade(Sortie::Rock, ground.Take());
  for (const int kind : {Sortie::Spikes, Sortie::Snare, Sortie::Turret, Sortie::WallCannon}) {
    if (MathUtil::DrawLots(50)) sortie.Gimmick(kind, ground.Take());
  }
  for (const int kind : {Sortie::Potion, Sortie::CBall}) {
    if (MathUtil::DrawLots(40)) sortie.Item(kind, ground.Take());
  }
}

}  // namespace

void StartRandomBattle(int seed) {
  // Before the Sortie, whose constructor fills the stores.
  ResetStaticStores();
  MathUtil::Seed(seed);
  Sortie sortie;
  // Seed 6 has the NPC in the first wave and an emergency wave; seed 12 has it in the second wave
  // as well.
  AddRandomWave(sortie, WaveType::Nomal, false, seed % 2 == 0);
  AddRandomWave(sortie, WaveType::Nomal, true, seed % 4 == 0);
  if (seed % 3 == 0) AddRandomWave(sortie, WaveType::Emergency, true, false);
  sortie.Start();
}

}  // namespace Vantle
