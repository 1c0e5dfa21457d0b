#include "battle/flow/turn/active_skill_services.h"

#include "base/format.h"
#include "base/require.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/turn/wave_advance_service.h"
#include "battle/rules/actions/field_rules.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/characters/active_skill_power.h"
#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/skills/skill_actions_factory.h"

namespace Vantle {
namespace {

bool IsGaugeCharged(const ActiveSkillPower& gauge) { return gauge.Percentage() >= 1.0f; }

SkillActionsFactory PlayerSideSkillFactory(Battle& battle) {
  return {battle.Random, NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter()),
          NotNull(PuzzleFieldRepository(battle).Current())};
}

// The gauge is emptied first: advancing the wave may add its turn bonus and save the battle.
WaveAdvanceStatus FinishActiveSkill(BattleSession& session, ActiveSkillPower& gauge, const SkillActions& skill) {
  gauge.Clear();
  const FieldPtr field = PuzzleFieldRepository(session.Battle).Current();
  RemoveDeadCharacters(*field, skill.DamagedTargets);
  RemoveBrokenGimmicks(*field, skill.DamagedGimmicks);
  return WaveAdvanceService(session).Advance(false);
}

}  // namespace

std::shared_ptr<PlayerActiveSkillResultPayload> UsePlayerActiveSkillService::Use(int comboCount) const {
  Battle& battle = session->Battle;
  return BattlePhase::RunInput(
      battle, {.Entry = BattleEntry::PlayerSkill, .Count = comboCount},
      [&]() -> std::shared_ptr<PlayerActiveSkillResultPayload> {
        const CharacterPtr player = NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter());
        if (!IsGaugeCharged(player->ActiveSkillPower)) return nullptr;

        const auto skill = PlayerSideSkillFactory(battle).CreatePlayerActiveSkill(player->ActiveSkill, comboCount);
        return std::make_shared<PlayerActiveSkillResultPayload>(
            FinishActiveSkill(*session, player->ActiveSkillPower, *skill), player, *skill);
      });
}

std::shared_ptr<EquipmentActiveSkillResultPayload> UseEquipmentActiveSkillService::Use(int comboCount) const {
  Battle& battle = session->Battle;
  return BattlePhase::RunInput(
      battle, {.Entry = BattleEntry::EquipmentSkill, .Count = comboCount},
      [&]() -> std::shared_ptr<EquipmentActiveSkillResultPayload> {
        const CharacterPtr player = NotNull(InGamePlayerCharacterRepository(battle).PlayerCharacter());
        if (!IsGaugeCharged(player->EquipmentSkillPower)) return nullptr;

        const auto skill = PlayerSideSkillFactory(battle).CreatePlayerEquipmentSkill(player->Equipment, comboCount);
        return std::make_shared<EquipmentActiveSkillResultPayload>(
            FinishActiveSkill(*session, player->EquipmentSkillPower, *skill), player, *skill);
      });
}

std::shared_ptr<MemberActiveSkillResultPayload> UseMemberActiveSkillService::Use(int userCharacterId,
                                                                                 int comboCount) const {
  Battle& battle = session->Battle;
  return BattlePhase::RunInput(
      battle, {.Entry = BattleEntry::MemberSkill, .CharacterId = userCharacterId, .Count = comboCount},
      [&]() -> std::shared_ptr<MemberActiveSkillResultPayload> {
        const MemberPtr member = NotNull(InGameEntryTeamRepository(battle).Team())->GetMember(userCharacterId);
        if (!member) Fail(Format("inGameTeamMember not found. userCharacterId={0}", userCharacterId));
        if (!IsGaugeCharged(member->ActiveSkillPower)) return nullptr;
        if (!member->ActiveSkill) Fail(Format("memberCharacter not found. userCharacterId={0}", userCharacterId));

        const auto skill =
            PlayerSideSkillFactory(battle).CreateMemberActiveSkill(member->ActiveSkill, member, comboCount);
        return std::make_shared<MemberActiveSkillResultPayload>(
            FinishActiveSkill(*session, member->ActiveSkillPower, *skill), member, *skill);
      });
}

}  // namespace Vantle
