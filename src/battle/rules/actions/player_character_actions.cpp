/*
 * Plays the player's turn on the field and keeps a record of what happened for later display.
 * Effects are applied at once; walking, items, attacks and ailments are stored in Actions, charge
 * skills and cooperation attacks in lists of their own. Move raises ChargeCount, which Attack,
 * ChargeSkill and CooperationAttack read, so the walk has to come first. AddDamagedTargets gathers
 * the characters hit along the way and picks out the dead.
 */
#include "battle/rules/actions/player_character_actions.h"

#include "battle/rules/actions/field_rules.h"
#include "battle/rules/actions/player_route_records.h"
#include "battle/rules/actions/player_status_records.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/characters/attack_targets.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/characters/status_effects.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_action_base.h"
#include "battle/rules/skills/charge_skill_availability.h"

namespace Vantle {

PlayerCharacterActions::PlayerCharacterActions(RandomGenerator& random, CharacterPtr playerCharacter,
                                               const BlockList& route, FieldPtr field,
                                               std::shared_ptr<InGameEntryTeam> team, bool useCBall,
                                               std::shared_ptr<InGameStatus> status)
    : CharacterActionsBase(random, std::move(playerCharacter), route, std::move(field)),
      inGameTeam(std::move(team)),
      inGameStatus(std::move(status)),
      currentBlock(route.empty() ? nullptr : route.front()),
      isUseCBall(useCBall) {}

// Once TakeNextStep gives null, further calls neither move the player nor raise ChargeCount.
void PlayerCharacterActions::Move() {
  const BlockPtr block = TakeNextStep();
  if (!block) return;

  // ChargeSkill later reads the attribute of the last block stepped on from here.
  currentBlock = block;
  // Searched from the cell that the player is about to leave, before either kind of step.
  if (const CharacterPtr follower = MeetNpc()) {
    StepWithFollower(block->Position, follower);
  } else {
    StepTo(block->Position);
  }
  ++ChargeCount;
}

// Only the first NPC around the player is looked at. Returns it if it follows.
CharacterPtr PlayerCharacterActions::MeetNpc() {
  const CharacterList near = FindNpcsAround(*puzzleField, character->Position);
  if (near.empty()) return nullptr;

  const CharacterPtr& npc = near.front();
  // Executed by hand because the result decides whether the record is kept: an NPC already in tow
  // gives false and leaves no second rescue.
  auto rescue = std::make_shared<PlayerCharacterRescue>(character, npc);
  if (rescue->Execute()) Actions.push_back(std::move(rescue));
  // Read after the rescue, so an NPC freed just now follows on this same step.
  return npc->IsTracking ? npc : nullptr;
}

// Joins consecutive steps into one record. With the player on A and the NPC on Z, a step to B
// stores the NPC path Z, A; if no other record comes between, a step to C extends it to Z, A, B.
void PlayerCharacterActions::StepWithFollower(PuzzleBoardPoint cell, const CharacterPtr& follower) {
  // Needed even when the new record is then dropped, since executing it moves both characters. The
  // follower's position read below is already the cell that the player left.
  auto step = ExecuteRecord<PlayerCharacterMove>(character, cell, follower);
  if (const auto last = std::dynamic_pointer_cast<PlayerCharacterMove>(GetLastAction())) {
    last->AddMovePoint(cell, follower->Position);
  } else {
    Actions.push_back(std::move(step));
  }
}

int PlayerCharacterActions::LaunchFloorGimmick() {
  const auto launches = LaunchGimmicksUnderfoot();
  for (const auto& launch : launches) {
    AddDamagedTargets(launch->GimmickActions->DamagedTargets);
    AddStartUncontrollableEnemies(launch->GimmickActions->StartUncontrollableEnemies);
  }
  return static_cast<int>(launches.size());
}

void PlayerCharacterActions::LaunchFieldItem() {
  const FieldItemPtr item = puzzleField->FindItem(PuzzleFieldInRangeSpecification(character->Rect()));
  if (!item) return;

  if (item->EffectType == FieldItemEffectType::Recovery) {
    Actions.push_back(ExecuteRecord<PlayerCharacterLaunchRecoveryItemByPercentage>(character, item));
  } else if (item->EffectType == FieldItemEffectType::CBall) {
    Actions.push_back(ExecuteRecord<PlayerCharacterLaunchCBall>(character, item, inGameStatus));
  } else {
    // Leaves before RemoveItem, so an item of another type stays on the field.
    return;
  }
  puzzleField->RemoveItem(item);
}

// The player and the members share one record. It gets hitCount as it stood before this attack:
// with 4 so far, 2 player targets make it 6 and a member with 3 enemies makes it 9, where the next
// Attack starts.
void PlayerCharacterActions::Attack(Attribute attribute) {
  const auto attack = ExecuteRecord<PlayerCharacterAttack>(
      random, character, GetTargetEnemyService(puzzleField).Get(character->Position, character->AttackRange),
      GetTargetAttackableGimmicksService(puzzleField).Get(character, character->Position, character->AttackRange),
      hitCount, ChargeCount);
  attack->ExecuteAttackGimmick();
  hitCount += static_cast<int>(attack->Targets.size());
  for (const MemberPtr& member : Deref(inGameTeam).GetAll()) {
    if (member && member->Attribute == attribute) AddMemberAttack(*attack, member);
  }
  // Asked only after the members have struck, since their ranges may reach targets that the
  // player's does not.
  if (!attack->IsAttacked()) return;

  Actions.push_back(attack);
  AddDamagedTargets(attack->DamagedTargets);
  AppendOnce(DamagedTargetGimmicks, attack->DamagedGimmicks);
  AddStartUncontrollableEnemies(attack->StartUncontrollableEnemies);
  RemoveBrokenGimmicks(*puzzleField, attack->DamagedGimmicks);
  PlayerAttackCount += attack->PlayerAttackCount;
}

// A member strikes with its own range, from the player's cell.
void PlayerCharacterActions::AddMemberAttack(PlayerCharacterAttack& attack, const MemberPtr& member) {
  CharacterList enemies = GetTargetEnemyService(puzzleField).Get(character->Position, member->AttackRange);
  GimmickList gimmicks =
      GetTargetAttackableGimmicksService(puzzleField).Get(character, character->Position, member->AttackRange);
  if (enemies.empty() && gimmicks.empty()) return;

  // Counted before the list is moved away. Gimmicks add nothing to the count.
  hitCount += static_cast<int>(enemies.size());
  attack.ExecuteMemberAttack(random, member, std::move(enemies), std::move(gimmicks));
  AppendOnce(AttackedMembers, member);
}

// The skills depend on the number of steps walked, so a turn without a step fires none.
void PlayerCharacterActions::ChargeSkill() {
  if (ChargeCount == 0) return;

  const auto playerSkill = character->GetChargeSkill(ChargeCount);
  const ChargeSkillAim aim =
      CheckExecutableChargeSkillService(puzzleField).Aim(character, character->Position, playerSkill);
  // Built even if the player's own skill does not fire, as the members' skills go into the same
  // record.
  const auto record =
      std::make_shared<PlayerCharacterChargeSkill>(character, playerSkill, aim.Characters, aim.Gimmicks, puzzleField);
  if (aim.Fires) record->Execute(random);

  // Each member aims at the field as the skills before its own have left it.
  const GetUsableMemberChargeSkillService memberSkills(puzzleField, isUseCBall);
  for (const MemberPtr& member : Deref(inGameTeam).GetAll()) {
    const auto skill =
        memberSkills.FindUsable(character, character->Position, member, ChargeCount, Deref(currentBlock).Attribute);
    if (skill) record->ExecuteMemberSkill(random, member, skill);
  }
  if (!record->IsActioned()) return;

  ChargeSkillActions.push_back(record);
  AddDamagedTargets(record->DamagedTargets);
  RemoveBrokenGimmicks(*puzzleField, record->DamagedGimmicks);
  AddStartUncontrollableEnemies(record->StartUncontrollableEnemies);
}

// After 14 steps this does nothing; from 15 on the team still has to allow it. The record is given
// the field's whole enemy list, with no range applied here.
void PlayerCharacterActions::CooperationAttack() {
  if (ChargeCount < CooperationAttackSteps || !Deref(inGameTeam).IsEnableCooperationAttack()) return;

  const auto attack =
      ExecuteRecord<PlayerCharacterCooperationAttack>(random, character, inGameTeam->Members, puzzleField->Enemies);
  if (!attack->IsAttacked()) return;

  CooperationAttackActions.push_back(attack);
  AddDamagedTargets(attack->DamagedTargets);
  AddStartUncontrollableEnemies(attack->StartUncontrollableEnemies);
}

// A null ailment leaves no record, so the methods below can pass on their lookup unchecked. The
// damage and regeneration records dereference the ailment and rely on this.
template <class Record>
void PlayerCharacterActions::RecordAilment(const AilmentPtr& ailment) {
  if (ailment) Actions.push_back(ExecuteRecord<Record>(random, character, ailment));
}

void PlayerCharacterActions::StatusCountDown() {
  Actions.push_back(ExecuteRecord<PlayerCharacterStatusCountDown>(character));
}

void PlayerCharacterActions::Sleep() {
  RecordAilment<PlayerCharacterSleep>(character->GetStatusAilmentData(StatusAilmentEffectType::Sleep));
}

void PlayerCharacterActions::Paralysis() {
  RecordAilment<PlayerCharacterParalysis>(character->GetStatusAilmentData(StatusAilmentEffectType::Paralysis));
}

void PlayerCharacterActions::Regenerate() { RecordAilment<PlayerCharacterRegenerate>(FindRegeneration(*character)); }

void PlayerCharacterActions::Poison() {
  RecordAilment<PlayerCharacterPoison>(character->GetStatusAilmentData(StatusAilmentEffectType::Poison));
}

void PlayerCharacterActions::Burn() {
  RecordAilment<PlayerCharacterBurn>(character->GetStatusAilmentData(StatusAilmentEffectType::Burn));
}

void PlayerCharacterActions::StatusRelease() {
  Actions.push_back(ExecuteRecord<PlayerCharacterStatusRelease>(character));
}

// Call it after the damage has been applied, as death is read from the character's present state.
// A target that survives one hit enters DieTargets when a later hit kills it.
void PlayerCharacterActions::AddDamagedTargets(const CharacterList& targets) {
  for (const CharacterPtr& target : targets) {
    AppendOnce(DamagedTargets, target);
    if (InGameCharacterSpecification().IsDead(target)) AppendOnce(DieTargets, target);
  }
}

}  // namespace Vantle
