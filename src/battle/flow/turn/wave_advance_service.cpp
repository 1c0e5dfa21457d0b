/*
 * Decides after a phase whether the battle goes on, is lost, is won or moves to another wave, and
 * carries that out. JudgeWave records the route's length, lets JudgePhase decide, and arranges a
 * save for any outcome but None. When another wave follows, ChangeToNextWave grants the bonus,
 * advances the status and only then builds the field and board, since both are made from the new
 * wave.
 */
#include "battle/flow/turn/wave_advance_service.h"

#include <algorithm>

#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/turn/turn_bonus_service.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/field/puzzle_field_empty_point_specification.h"
#include "battle/rules/field/puzzle_field_factory.h"

namespace Vantle {
namespace {

// Layouts are drawn without knowing who will follow the player in, so an NPC's cell may be taken or off the board.
void MoveAsideIfCrowded(InGameCharacterData& npc, const PuzzleField& field) {
  const PuzzleFieldEmptyPointSpecification emptyPoints;
  if (emptyPoints.HasRoom(npc, field, npc.Position)) return;

  std::vector<PuzzleBoardPoint> cells = AllBoardCells();
  std::erase_if(cells, [&](PuzzleBoardPoint cell) { return !emptyPoints.HasRoom(npc, field, cell); });
  Require(!cells.empty(), "the field has no room for a non-player character.");
  // A tracking NPC goes to the free cell nearest the player, any other to the one nearest its
  // drawn position. Equal distances go to the cell that comes first in the list.
  const PuzzleBoardPoint wanted = npc.IsTracking ? field.PlayerCharacter->Position : npc.Position;
  npc.Position = *std::ranges::min_element(cells, {}, [&](PuzzleBoardPoint cell) { return cell.Distance(wanted); });
}

void PlaceAllies(const PuzzleField& field, const FieldLayoutInformation& layout) {
  InGameCharacterData& player = *field.PlayerCharacter;
  // The player is placed first because a tracking NPC's cell is derived from the player's.
  player.SetPosition(layout.player.get());
  player.ResetStatusAilmentData();

  for (std::size_t i = 0; i < field.NonPlayerCharacters.size(); ++i) {
    InGameCharacterData& npc = *field.NonPlayerCharacters[i];
    // Layout cells are matched to NPCs by index. With two cells and three NPCs, the third takes
    // the default position, even if it is tracking.
    if (i >= layout.nonPlayerCharacters.size()) {
      npc.SetPosition(InGameCharacterData::DefaultNonPlayerPosition);
    } else if (npc.IsTracking) {
      npc.SetPosition(PuzzleBoardPoint(player.Position.X, player.Position.Y + 1));
    } else {
      npc.SetPosition(&layout.nonPlayerCharacters[i]);
    }
    npc.ResetStatusAilmentData();
  }
  // A separate pass, so that no NPC is checked while another still stands on its cell from the
  // previous wave.
  for (const auto& npc : field.NonPlayerCharacters) MoveAsideIfCrowded(*npc, field);
}

void ChangeToNextWave(Battle& whole, const CurrentBattle& battle) {
  battle.Status->SetTurnBonusResult(TurnBonusService(whole).Calculate());
  battle.Status->AdvanceWave(whole);
  const WaveInformation& wave = Deref(battle.Status->CurrentWave, "the next wave");

  // The player and the NPCs carry over into the new field; the enemies are looked up by the new
  // wave's id.
  const FieldPtr field =
      PuzzleFieldFactory().Create(battle.Player, InGameEnemyCharacterRepository(whole).FindByWaveId(wave.WaveId),
                                  battle.Field->NonPlayerCharacters, wave);
  PlaceAllies(*field, wave.Layout);
  PuzzleFieldRepository(whole).Set(field);

  PuzzleBoardRepository(whole).Clear();
  PuzzleBoardRepository(whole).Set(PuzzleBoardFactory().CreateForWave(whole, wave.OrderNumber, field->Barricades));
}

// The player's fall comes first: going down with the last enemy is a defeat.
WaveAdvanceStatus JudgePhase(Battle& whole, const CurrentBattle& battle) {
  InGameStatus& status = *battle.Status;
  if (InGameCharacterSpecification().IsDead(battle.Player)) {
    status.MissionFailed();
    return WaveAdvanceStatus::Failed;
  }
  if (!WaveCompleteSpecification().IsCompleted(*battle.Field)) return WaveAdvanceStatus::None;

  battle.Statistics->SetWaveClearCount(status.WaveNumber(), status.TurnCount);
  // Must precede the emergency check: without emergency waves both limits can be equal, and the
  // battle is then complete.
  if (status.WaveNumber() >= status.TotalWaveNumber) {
    status.Complete();
    return WaveAdvanceStatus::Compete;
  }
  // With 3 normal waves of 4, clearing wave 3 asks for confirmation first. Once JoinEmergencyWave
  // is set, the same test lets the battle go on to wave 4.
  if (status.WaveNumber() >= status.NormalWaveNumber && !status.JoinEmergencyWave) {
    status.NextEmergencyWave();
    return WaveAdvanceStatus::ConfirmEmergencyWave;
  }
  ChangeToNextWave(whole, battle);
  return WaveAdvanceStatus::Advance;
}

}  // namespace

// Relies on fallen enemies being taken out of the list, not just being at zero hitpoints.
bool WaveCompleteSpecification::IsCompleted(const PuzzleField& field) const { return field.Enemies.empty(); }

WaveAdvanceStatus JudgeWave(BattleSession& session) {
  const CurrentBattle battle(session.Battle);
  // A route that clears the wave is never removed, so it has to be counted here.
  battle.Statistics->SetHighestRemoveBlockCount(static_cast<int>(battle.Board->SelectedBlocks.size()) - 1);
  const WaveAdvanceStatus outcome = JudgePhase(session.Battle, battle);
  // The callback holds a pointer to the session, which must therefore outlive the phase.
  if (outcome != WaveAdvanceStatus::None)
    BattlePhase::AtEnd(session.Battle, [session = &session] { SuspendDataSaveService(*session).Save(); });
  return outcome;
}

WaveAdvanceStatus WaveAdvanceService::Advance(bool /*isTurnEnd*/) const { return Issue(*session, WaveAdvance{}); }

}  // namespace Vantle
