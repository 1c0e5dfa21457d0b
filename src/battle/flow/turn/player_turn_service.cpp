/*
 * Plays the player's phase on the session's battle, both the opening of a turn and the walk along
 * a drawn route. Each service gathers what happens in one PlayerCharacterActions, and
 * FinishPlayerPhase turns that into the payload. The wave check comes last, once the dead are off
 * the field and the gauges are filled and read.
 */
#include "battle/flow/turn/player_turn_service.h"

#include "base/planted_fault.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/actions/player_character_actions.h"
#include "battle/rules/current_battle.h"

namespace Vantle {
namespace {

// True when any went off.
bool SetOffFloorGimmicks(PlayerCharacterActions& actions, PuzzleField& field) {
  // With no gimmick set off the field is left as it is; otherwise the dead leave it at once,
  // before the walk goes on.
  if (actions.LaunchFloorGimmick() == 0) return false;
  field.RemoveDeadNonPlayerCharacters();
  return true;
}

// WalkAlong asks this only after a gimmick went off, so a paralysis the player already had does
// not by itself stop a step.
bool CannotWalkOn(const CharacterPtr& player) {
  return InGameCharacterSpecification().IsDead(player) ||
         player->HasStatusAilment(StatusAilmentEffectType::Paralysis) ||
         player->HasStatusAilment(StatusAilmentEffectType::Sleep);
}

// False when a floor gimmick stopped the player. The selection then keeps only the blocks left behind.
bool WalkAlong(PlayerCharacterActions& actions, const BlockList& blocks, const CurrentBattle& battle) {
  int index = 0;
  for (const auto& block : blocks) {
    // The first block is where the player stands, so it counts as no move and has no attribute. A
    // route of four blocks calls Move and Attack four times but adds three to the move count.
    const Attribute attribute = index == 0 ? Attribute::None : Deref(block, "a block of the route").Attribute;
    if (index > 0) battle.Status->AddMoveCount(attribute);
    actions.Move();
    if (SetOffFloorGimmicks(actions, *battle.Field) && CannotWalkOn(battle.Player)) {
      // Stopped at index 2, the player keeps blocks 0 and 1 selected, and the block it stopped on
      // gives neither its item nor an attack.
      battle.Board->ReleaseSelectedBlocks(index);
      return false;
    }
    actions.LaunchFieldItem();
    actions.Attack(attribute);
    // A test may have the route break off once the player has taken its first step.
    if (index == 1) PlantedFaults::FireIfPlanted(FaultKind::Battle);
    ++index;
  }
  return true;
}

std::optional<OrderedMap<int, float>> ChargeMemberGauges(const InGameEntryTeam& team, int chargeCount) {
  // Without a charge no gauge changes, and the payload carries no member gauges instead of
  // unchanged ones.
  if (chargeCount < 1) return std::nullopt;
  OrderedMap<int, float> fractions;
  for (const auto& member : team.GetAll()) {
    member->ActiveSkillPower.AddValue(chargeCount);
    fractions[member->UserCharacterId] = member->ActiveSkillPower.Percentage();
  }
  return fractions;
}

// The gauges are read before the wave check, whose turn bonus has an animation of its own.
std::shared_ptr<PlayerTurnPayload> FinishPlayerPhase(const PlayerCharacterActions& actions, const CurrentBattle& battle,
                                                     BattleSession& session) {
  // The dead must be gone before Advance below looks at how the wave stands.
  RemoveDeadCharacters(*battle.Field, actions.DieTargets);

  auto payload = std::make_shared<PlayerTurnPayload>();
  payload->PlayerCharacter = battle.Player;
  payload->PlayerCharacterrActions = actions.Actions;
  payload->PlayerCharacterrChargeSkillActions = actions.ChargeSkillActions;
  payload->PlayerCharacterrCooperationAttackActions = actions.CooperationAttackActions;
  payload->AttackedMembers = actions.AttackedMembers;
  payload->DamagedTargets = actions.DamagedTargets;
  payload->DamagedGimmicks = actions.DamagedTargetGimmicks;
  payload->StartUncontrollableEnemies = actions.StartUncontrollableEnemies;
  payload->PlayerSkillPower = battle.Player->ActiveSkillPower.Percentage();
  payload->EquipmentSkillPower = battle.Player->EquipmentSkillPower.Percentage();
  payload->Status = WaveAdvanceService(session).Advance(false);
  return payload;
}

}  // namespace

// Nothing is walked here, so the actions get an empty block list, and the payload's member gauges
// and route stay unset.
std::shared_ptr<PlayerTurnPayload> PlayerTurnStartService::Execute() const {
  const CurrentBattle battle(session->Battle);
  PlayerCharacterActions actions(session->Battle.Random, battle.Player, {}, battle.Field, battle.Team, false,
                                 battle.Status);
  // Only death withholds the item under the player; paralysis or sleep from the gimmick does not,
  // unlike during a walk.
  const bool hasFallen =
      SetOffFloorGimmicks(actions, *battle.Field) && InGameCharacterSpecification().IsDead(battle.Player);
  if (!hasFallen) actions.LaunchFieldItem();

  auto payload = FinishPlayerPhase(actions, battle, *session);
  payload->IsPlayerTurnStart = true;
  return payload;
}

std::shared_ptr<PlayerTurnPayload> PlayerTurnService::Execute() const {
  const CurrentBattle battle(session->Battle);
  const BlockList blocks = battle.Board->GetBlocks(route);
  PlayerCharacterActions actions(session->Battle.Random, battle.Player, blocks, battle.Field, battle.Team, isUseCBall,
                                 battle.Status);

  // Comes before the sleep check, which therefore goes by the ailments as the count down leaves
  // them.
  actions.StatusCountDown();
  if (battle.Player->HasStatusAilment(StatusAilmentEffectType::Sleep)) {
    // A sleeping player does not walk at all, and a walk cut short forfeits the charge skill and
    // the cooperation attack.
    actions.Sleep();
  } else if (WalkAlong(actions, blocks, battle)) {
    actions.ChargeSkill();
    actions.CooperationAttack();
  }
  // These run in every case, also after sleep or a walk that was cut short.
  actions.Regenerate();
  actions.Poison();
  actions.Burn();
  actions.StatusRelease();

  // Filled before FinishPlayerPhase, which reads both gauges for the payload. The player's skill
  // and the members' gain by the charge count, the equipment's by the player's attacks.
  battle.Player->ActiveSkillPower.AddValue(actions.ChargeCount);
  battle.Player->EquipmentSkillPower.AddValue(actions.PlayerAttackCount);
  auto memberGauges = ChargeMemberGauges(*battle.Team, actions.ChargeCount);

  auto payload = FinishPlayerPhase(actions, battle, *session);
  payload->MemberSkillPower = std::move(memberGauges);
  if (!route.empty()) payload->Route = route;
  return payload;
}

}  // namespace Vantle
