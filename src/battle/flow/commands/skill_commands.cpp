// The active skills of the player, of the player's equipment and of a member: what each would aim at, and what it does.
#include "base/format.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/commands/battle_command.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/characters/active_skill_power.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/skills/skill_actions_factory.h"
#include "battle/rules/skills/skill_targets.h"
#include "domain/equipment/equipment_information.h"

namespace Vantle {
namespace {

// Percentage is a fraction here: 1.0 is a full gauge, and 0.99 is not yet enough.
bool IsGaugeCharged(const ActiveSkillPower& gauge) { return gauge.Percentage() >= 1.0f; }

SkillActionsFactory PlayerSideSkillFactory(Battle& battle) {
  return {battle.Random, NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter()),
          NotNull(PuzzleFieldRepository(battle).Current())};
}

// The gauge is emptied first: advancing the wave may add its turn bonus and save the battle.
WaveAdvanceStatus FinishActiveSkill(BattleSession& session, ActiveSkillPower& gauge, const SkillActions& skill) {
  gauge.Clear();
  // The dead and the broken leave the field before the wave is checked, so that Advance finds it
  // without them.
  const FieldPtr field = PuzzleFieldRepository(session.Battle).Current();
  RemoveDeadCharacters(*field, skill.DamagedTargets);
  RemoveBrokenGimmicks(*field, skill.DamagedGimmicks);
  return WaveAdvanceService(session).Advance(false);
}

// Every skill is fired by the player, from the player's cell, at the targets that its range covers then.
SkillPreview Aim(const Battle& battle, const ActiveSkillPower& gauge, const ActiveSkillInformationBase* skill) {
  // BattleGoesOn comes first, as it also proves that there is a player, who is read below. A
  // missing skill gives the same empty answer as a gauge that is not full, so callers may pass
  // null. MayRun does not depend on Targets.
  if (!BattleGoesOn(battle) || !battle.Field || !skill || !IsGaugeCharged(gauge)) return {};
  const CharacterPtr& player = battle.PlayerCharacter;
  return {.MayRun = true,
          .Targets = GetSkillTargetsService(battle.Field)
                         .GetCharacters(player, player->Position, skill->AttackRange, skill->AttackTargetTypeId,
                                        skill->ThroughBlockFlag)};
}

// Null both when the battle has no team and when the team has no such member.
MemberPtr MemberOf(const Battle& battle, int userCharacterId) {
  return battle.Team ? battle.Team->GetMember(userCharacterId) : nullptr;
}

}  // namespace

SkillPreview PlayerSkill::Query(const Battle& battle) const {
  // Tested here although Aim tests it again, because the arguments to Aim already read through the
  // player.
  if (!battle.PlayerCharacter) return {};
  return Aim(battle, battle.PlayerCharacter->ActiveSkillPower, battle.PlayerCharacter->ActiveSkill.get());
}

PlayerSkill::Result PlayerSkill::Execute(BattleSession& session) const {
  Battle& battle = session.Battle;
  const CharacterPtr player = NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter());
  // Returns before the factory is called, so a gauge that is not full leaves the gauge, the field
  // and the wave as they were.
  if (!IsGaugeCharged(player->ActiveSkillPower)) return nullptr;

  // No separate call runs the skill: FinishActiveSkill reads its damaged targets straight after,
  // so they are settled once the factory returns.
  const auto skill = PlayerSideSkillFactory(battle).CreatePlayerActiveSkill(player->ActiveSkill, Count);
  // The payload is built last, since the wave's status is one of its arguments. By then the gauge
  // is empty and the wave has been checked.
  return std::make_shared<PlayerActiveSkillResultPayload>(FinishActiveSkill(session, player->ActiveSkillPower, *skill),
                                                          player, *skill);
}

SkillPreview EquipmentSkill::Query(const Battle& battle) const {
  const CharacterPtr& player = battle.PlayerCharacter;
  // A player may carry no equipment. Equipment without a skill passes this test and gets its empty
  // answer from Aim.
  if (!player || !player->Equipment) return {};
  return Aim(battle, player->EquipmentSkillPower, player->Equipment->ActiveSkill.get());
}

EquipmentSkill::Result EquipmentSkill::Execute(BattleSession& session) const {
  Battle& battle = session.Battle;
  const CharacterPtr player = NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter());
  if (!IsGaugeCharged(player->EquipmentSkillPower)) return nullptr;

  const auto skill = PlayerSideSkillFactory(battle).CreatePlayerEquipmentSkill(player->Equipment, Count);
  // Only the equipment's own gauge is spent; the one for the player's active skill is a separate
  // field and is not cleared here.
  return std::make_shared<EquipmentActiveSkillResultPayload>(
      FinishActiveSkill(session, player->EquipmentSkillPower, *skill), player, *skill);
}

SkillPreview MemberSkill::Query(const Battle& battle) const {
  const MemberPtr member = MemberOf(battle, Member);
  // An unknown member merely gets an empty preview here, while Execute fails on one.
  if (!member) return {};
  return Aim(battle, member->ActiveSkillPower, member->ActiveSkill.get());
}

MemberSkill::Result MemberSkill::Execute(BattleSession& session) const {
  Battle& battle = session.Battle;
  const MemberPtr member = NotNull(InGameEntryTeamRepository(battle).Team())->GetMember(Member);
  if (!member) Fail(Format("inGameTeamMember not found. userCharacterId={0}", Member));
  // The order of these tests decides the outcome: an unknown member fails whatever the gauge, but
  // a member without a skill fails only once its gauge is full, and gives null until then.
  if (!IsGaugeCharged(member->ActiveSkillPower)) return nullptr;
  if (!member->ActiveSkill) Fail(Format("memberCharacter not found. userCharacterId={0}", Member));

  // The member's skill also comes from the player's side factory, so it too needs a player and a
  // current field. The gauge that is emptied afterwards is the member's.
  const auto skill = PlayerSideSkillFactory(battle).CreateMemberActiveSkill(member->ActiveSkill, member, Count);
  return std::make_shared<MemberActiveSkillResultPayload>(FinishActiveSkill(session, member->ActiveSkillPower, *skill),
                                                          member, *skill);
}

}  // namespace Vantle
