/*
 * Plays whole battles through the same turn services that the game uses, with the battle in the
 * shared test session as the only state passed between them. AutoPlayBattle repeats AutoPlayWave
 * for as long as waves advance, and that repeats PlayTurn until a phase reports something other
 * than None. PlayTurn runs the phases in their fixed order and checks the field after each. A
 * battle has to be built in the test session before any of this is called.
 */
#include "battle/flow/support/auto_player.h"

#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "base/static_store.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/active_skill_services.h"
#include "battle/flow/turn/board_services.h"
#include "battle/flow/turn/emergency_wave_answer.h"
#include "battle/flow/turn/gimmick_act_service.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/board/auto_play_routing_service.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/footprints.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"

namespace Vantle {
namespace {

// Counted afresh for each wave. It ends a battle in which neither side can finish the other.
constexpr int TurnLimitOfWave = 200;

StaticStore<int> drawsBetweenPhases;

void DrawAsTheViewDoes() {
  // The values are thrown away; what matters is that the generator moves on, so the next phase
  // sees other draws.
  for (int index = 0; index < *drawsBetweenPhases; ++index) MathUtil::Random(0, 100);
}

void ExpectSoundField(const char* phase) {
  // Adds the phase's name to the failures below, which otherwise show only a cell or a rectangle.
  SCOPED_TRACE(phase);
  const CurrentBattle battle(TestSession().Battle);
  const PuzzleField& field = *battle.Field;
  for (const auto cell : AllBoardCells()) {
    const BlockPtr block = battle.Board->GetBlock(cell);
    // Exactly one of the two has to hold: a free cell without a block fails, and so does a block
    // under a barricade.
    EXPECT_NE(block != nullptr, OverlapsAny(field.Barricades, cell)) << ToJson(cell);
    EXPECT_TRUE(!block || block->Position == cell) << ToJson(cell);
  }
  for (const auto& character : field.Characters) {
    // A copy without the character itself, which would otherwise overlap its own place.
    CharacterList others = field.Characters;
    std::erase(others, character);
    const auto overlaps = [&](const auto& pieces) { return OverlapsAny(pieces, character->Position, character->Size); };
    EXPECT_TRUE(FitsOnBoard(character->Position, character->Size)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(others)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(field.BuildingGimmicks)) << ToJson(character->Rect());
    EXPECT_FALSE(overlaps(field.Barricades)) << ToJson(character->Rect());
    // The player may be left at 0, since that is a defeat. Anyone else at 0 should have been
    // removed from the field by now.
    EXPECT_GE(character->Hitpoint.Value, character->IsPlayer() ? 0 : 1);
    EXPECT_LE(character->Hitpoint.Value, character->Hitpoint.Max);
  }
}

// Fires at most one skill a turn, the player's before the members'. Use returns null while a gauge
// is not full, so the first payload ends the search.
WaveAdvanceStatus UseReadySkills() {
  if (const auto used = UsePlayerActiveSkillService(TestSession()).Use(1)) return used->Status;
  for (const auto& member : CurrentBattle(TestSession().Battle).Team->GetAll()) {
    if (const auto used = UseMemberActiveSkillService(TestSession()).Use(member->UserCharacterId, 1))
      return used->Status;
  }
  return WaveAdvanceStatus::None;
}

WaveAdvanceStatus Walk() {
  const CurrentBattle battle(TestSession().Battle);
  // A sleeping player draws no route and selects no blocks, but the phase still has to be
  // reported.
  if (battle.Player->HasStatusAilment(StatusAilmentEffectType::Sleep))
    return PlayerActService(TestSession()).Sleeping()->Status;
  // Read once, so that drawing the route and walking it go by the same answer.
  const bool isUseCBall = InGameStatusSpecification().IsActiveCBall(battle.Status);
  const std::vector<PuzzleBoardPoint> route = DrawPlannedRoute(isUseCBall);
  // A second of C-Ball time a route, as the timer on the screen would count it and hand it to the next input.
  BattleSession& session = TestSession();
  // With 2.5 seconds left the next input gets 1.5; with 0.4 left it gets 0 and not a negative
  // time.
  if (CBallTimeNow(session) > 0) session.CBallTimeToBring = std::max(0.0f, CBallTimeNow(session) - 1.0f);
  const WaveAdvanceStatus status = PlayerActService(TestSession()).Move(route, isUseCBall)->Status;
  // Comes after the move but before the status is returned, so the check after this phase sees the
  // board without the walked blocks.
  RemoveBlockService(TestSession()).RemoveSelectedBlock();
  return status;
}

WaveAdvanceStatus PlayTurn() {
  const std::pair<const char*, WaveAdvanceStatus (*)()> phases[] = {
      {"player's start", [] { return PlayerActStartService(TestSession()).Start()->Status; }},
      {"active skill", UseReadySkills},
      {"walk", Walk},
      {"NPCs", [] { return NonPlayerCharacterActService(TestSession()).Act()->Status; }},
      {"gimmicks", [] { return GimmickActService(TestSession()).Act(false)->Status; }},
      {"enemies", [] { return EnemyActService(TestSession()).Act()->Status; }},
      {"turn's end", [] { return TurnEndActService(TestSession()).Act()->Status; }},
  };
  // Stands outside the table because it yields no status to act on.
  TurnStartActService(TestSession()).Act();
  for (const auto& phase : phases) {
    DrawAsTheViewDoes();
    WaveAdvanceStatus status = phase.second();
    // The answer's own status takes the place of the question, so joining can still end the turn.
    if (status == WaveAdvanceStatus::ConfirmEmergencyWave) {
      status = EmergencyWaveAnswerService(TestSession()).Answer(true);
    }
    // Checked before returning, so the phase that ends a wave or the battle is covered too.
    ExpectSoundField(phase.first);
    if (status != WaveAdvanceStatus::None) return status;
  }
  return WaveAdvanceStatus::None;
}

}  // namespace

std::vector<PuzzleBoardPoint> DrawPlannedRoute(bool isUseCBall) {
  const CurrentBattle battle(TestSession().Battle);
  // The route begins on the player's own cell and stays just that if no block can be selected.
  std::vector<PuzzleBoardPoint> route{battle.Player->Position};
  auto selection = SelectBlockService(TestSession()).Select(route[0].X, route[0].Y, std::nullopt, isUseCBall);
  if (selection->SelectableBlocks.empty()) return route;

  AutoPlayRoutingService planner(TestSession().Battle);
  planner.Routing(battle.Field.get(), battle.Board.get(), selection->SelectableBlocks);
  const PuzzleBoardPoint fallback = selection->SelectableBlocks[0]->Position;
  // The planner counts cells from 0 and the board from 1. Without a plan the first selectable
  // block serves as a one-step path: {3, 5} is written as {2, 4} here and comes back as {3, 5}
  // below.
  for (const auto point : planner.Route.value_or(AutoPlayRoutingService::Path{{fallback.X - 1, fallback.Y - 1}})) {
    const PuzzleBoardPoint cell(point.x + 1, point.y + 1);
    const BlockList& offered = selection->SelectableBlocks;
    // Has to be checked before the next Select, which replaces the selection that `offered` refers
    // to.
    EXPECT_EQ(std::ranges::count(offered, battle.Board->GetBlock(cell)), 1) << ToJson(cell);
    selection = SelectBlockService(TestSession()).Select(cell.X, cell.Y, std::nullopt, isUseCBall);
    route.push_back(cell);
  }
  return route;
}

void DrawBetweenPhases(int draws) { *drawsBetweenPhases = draws; }

WaveAdvanceStatus AutoPlayWave() {
  // Stops at the first failed expectation. Since the check comes before the turn, later calls in
  // the same test return None without playing.
  for (int turn = 0; turn < TurnLimitOfWave && !testing::Test::HasFailure(); ++turn) {
    const WaveAdvanceStatus status = PlayTurn();
    if (status != WaveAdvanceStatus::None) return status;
  }
  return WaveAdvanceStatus::None;
}

WaveAdvanceStatus AutoPlayBattle() {
  // Advance never leaves this function; the caller sees a win, a defeat or None.
  WaveAdvanceStatus status = AutoPlayWave();
  while (status == WaveAdvanceStatus::Advance) status = AutoPlayWave();
  return status;
}

}  // namespace Vantle
