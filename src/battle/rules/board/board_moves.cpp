/*
 * Changes the drawn route and reports the outcome in payloads. Select and Deselect first change
 * the board's selection, then work out what may follow and which charge skills are on offer, since
 * both are read from the changed route. The targets of a selected block are kept in
 * TargetEnemyRepository, where Deselect finds them again. PreviewSelect applies the same route
 * rules to a lengthened copy and leaves the battle as it is. RemoveSelectedBlocks closes the cycle
 * by taking the route off the board and refilling it.
 */
#include "battle/rules/board/board_moves.h"

#include <algorithm>

#include "base/log.h"
#include "battle/rules/battle.h"
#include "battle/rules/board/puzzle_board.h"
#include "battle/rules/characters/attack_targets.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/skills/charge_skill_availability.h"

namespace Vantle {
namespace {

int RouteLength(const CurrentBattle& battle) { return static_cast<int>(battle.Board->SelectedBlocks.size()); }

bool HasReachedParalysisLimit(const InGameCharacterData& player, const BlockList& route) {
  const std::optional<int> limit = ParalysisRouteLimit(player);
  // The starting block counts: with a limit of 4, a route of 4 blocks, which is three steps, has
  // reached it. The first test is for presence, so a limit of 0 still applies.
  return limit && std::ssize(route) >= *limit;
}

BlockList NextBlocks(const Battle& battle, const BlockList& route) {
  // The route must not be empty. It is passed on as given instead of being read from the board,
  // which lets PreviewSelect ask about a block that is not selected.
  return PuzzleBlockExtractService().Extract(route.back()->Position, route, *battle.Status, *battle.Board,
                                             *battle.Field, *battle.PlayerCharacter);
}

CharacterList EnemiesInReachOfParty(const Battle& battle, PuzzleBoardPoint cell) {
  const GetTargetEnemyService enemiesInRange(battle.Field);
  CharacterList targets = enemiesInRange.Get(cell, battle.PlayerCharacter->AttackRange);
  for (const auto& member : battle.Team->GetAll()) {
    for (const auto& enemy : enemiesInRange.Get(cell, member->AttackRange)) {
      // An enemy within several ranges is listed once, at the place where it was first found, with
      // those in the player's range in front.
      if (std::ranges::find(targets, enemy) == targets.end()) targets.push_back(enemy);
    }
  }
  return targets;
}

void OfferChargeSkills(RouteSelectionPayload& payload, const CurrentBattle& battle, bool isUseCBall) {
  const PuzzleBlock& end = *payload.CurrentBlock;
  // The player's own cell earns no charge: a route of 5 blocks gives a count of 4, and the
  // player's cell alone gives 0.
  const int chargeCount = RouteLength(battle) - 1;
  const auto playerSkill = battle.Player->GetChargeSkill(chargeCount);
  if (CheckExecutableChargeSkillService(battle.Field).Check(battle.Player, end.Position, playerSkill)) {
    payload.PlayerChargeSkill = playerSkill;
  }
  GetUsableMemberChargeSkillService memberSkills(battle.Field, isUseCBall);
  payload.MemberChargeSkills =
      memberSkills.Get(battle.Player, end.Position, battle.Team->GetAll(), chargeCount, end.Attribute);
  // The ids belong to the skills that Get has just returned, so they are asked of the same object
  // and after it.
  payload.UseChargeSkillMembers = memberSkills.GetUserCharacterIdList();
}

// Expects the selectable blocks to be in the payload already.
void DescribeRoute(RouteSelectionPayload& payload, const Battle& whole, const CurrentBattle& battle,
                   const ForcedRoute& forceRoot, bool isUseCBall) {
  const BlockList& route = battle.Board->SelectedBlocks;
  payload.SelectedBlocks = route;
  payload.CurrentBlock = route.back();
  if (route.size() >= 2) payload.BeforeBlock = route[route.size() - 2];
  // Starts from a copy of all blocks and takes away the route and the selectable ones. Of 30
  // blocks with 3 in the route and 2 selectable, 25 remain. This is why the selectable blocks must
  // be filled in earlier.
  payload.UnselectableBlocks = battle.Board->Blocks;
  for (const auto& block : route) std::erase(payload.UnselectableBlocks, block);
  for (const auto& block : payload.SelectableBlocks) std::erase(payload.UnselectableBlocks, block);
  payload.MobileBlocks = PuzzleBlockGetMobilePointsService(whole).Calculate(forceRoot);
  OfferChargeSkills(payload, battle, isUseCBall);
}

}  // namespace

namespace BoardMoves {

std::shared_ptr<SelectBlockPayload> Select(Battle& whole, PuzzleBoardPoint cell, const ForcedRoute& forceRoot,
                                           bool isUseCBall) {
  Log::Info("Select x={0} y={1}", cell.X, cell.Y);
  const CurrentBattle battle(whole);
  // Comes before the rest because the limit, the next blocks and the payload all read the
  // lengthened route.
  const BlockPtr block = battle.Board->Select(cell.X, cell.Y);

  auto payload = std::make_shared<SelectBlockPayload>();
  if (!HasReachedParalysisLimit(*battle.Player, battle.Board->SelectedBlocks)) {
    // Left empty at the paralysis limit, which makes all blocks outside the route unselectable in
    // DescribeRoute. A forced route does not narrow this list, only MobileBlocks.
    payload->SelectableBlocks = NextBlocks(whole, battle.Board->SelectedBlocks);
  }
  payload->Targets = EnemiesInReachOfParty(whole, block->Position);
  TargetEnemyRepository(whole).Set(block, payload->Targets);
  DescribeRoute(*payload, whole, battle, forceRoot, isUseCBall);
  return payload;
}

SelectionPreview PreviewSelect(const Battle& whole, PuzzleBoardPoint cell, const ForcedRoute& forceRoot) {
  const BattleAsItStands battle(whole);
  SelectionPreview preview;
  const BlockPtr block = battle.Board->GetBlock(cell);
  // Tests only that there is a block and that the route lacks it; whether the cell adjoins the
  // route's end is not asked. On failure the other fields keep their defaults, with each cell
  // UNSELECT.
  preview.MayRun =
      block && std::ranges::find(battle.Board->SelectedBlocks, block) == battle.Board->SelectedBlocks.end();
  if (!preview.MayRun) return preview;
  preview.Route = battle.Board->SelectedBlocks;
  preview.Route.push_back(block);
  if (!HasReachedParalysisLimit(*battle.Player, preview.Route)) preview.Reach = NextBlocks(whole, preview.Route);
  preview.Mobility = PuzzleBlockGetMobilePointsService(whole).Calculate(preview.Route, forceRoot);
  preview.Targets = EnemiesInReachOfParty(whole, cell);
  return preview;
}

std::shared_ptr<DeselectBlockPayload> Deselect(Battle& whole, const ForcedRoute& forceRoot, bool isUseCBall) {
  const CurrentBattle battle(whole);
  if (RouteLength(battle) < 2) return nullptr;

  auto payload = std::make_shared<DeselectBlockPayload>();
  // Kept before the board drops it, as it is the key to its targets below.
  payload->DeselectBlock = battle.Board->SelectedBlocks.back();
  battle.Board->Deselect();
  // The paralysis limit is not asked again: a route that was within it is below it once a block is
  // gone.
  payload->SelectableBlocks = NextBlocks(whole, battle.Board->SelectedBlocks);
  // Must be read before Remove forgets the entry.
  payload->Untargets = TargetEnemyRepository(whole).Find(payload->DeselectBlock);
  TargetEnemyRepository(whole).Remove(payload->DeselectBlock);
  DescribeRoute(*payload, whole, battle, forceRoot, isUseCBall);
  return payload;
}

std::shared_ptr<ClearSelectBlockPayload> ClearSelection(Battle& battle) {
  // Empties the whole route, the player's own cell included, which Deselect never does. The blocks
  // themselves stay on the board.
  CurrentBattle(battle).Board->SelectedBlocks.clear();
  return std::make_shared<ClearSelectBlockPayload>();
}

std::shared_ptr<RemoveBlockPayload> RemoveSelectedBlocks(Battle& whole) {
  const CurrentBattle battle(whole);
  if (RouteLength(battle) == 0) return nullptr;
  // Counted while the route is still selected, and without the player's own cell: 6 selected
  // blocks are recorded as 5.
  battle.Statistics->SetHighestRemoveBlockCount(RouteLength(battle) - 1);

  const PuzzleBoardPoint cell = battle.Player->Position;
  auto payload = std::make_shared<RemoveBlockPayload>();
  payload->StartPoint = cell;
  // The order matters: removal opens the gaps, packing lets the remaining blocks fall into them,
  // and only then are new blocks created for the places left over.
  battle.Board->RemoveSelectedBlocks(cell.X, cell.Y);
  payload->MoveBlocks = battle.Board->PackBloacks(cell.X, cell.Y);
  payload->CreatedBlocks = battle.Board->SetNewBlocks(
      whole.Random, PuzzleBlockAttributeSpecification::ReservedFor(whole.ReservedBlocks, battle.Status->WaveNumber(),
                                                                   battle.Status->TotalWaveTurnCount));
  // The stored targets are keyed by blocks of the route that has just been removed.
  TargetEnemyRepository(whole).Clear();
  return payload;
}

std::shared_ptr<InitialPlacementBlockPayload> InitialPlacement(const Battle& whole) {
  const BattleAsItStands battle(whole);
  auto payload = std::make_shared<InitialPlacementBlockPayload>();
  payload->StartPoint = battle.Player->Position;
  payload->MoveBlocks = battle.Board->Blocks;
  return payload;
}

}  // namespace BoardMoves
}  // namespace Vantle
