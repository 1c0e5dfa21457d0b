/*
 * Carries out the attacks of the player's side and keeps what each one did, so that the outcome
 * can be read back from the record. The targets of normal and cooperation attacks are fixed on
 * construction or passed in, and each blow lands through LandHit or, for gimmicks, a plain
 * subtraction. Charge skills are left to SkillActionsFactory, and their results are merged in. All
 * three records gather the struck targets without repeats, however many attackers hit the same
 * one.
 */
#include "battle/rules/actions/player_attack_records.h"

#include "base/whole_numbers.h"
#include "battle/rules/actions/hit.h"
#include "battle/rules/characters/damage_formulas.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/skills/skill_actions_factory.h"
#include "core/constants/in_game_constant.h"

namespace Vantle {
namespace {

// Ten times the mean of what each striker would deal alone with a hit and chain bonus of 1.
int CooperationDamage(RandomGenerator& random, const std::vector<Striker>& strikers,
                      const InGameCharacterData& target) {
  int total = 0;
  for (const Striker& striker : strikers)
    total += striker.Swing(random, target, striker.AttributeAgainst(target), 1, 1).Damage;
  // Dividing as floats keeps the fraction until the end: swings of 10 and 15 give a mean of 12.5
  // and a result of 125, where whole numbers would give 120. The list must not be empty.
  const float mean = static_cast<float>(total) / static_cast<float>(strikers.size());
  return TruncateToInt(mean * InGameConstant::COOPERATION_ATTACK_DAMAGE_RATE);
}

}  // namespace

void PlayerCharacterAttack::Execute(RandomGenerator& random) {
  if (Targets.empty()) return;  // Without an enemy there is no critical roll either.
  StrikeEnemies(random, Striker::Of(random, Character), *this);
  for (const CharacterPtr& target : Targets) {
    // StrikeEnemies has stored a result for each target by now, evaded or not, so the lookup finds
    // one.
    if (!GetDamage(target)->Miss) ++PlayerAttackCount;
  }
}

void PlayerCharacterAttack::ExecuteAttackGimmick() {
  StrikeGimmicks(DamageInformation::CharacterType::Player, Character->Attribute, Character->CharacteristicType, *this);
  // Gimmicks cannot evade, so each one counts. Two enemies of which one evades, plus three
  // gimmicks, make 4. Members' hits are not added.
  PlayerAttackCount += static_cast<int>(TargetGimmicks.size());
}

void PlayerCharacterAttack::ExecuteMemberAttack(RandomGenerator& random, const MemberPtr& member, CharacterList targets,
                                                GimmickList targetGimmicks) {
  auto result = std::make_shared<MemberCharacterAttackResult>(member, std::move(targets), std::move(targetGimmicks));
  // Each member makes a critical roll of its own, and makes it even with no enemy among its
  // targets.
  const Striker striker = Striker::Of(random, *member, *Character);
  StrikeEnemies(random, striker, *result);
  StrikeGimmicks(striker.Kind, striker.Attribute, striker.Job, *result);
  MemberAttackResults.push_back(std::move(result));
}

void PlayerCharacterAttack::StrikeEnemies(RandomGenerator& random, const Striker& striker, AttackResult& result) {
  for (const CharacterPtr& target : result.Targets) {
    // The damage goes into this attacker's own result, so hits by the player and by members on one
    // enemy stay apart, while the lists of the whole step name that enemy once.
    result.damages.Set(target, LandHit(random, target, striker.Strike(random, *target, hitCount, chargeCount),
                                       StartUncontrollableEnemies));
    AppendOnce(DamagedTargets, target);
  }
}

void PlayerCharacterAttack::StrikeGimmicks(DamageInformation::CharacterType attacker, Attribute attribute,
                                           CharacteristicType job, AttackResult& result) {
  // The damage depends on the attacker's job alone; criticals, attributes and evasion play no
  // part.
  const int damage = AttackGimmickDamageSpecification().Calculate(job);
  for (const GimmickPtr& gimmick : result.TargetGimmicks) {
    // Noted before the subtraction, so that only the blow that breaks the gimmick is marked Dead
    // and not later ones on the same gimmick.
    const bool wasStanding = !gimmick->IsBroken();
    gimmick->Hitpoint.Subtract(damage);
    const DamageInformation hit{.Value = damage,
                                .Dead = wasStanding && gimmick->IsBroken(),
                                .AttackAttribute = attribute,
                                .HitCount = 1,
                                .AttckerType = attacker,
                                .TargetType = DamageInformation::CharacterType::Gimmick};
    result.gimmickDamages.Set(gimmick, std::make_shared<DamageInformation>(hit));
    AppendOnce(DamagedGimmicks, gimmick);
  }
}

void PlayerCharacterChargeSkill::Execute(RandomGenerator& random) {
  // ChargeSkill can be null, so this is to be called only when the player has a skill to fire.
  EffectPoints = Deref(ChargeSkill).CreatePoints(Character->Position);
  const auto fired = SkillActionsFactory(random, Character, puzzleField).CreatePlayerChargeSkill(ChargeSkill);
  Actions = fired->Actions;
  RangeData = fired->RangeData;
  Collect(*fired);
}

void PlayerCharacterChargeSkill::ExecuteMemberSkill(RandomGenerator& random, const MemberPtr& member,
                                                    const std::shared_ptr<CharacterChargeSkillInformation>& skill) {
  const auto fired = SkillActionsFactory(random, Character, puzzleField).CreateMemberChargeSkill(skill, member);
  // This list and MemberActions must grow together, since an id and its actions are matched by
  // index.
  MemberCharacterIds.push_back(member->UserCharacterId);
  MemberActions.push_back(fired);
  Collect(*fired);
}

void PlayerCharacterChargeSkill::Collect(const SkillActions& skill) {
  AppendOnce(DamagedTargets, skill.DamagedTargets);
  AppendOnce(DamagedGimmicks, skill.DamagedGimmicks);
  AppendOnce(StartUncontrollableEnemies, skill.StartUncontrollableEnemies);
}

void PlayerCharacterCooperationAttack::Execute(RandomGenerator& random) {
  const Striker player = Striker::Of(random, Character);
  // The player goes in first, so the mean in CooperationDamage has at least one striker to divide
  // by.
  std::vector<Striker> strikers{player};
  for (const MemberPtr& member : teamMembers) {
    // Empty team slots are skipped and do not lower the mean. Members take over the player's
    // critical factor, so the team is critical together or not at all.
    if (member) strikers.push_back(Striker::Of(*member, *Character, player.CriticalFactor));
  }

  for (const CharacterPtr& target : Targets) {
    // The combined hit is never marked critical, weak or resisted.
    Hit hit{
        .Damage = CooperationDamage(random, strikers, *target), .Attacker = player.Kind, .Attribute = player.Attribute};
    // One roll, by the player's attribute and job, decides for the combined hit: the whole team
    // hits or misses.
    RollEvasion(random, hit, *target, player.Attribute, player.Job);
    if (hit.Miss) LogMiss(*target);
    // A miss is landed too, with no damage, so that GetDamage has a result for each target.
    damages.Set(target, LandHit(random, target, hit, StartUncontrollableEnemies));
    AppendOnce(DamagedTargets, target);
  }
}

}  // namespace Vantle
