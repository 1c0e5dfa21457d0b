/*
 * Builds the fighters of a battle from master data and the player's organization. The player's
 * stats come from InGamePlayerCharacterPrameterSpecification, which adds up characteristic,
 * equipment and team members and applies the equipment's passive skill. NPCs and enemies share
 * CreateFromMasterEnemy, which scales a master row by its level row; each factory then adds range,
 * position and behaviour. A missing enemy row, level row or player characteristic stops the
 * creation, while a missing player model, equipment or active skill is tolerated.
 */
#include "battle/rules/characters/character_factories.h"

#include <string>
#include <utility>

#include "base/format.h"
#include "base/require.h"
#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "data/master/field_repositories.h"
#include "data/master/player_repositories.h"
#include "data/master/skill_repositories.h"
#include "domain/activeskill/active_skill_repository.h"
#include "domain/player/player.h"
#include "domain/shared/stat_specification.h"
#include "domain/skill/skill_factories.h"

namespace Vantle {
namespace {

constexpr int FallbackPlayerAssetBundleId = 1;
constexpr int DebugEnemyDropMoney = 10;

// Every height other than 1 gets the 2x2 cross.
AttackRange CrossRangeFor(int height) {
  return AttackRangeFactory().Create(height == 1 ? AttackRangeType::Cross1_1x1 : AttackRangeType::Cross1_2x2,
                                     FieldDirection::None);
}

EnemySkillList SkillsOfGroup(int enemySkillGroupId) {
  return EnemyCharacterSkillInformationFactory().CreateList(
      MasterEnemySkillGroupRepository().FindByGroupId(enemySkillGroupId));
}

// Both callers dereference the result straight away, so a missing row has to end here, with the id
// in the message.
std::shared_ptr<MasterEnemyDto> RequireMasterEnemy(int enemyId) {
  auto master = MasterEnemyRepository().Find(enemyId);
  Require(master != nullptr, Format("Not Found MasterEnemyDto Id:{0}", enemyId));
  return master;
}

// What NPCs and enemies have in common: both come from a master enemy row at a level.
CharacterPtr CreateFromMasterEnemy(InGameCharacterData::CharacterType type, int id, const MasterEnemyDto& master,
                                   int levelNumber) {
  // The row is found by group and level number together. A level that the group lacks fails here
  // instead of giving an unscaled character.
  const auto level = MasterEnemyLevelRepository().Find(master.enemyLevelGroupId, levelNumber);
  Require(level != nullptr,
          Format("Not Found MasterEnemyLevelDto GroupId:{0}, Level:{1}", master.enemyLevelGroupId, levelNumber));

  auto character = std::make_shared<InGameCharacterData>(type);
  character->Id = id;
  character->CharacterId = master.id;
  character->AssetBundleId = master.assetbundleId;
  character->LevelNumber = levelNumber;
  // The master ids are used as the enum values themselves, so renumbering an enum would change
  // characters without any error. The same holds for the occupation and the action pattern below.
  character->Attribute = static_cast<Attribute>(master.attributeId);
  character->CharacteristicType = static_cast<CharacteristicType>(master.occupationId);
  // The base value comes from the enemy row and the correction from the level row. Whole-number
  // stats go through Calculate, critical and evasion through CalculateRate.
  character->Hitpoint =
      Hitpoint(EnemyPrameterSpecification::Calculate(master.hitPoint, level->hitPointCorrectionValue));
  character->AttackPower.Value = EnemyPrameterSpecification::Calculate(master.attack, level->attackCorrectionValue);
  character->Defence.Value = EnemyPrameterSpecification::Calculate(master.defense, level->defenseCorrectionValue);
  character->RecoveryPower.Value = EnemyPrameterSpecification::Calculate(master.recover, level->recoverCorrectionValue);
  character->Critical.Value =
      EnemyPrameterSpecification::CalculateRate(master.critical, level->criticalCorrectionValue);
  character->Evasion.Value =
      EnemyPrameterSpecification::CalculateRate(master.dexterity, level->dexterityCorrectionValue);
  character->Size = {master.widthSizeValue, master.heightSizeValue};
  character->ActionPattern = static_cast<EnemyActionPatternType>(master.actionPatternTypeId);
  character->WalkCount = master.walkCount;
  character->EnemySkillInformations = SkillsOfGroup(master.enemySkillGroupId);
  return character;
}

}  // namespace

// Members are initialised in the order in which the class declares them, and
// GetEquipmentPassiveSkills reads equipment, so equipment has to be declared ahead of
// passiveSkills.
InGamePlayerCharacterPrameterSpecification::InGamePlayerCharacterPrameterSpecification(
    std::shared_ptr<PlayerCharacteristic> playerCharacteristic, std::shared_ptr<EquipmentInformation> playerEquipment,
    MemberList teamMembers)
    : characteristic(std::move(playerCharacteristic)),
      equipment(std::move(playerEquipment)),
      members(std::move(teamMembers)),
      passiveSkills(GetEquipmentPassiveSkills()) {
  Require(characteristic != nullptr, "playerCharacteristic is null.");
}

PassiveSkillList InGamePlayerCharacterPrameterSpecification::GetEquipmentPassiveSkills() const {
  if (!equipment || !equipment->PassiveSkill) return {};
  return {equipment->PassiveSkill};
}

// The player's attribute comes from the equipment alone. It goes into the passive lookups for the
// player's own share and later into the choice of charge skills.
Attribute InGamePlayerCharacterPrameterSpecification::CalculateAttribute() const {
  return equipment ? equipment->Attribute : Attribute::None;
}

// The player's share is raised by the equipment's attribute and each member's by their own, while
// the equipment's hit points are added unraised. With a factor of 1.5 for the player and 1 for the
// member, 100 from the characteristic, a member of 40 and equipment of 25 give 150 + 40 + 25 =
// 215.
int InGamePlayerCharacterPrameterSpecification::CalculateHitpoint() const {
  const PassiveSkillEffectSpecification passives;
  float total = static_cast<float>(characteristic->Hitpoint) *
                passives.GetHitPointBuffValue(CalculateAttribute(), characteristic->Type, passiveSkills);
  for (const auto& member : members) {
    total += static_cast<float>(member->Hitpoint) *
             passives.GetHitPointBuffValue(member->Attribute, member->CharacteristicType, passiveSkills);
  }
  if (equipment) total += static_cast<float>(equipment->Hitpoint);
  // Cut once, after the sum, so that fractions add up: two shares of 10.5 count as 21, not 20.
  return static_cast<int>(total);
}

// Members add nothing here, unlike in hit points and defence.
int InGamePlayerCharacterPrameterSpecification::CalculateAttackPower() const {
  const PassiveSkillEffectSpecification passives;
  float total = static_cast<float>(characteristic->AttackPower) *
                passives.GetAttackBuffValue(CalculateAttribute(), characteristic->Type, passiveSkills);
  if (equipment) total += static_cast<float>(equipment->AttackPower);
  return static_cast<int>(total);
}

// The members' defence already carries the passive raise, so it counts twice here. The game is balanced on that.
int InGamePlayerCharacterPrameterSpecification::CalculateDefence() const {
  const PassiveSkillEffectSpecification passives;
  float total = static_cast<float>(characteristic->Defence) *
                passives.GetDeffenceBuffValue(CalculateAttribute(), characteristic->Type, passiveSkills);
  // With a raise of 1.5, a member whose plain defence is 10 arrives here as 15 and adds 22.5.
  for (const auto& member : members) {
    total += static_cast<float>(member->Defence) *
             passives.GetDeffenceBuffValue(member->Attribute, member->CharacteristicType, passiveSkills);
  }
  if (equipment) total += static_cast<float>(equipment->Defence);
  return static_cast<int>(total);
}

// Neither passives nor members count here, nor in the critical rate below.
int InGamePlayerCharacterPrameterSpecification::CalculateRecoveryPower() const {
  return characteristic->RecoveryPower + (equipment ? equipment->RecoveryPower : 0);
}

float InGamePlayerCharacterPrameterSpecification::CalculateCriticalRate() const {
  return characteristic->CriticalRate + (equipment ? equipment->CriticalRate : 0.0f);
}

// Members count, but passives are not applied. The rates are simply added, and no upper limit is
// set here.
float InGamePlayerCharacterPrameterSpecification::CalculateEvasion() const {
  float total = characteristic->EvasionRate;
  for (const auto& member : members) total += member->Evasion;
  return total + (equipment ? equipment->EvasionRate : 0.0f);
}

CharacterPtr InGamePlayerCharacterFactory::Create(const OrganizationInformation& organization, InGameEntryTeam& team,
                                                  const PlayerLayoutInformation* layout) const {
  const int sex = PlayerRepository::LoggedInPlayer().Sex;
  const auto characteristic = PlayerCharacteristicRepository().Find(organization.CharacteristicType);
  const auto activeSkill = PlayerActiveSkillInformationRepository().Find(organization.UserActiveSkillId);
  const auto equipment = EquipmentInformationRepository().Find(organization.UserEquipmentId);
  // The constructor fails on a missing characteristic, so it has to come before the lines that
  // dereference it.
  const InGamePlayerCharacterPrameterSpecification stats(characteristic, equipment, team.GetAll());
  const auto model = MasterPlayerRepository().FindByJobAndSex(static_cast<int>(characteristic->Type), sex);

  auto player = std::make_shared<InGameCharacterData>(InGameCharacterData::CharacterType::PlayerCharacter);
  player->EquipmentPassiveSkills = stats.GetEquipmentPassiveSkills();
  // Comes before the Calculate calls below, because CalculateDefence expects members whose defence
  // already carries the raise.
  team.SetPassiveBuff(player->EquipmentPassiveSkills);

  player->AssetBundleId = model ? model->assetbundleId : FallbackPlayerAssetBundleId;
  player->Sex = sex;
  player->Attribute = stats.CalculateAttribute();
  player->CharacteristicType = characteristic->Type;
  player->Hitpoint = Hitpoint(stats.CalculateHitpoint());
  player->AttackPower.Value = stats.CalculateAttackPower();
  player->Defence.Value = stats.CalculateDefence();
  player->RecoveryPower.Value = stats.CalculateRecoveryPower();
  player->Critical.Value = stats.CalculateCriticalRate();
  player->Evasion.Value = stats.CalculateEvasion();
  player->AttackRange = CrossRangeFor(1);
  player->Size = {1, 1};
  player->SetPosition(layout);
  player->ActiveSkill = activeSkill;
  // Max is 0 without a skill. With a NeedPower of 30 the gauge starts at 0 of 30; the equipment's
  // gauge below works the same way.
  player->ActiveSkillPower = {activeSkill ? activeSkill->NeedPower : 0, 0};
  // The choice depends on the attribute, which therefore has to be set earlier. With no result,
  // ChargeSkills stays as constructed.
  if (auto skills = characteristic->GetChargeSkills(player->Attribute)) player->ChargeSkills = std::move(*skills);
  player->Equipment = equipment;
  player->EquipmentSkillPower = {equipment && equipment->ActiveSkill ? equipment->ActiveSkill->NeedPower : 0, 0};
  return player;
}

CharacterPtr InGameNonPlayerCharacterFactory::Create(int id, const InGameAreaWaveEnemyDto& row,
                                                     const MissionEvaluationInformation& guardCondition,
                                                     const NonPlayerCharacterLayoutInformation* layout) const {
  // The enemy id is the text of the first condition value, not row.enemyId. at() throws when there
  // are no values, and stoi when the text does not begin with a number.
  const auto master = RequireMasterEnemy(std::stoi(guardCondition.ConditionValues.at(0)));
  // Without a layout the NPC is created at level 1.
  auto npc = CreateFromMasterEnemy(InGameCharacterData::CharacterType::NonPlayerCharacter, id, *master,
                                   layout != nullptr ? layout->level : 1);
  npc->AttackRange = CrossRangeFor(1);
  npc->SetPosition(layout);
  npc->AttackTargetTypeId = row.attackTargetTypeId;
  npc->EmergencyEnemySkillInformations = SkillsOfGroup(master->emergencyEnemySkillGroupId);
  npc->TrackingFlag = master->trackFlag;
  return npc;
}

CharacterPtr InGameEnemyCharacterFactory::Create(int id, const InGameAreaWaveEnemyDto& row,
                                                 const EnemyLayoutInformation& layout,
                                                 const std::vector<InGameAreaWaveEnemyItemDto>& dropRows) const {
  const auto master = RequireMasterEnemy(row.enemyId);
  auto enemy =
      CreateFromMasterEnemy(InGameCharacterData::CharacterType::EnemyCharacter, id, *master, row.enemyLevelNumber);
  enemy->WaveId = row.areaWaveId;
  // The range follows the height alone: 1 gives the 1x1 cross, 2 the 2x2 one.
  enemy->AttackRange = CrossRangeFor(master->heightSizeValue);
  enemy->Position = layout.Cell();
  enemy->AttackTargetTypeId = row.attackTargetTypeId;
  enemy->Boss = row.bossFlag;
  enemy->EmergencyActionPattern = static_cast<EnemyActionPatternType>(master->emergencyPatternTypeId);
  // Group id 0 means no emergency skills: the flag is false and no group is looked up.
  enemy->EnableEmergencyAction = master->emergencyEnemySkillGroupId != 0;
  if (enemy->EnableEmergencyAction) {
    enemy->EmergencyEnemySkillInformations = SkillsOfGroup(master->emergencyEnemySkillGroupId);
  }
  enemy->DropItems = DropItemFactory().CreateList(dropRows);
  enemy->DropGameMoney = row.dropGameMoney;
  return enemy;
}

// Fills a wave row and a layout by hand and goes through Create, so a debug enemy is scaled and
// given skills like one from a wave. No item drops are passed, and row fields not set here keep
// their defaults.
CharacterPtr InGameEnemyCharacterFactory::DebugCreate(int id, const DebugEnemy& enemy, int waveId) const {
  InGameAreaWaveEnemyDto row;
  row.areaWaveId = waveId;
  row.enemyId = enemy.EnemyId;
  row.enemyLevelNumber = enemy.Level;
  row.dropGameMoney = DebugEnemyDropMoney;
  row.bossFlag = enemy.Boss;
  row.attackTargetTypeId = enemy.AttackTargetTypeId;
  EnemyLayoutInformation layout;
  layout.x = enemy.Position.X;
  layout.y = enemy.Position.Y;
  return Create(id, row, layout, {});
}

}  // namespace Vantle
