/*
 * Runs each change to the drawn route as an input of the battle. A service hands
 * BattlePhase::RunInput a description of the input, with its entry and arguments, and a closure
 * that does the work and returns the payload for the view. Inside the closures the selection is
 * changed first, and the next blocks, targets and charge skills are then derived from it. The
 * board's selection and the targets stored for its blocks are the state that the services share.
 * The steps match those in BoardMoves, so a change to a rule concerns both places.
 */
#include "battle/rules/board/board_services.h"

#include <algorithm>
#include "battle/rules/battle_phase.h"

#include "base/log.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/characters/attack_targets.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/skills/charge_skill_availability.h"

namespace Vantle {
namespace {

// Made signed so that taking 1 from an empty route gives -1 instead of wrapping round to a huge
// number.
int RouteLength(const CurrentBattle& battle) { return static_cast<int>(battle.Board->SelectedBlocks.size()); }

bool HasReachedParalysisLimit(const CurrentBattle& battle) {
  const std::optional<int> limit = ParalysisRouteLimit(*battle.Player);
  // Reached as soon as the route is as long as the limit, starting block included: with a limit of
  // 3 the player can take two steps. Without paralysis there is no limit and the answer is false.
  return limit && RouteLength(battle) >= *limit;
}

BlockList NextBlocks(const CurrentBattle& battle) {
  const PuzzleBoardPoint end = battle.Board->SelectedBlocks.back()->Position;
  // This overload of Extract leaves out the blocks selected on the board, so the selection must
  // already be up to date here. It must also hold at least one block.
  return PuzzleBlockExtractService().Extract(end.X, end.Y, battle.Status, battle.Board, battle.Field, battle.Player);
}

CharacterList EnemiesInReachOfParty(const CurrentBattle& battle, PuzzleBoardPoint cell) {
  const GetTargetEnemyService enemiesInRange(battle.Field);
  CharacterList targets = enemiesInRange.Get(cell, battle.Player->AttackRange);
  for (const auto& member : battle.Team->GetAll()) {
    for (const auto& enemy : enemiesInRange.Get(cell, member->AttackRange)) {
      // The ranges of the player and the members are all laid from the same cell and often
      // overlap, so an enemy already found is skipped. If the player reaches A and B and a member
      // reaches B and C, the result is A, B, C.
      if (std::ranges::find(targets, enemy) == targets.end()) targets.push_back(enemy);
    }
  }
  return targets;
}

void OfferChargeSkills(RouteSelectionPayload& payload, const CurrentBattle& battle, bool isUseCBall) {
  const PuzzleBlock& end = *payload.CurrentBlock;
  // Counts steps, not blocks: 4 selected blocks give a charge of 3. The same count serves the
  // player's skill and those of the members.
  const int chargeCount = RouteLength(battle) - 1;
  const auto playerSkill = battle.Player->GetChargeSkill(chargeCount);
  if (CheckExecutableChargeSkillService(battle.Field).Check(battle.Player, end.Position, playerSkill)) {
    // Stays null when the skill cannot be executed from the route's last cell.
    payload.PlayerChargeSkill = playerSkill;
  }
  GetUsableMemberChargeSkillService memberSkills(battle.Field, isUseCBall);
  payload.MemberChargeSkills =
      memberSkills.Get(battle.Player, end.Position, battle.Team->GetAll(), chargeCount, end.Attribute);
  payload.UseChargeSkillMembers = memberSkills.GetUserCharacterIdList();
}

// Expects the selectable blocks to be in the payload already.
void DescribeRoute(RouteSelectionPayload& payload, Battle& whole, const CurrentBattle& battle,
                   const ForcedRoute& forceRoot, bool isUseCBall) {
  const BlockList& route = battle.Board->SelectedBlocks;
  payload.SelectedBlocks = route;
  payload.CurrentBlock = route.back();
  // With only the player's cell selected there is no block before the current one, and the index
  // would wrap below 0.
  if (route.size() >= 2) payload.BeforeBlock = route[route.size() - 2];
  payload.UnselectableBlocks = battle.Board->Blocks;
  for (const auto& block : route) std::erase(payload.UnselectableBlocks, block);
  // Together with the line above, this leaves each block of the board in just one of the three
  // lists, provided that the selectable blocks were set before the call.
  for (const auto& block : payload.SelectableBlocks) std::erase(payload.UnselectableBlocks, block);
  // Reads the selection from the battle, not from the payload, so the board must have been changed
  // by now.
  payload.MobileBlocks = PuzzleBlockGetMobilePointsService(whole).Calculate(forceRoot);
  OfferChargeSkills(payload, battle, isUseCBall);
}

}  // namespace

std::shared_ptr<SelectBlockPayload> SelectBlockService::Select(int x, int y, const ForcedRoute& forceRoot,
                                                               bool isUseCBall) const {
  // The closure captures the arguments by reference, so it has to run before this call returns.
  // The description repeats all four of them, as the closure's result depends on each.
  return BattlePhase::RunInput(
      *this->battle,
      {.Entry = BattleEntry::Select, .Cells = {PuzzleBoardPoint(x, y)}, .Forced = forceRoot, .IsUseCBall = isUseCBall},
      [&]() -> std::shared_ptr<SelectBlockPayload> {
        Log::Info("Select x={0} y={1}", x, y);
        const CurrentBattle battle(*this->battle);
        // The block returned is used unchecked below, so the cell must be one that the board can
        // select.
        const BlockPtr block = battle.Board->Select(x, y);

        auto payload = std::make_shared<SelectBlockPayload>();
        // At the limit the list stays empty, and DescribeRoute then counts all blocks outside the
        // route as unselectable.
        if (!HasReachedParalysisLimit(battle)) payload->SelectableBlocks = NextBlocks(battle);
        payload->Targets = EnemiesInReachOfParty(battle, block->Position);
        // Stored under the block, so that Deselect can report the same enemies as no longer
        // targeted when this block is taken back.
        TargetEnemyRepository(*this->battle).Set(block, payload->Targets);
        DescribeRoute(*payload, *this->battle, battle, forceRoot, isUseCBall);
        return payload;
      });
}

std::shared_ptr<DeselectBlockPayload> DeselectBlockService::Deselect(const ForcedRoute& forceRoot,
                                                                     bool isUseCBall) const {
  // The return type of the closure is spelled out because it returns nullptr on one path and a
  // payload on the other, from which no single type could be deduced.
  return BattlePhase::RunInput(*this->battle,
                               {.Entry = BattleEntry::Deselect, .Forced = forceRoot, .IsUseCBall = isUseCBall},
                               [&]() -> std::shared_ptr<DeselectBlockPayload> {
                                 const CurrentBattle battle(*this->battle);
                                 // Leaves before anything is changed, so a route of only the
                                 // player's cell stays selected.
                                 if (RouteLength(battle) < 2) return nullptr;

                                 auto payload = std::make_shared<DeselectBlockPayload>();
                                 payload->DeselectBlock = battle.Board->SelectedBlocks.back();
                                 battle.Board->Deselect();
                                 // Follows the shortened route. Back at the player's own cell, the
                                 // neighbours of any attribute are on offer again.
                                 payload->SelectableBlocks = NextBlocks(battle);
                                 // Find has to come before Remove, or there would be nothing left
                                 // to report.
                                 payload->Untargets = TargetEnemyRepository(*this->battle).Find(payload->DeselectBlock);
                                 TargetEnemyRepository(*this->battle).Remove(payload->DeselectBlock);
                                 DescribeRoute(*payload, *this->battle, battle, forceRoot, isUseCBall);
                                 return payload;
                               });
}

std::shared_ptr<ClearSelectBlockPayload> ClearSelectBlockService::Clear() const {
  return BattlePhase::RunInput(*this->battle, {.Entry = BattleEntry::ClearSelection},
                               [&]() -> std::shared_ptr<ClearSelectBlockPayload> {
                                 // Drops the selection in one go, with no falling and no new
                                 // blocks, and succeeds on an empty route too.
                                 CurrentBattle(*battle).Board->SelectedBlocks.clear();
                                 return std::make_shared<ClearSelectBlockPayload>();
                               });
}

std::shared_ptr<RemoveBlockPayload> RemoveBlockService::RemoveSelectedBlock() const {
  return BattlePhase::RunInput(
      *this->battle, {.Entry = BattleEntry::RemoveBlocks}, [&]() -> std::shared_ptr<RemoveBlockPayload> {
        const CurrentBattle battle(*this->battle);
        // With nothing selected, neither the statistics nor the random source is touched.
        if (RouteLength(battle) == 0) return nullptr;
        battle.Statistics->SetHighestRemoveBlockCount(RouteLength(battle) - 1);

        const PuzzleBoardPoint cell = battle.Player->Position;
        auto payload = std::make_shared<RemoveBlockPayload>();
        payload->StartPoint = cell;
        // Removal, fall and refill build on each other: packing needs the gaps, and new blocks can
        // be placed only once it is settled which cells stay empty. The moved and the created
        // blocks go into separate lists.
        battle.Board->RemoveSelectedBlocks(cell.X, cell.Y);
        payload->MoveBlocks = battle.Board->PackBloacks(cell.X, cell.Y);
        payload->CreatedBlocks = battle.Board->SetNewBlocks(
            this->battle->Random,
            PuzzleBlockAttributeSpecification::ReservedFor(this->battle->ReservedBlocks, battle.Status->WaveNumber(),
                                                           battle.Status->TotalWaveTurnCount));
        TargetEnemyRepository(*this->battle).Clear();
        return payload;
      });
}

std::shared_ptr<InitialPlacementBlockPayload> InitialPlacementBlockService::Start() const {
  // Runs outside BattlePhase::RunInput, unlike the other services, as it only reads the player's
  // position and the blocks.
  const CurrentBattle battle(*this->battle);
  auto payload = std::make_shared<InitialPlacementBlockPayload>();
  payload->StartPoint = battle.Player->Position;
  // Holds all blocks of the board, although none has moved.
  payload->MoveBlocks = battle.Board->Blocks;
  return payload;
}

}  // namespace Vantle
