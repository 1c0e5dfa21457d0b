// Plays seeded battles on random fields with the auto-play planner, checking the field after every phase.
#include <gtest/gtest.h>

#include <map>

#include "base/codec/json.h"
#include "base/static_store.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/board/board_services.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr int TurnLimit = 300;

// Hands out places that overlap nothing handed out before.
class FreeGround {
 public:
  PuzzleBoardPoint Take(int side = 1) {
    while (true) {
      const int x = MathUtil::Random(1, BoardColumns + 1 - side);
      const PuzzleBoardPoint cell(x, MathUtil::Random(1, BoardRows + 1 - side));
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

void StartRandomBattle(int seed) {
  ResetStaticStores();
  MathUtil::Seed(seed);
  Sortie sortie;
  AddRandomWave(sortie, WaveType::Nomal, false, seed % 2 == 0);
  AddRandomWave(sortie, WaveType::Nomal, true, seed % 4 == 0);
  if (seed % 3 == 0) AddRandomWave(sortie, WaveType::Emergency, true, false);
  sortie.Start();
}

void ExpectSoundField(const char* phase) {
  SCOPED_TRACE(phase);
  const CurrentBattle battle;
  const PuzzleField& field = *battle.Field;
  for (const auto cell : AllBoardCells()) {
    const BlockPtr block = battle.Board->GetBlock(cell);
    EXPECT_NE(block != nullptr, OverlapsAny(field.Barricades, cell)) << ToJson(cell);
    EXPECT_TRUE(!block || block->Position == cell) << ToJson(cell);
  }
  for (const auto& character : field.Characters) {
    CharacterList others = field.Characters;
    std::erase(others, character);
    const auto overlaps = [&](const auto& pieces) { return OverlapsAny(pieces, character->Position, character->Size); };
    EXPECT_TRUE(FitsOnBoard(character->Position, character->Size)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(others)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(field.BuildingGimmicks)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(field.Barricades)) << ToJson(character->Rect());
    EXPECT_GE(character->Hitpoint.Value, character->IsPlayer() ? 0 : 1);
    EXPECT_LE(character->Hitpoint.Value, character->Hitpoint.Max);
  }
}

// Selects the planned route as a finger would, so each of its steps must be one that the rules offer.
std::vector<PuzzleBoardPoint> DrawPlannedRoute(bool isUseCBall) {
  const CurrentBattle battle;
  std::vector<PuzzleBoardPoint> route{battle.Player->Position};
  auto selection = SelectBlockService().Select(route[0].X, route[0].Y, std::nullopt, isUseCBall);
  if (selection->SelectableBlocks.empty()) return route;

  AutoPlayRoutingService planner;
  planner.Routing(battle.Field, battle.Board, selection->SelectableBlocks);
  const PuzzleBoardPoint fallback = selection->SelectableBlocks[0]->Position;
  for (const auto point : planner.Route.value_or(AutoPlayRoutingService::Path{{fallback.X - 1, fallback.Y - 1}})) {
    const PuzzleBoardPoint cell(point.x + 1, point.y + 1);
    const BlockList& offered = selection->SelectableBlocks;
    if (offered.empty() && battle.Player->HasStatusAilment(StatusAilmentEffectType::Paralysis)) break;
    EXPECT_EQ(std::ranges::count(offered, battle.Board->GetBlock(cell)), 1) << ToJson(cell);
    selection = SelectBlockService().Select(cell.X, cell.Y, std::nullopt, isUseCBall);
    route.push_back(cell);
  }
  return route;
}

WaveAdvanceStatus UseReadySkills() {
  if (const auto used = UsePlayerActiveSkillService().Use(1)) return used->Status;
  for (const auto& member : CurrentBattle().Team->GetAll()) {
    if (const auto used = UseMemberActiveSkillService().Use(member->UserCharacterId, 1)) return used->Status;
  }
  return WaveAdvanceStatus::None;
}

WaveAdvanceStatus Walk() {
  const CurrentBattle battle;
  if (battle.Player->HasStatusAilment(StatusAilmentEffectType::Sleep)) return PlayerActService().Sleeping()->Status;
  const bool isUseCBall = InGameStatusSpecification().IsActiveCBall(battle.Status);
  const std::vector<PuzzleBoardPoint> route = DrawPlannedRoute(isUseCBall);
  CBallRemainingTimeUpdateService().Update();
  const WaveAdvanceStatus status = PlayerActService().Move(route, isUseCBall)->Status;
  RemoveBlockService().RemoveSelectedBlock();
  return status;
}

WaveAdvanceStatus PlayTurn() {
  const std::pair<const char*, WaveAdvanceStatus (*)()> phases[] = {
      {"player's start", [] { return PlayerActStartService().Start()->Status; }},
      {"active skill", UseReadySkills},
      {"walk", Walk},
      {"NPCs", [] { return NonPlayerCharacterActService().Act()->Status; }},
      {"gimmicks", [] { return GimmickActService().Act(false)->Status; }},
      {"enemies", [] { return EnemyActService().Act()->Status; }},
      {"turn's end", [] { return TurnEndActService().Act()->Status; }},
  };
  TurnStartActService().Act();
  for (const auto& phase : phases) {
    WaveAdvanceStatus status = phase.second();
    if (status == WaveAdvanceStatus::ConfirmEmergencyWave) {
      CurrentBattle().Status->AcceptEmergencyWave();
      status = WaveAdvanceService().Advance(false);
    }
    ExpectSoundField(phase.first);
    if (status != WaveAdvanceStatus::None) return status;
  }
  return WaveAdvanceStatus::None;
}

// Plays until the wave changes, or with `toTheEnd` until the battle is won or lost.
WaveAdvanceStatus Play(bool toTheEnd = true) {
  for (int turn = 0; turn < TurnLimit && !testing::Test::HasFailure(); ++turn) {
    const WaveAdvanceStatus status = PlayTurn();
    if (status != WaveAdvanceStatus::None && (status != WaveAdvanceStatus::Advance || !toTheEnd)) return status;
  }
  return WaveAdvanceStatus::None;
}

std::string WholeState() {
  InGameSuspendData state;
  state.SetData();
  return ToJson(state);
}

class WholeBattle : public testing::Test {
  void SetUp() override { AllowLoggedError("Miss!!"); }
};

TEST_F(WholeBattle, EndsInAClearOrADefeatAndKeepsTheFieldSound) {
  std::map<WaveAdvanceStatus, int> outcomes;
  for (int seed = 1; seed <= 40 && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    StartRandomBattle(seed);
    const WaveAdvanceStatus outcome = Play();
    EXPECT_NE(outcome, WaveAdvanceStatus::None);
    ++outcomes[outcome];
  }
  EXPECT_GT(outcomes[WaveAdvanceStatus::Compete], 0);
  EXPECT_GT(outcomes[WaveAdvanceStatus::Failed], 0);
}

TEST_F(WholeBattle, IsDecidedByItsSeed) {
  const auto finalState = [](int seed) {
    StartRandomBattle(seed);
    Play();
    return WholeState();
  };
  const std::string first = finalState(12);
  EXPECT_TRUE(finalState(12) == first);
  EXPECT_FALSE(finalState(24) == first);
}

TEST_F(WholeBattle, GoesOnFromACheckpointJustAsItWouldHaveWithoutTheBreak) {
  int resumed = 0;
  for (const int seed : {2, 4, 6, 8}) {
    StartRandomBattle(seed);
    if (Play(false) != WaveAdvanceStatus::Advance) continue;
    const auto checkpoint = InGameSuspendData::Load();
    ASSERT_NE(checkpoint, nullptr);
    MathUtil::Seed(1000);
    Play();
    const std::string unbroken = WholeState();

    ResetStaticStores();
    const Sortie freshLogin;
    *freshLogin.Area = *checkpoint->InGameStatus->MissionArea;
    BattleSetup().Resume(*checkpoint);
    MathUtil::Seed(1000);
    Play();
    EXPECT_TRUE(WholeState() == unbroken) << "seed " << seed;
    ++resumed;
  }
  EXPECT_GT(resumed, 1);
}

}  // namespace
}  // namespace Vantle
