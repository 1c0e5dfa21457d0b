/*
 * Turns master rows into skill records. One shared step copies the columns that the fired skills
 * have in common, a builder for active or charge skills adds the range and the rest of its kind,
 * and the factories look up the rows and fill in what is not in them. A missing row has different
 * outcomes: a character's active skill throws, while player, enemy and equipment skills come back
 * null. The enemy list then drops its nulls, but the equipment list keeps them.
 */
#include "domain/skill/skill_factories.h"

#include "base/log.h"
#include "base/require.h"
#include "core/constants/skill_constant.h"
#include "data/master_repositories.h"
#include "data/wire/user_records.h"
#include "domain/shared/list_order.h"

namespace Vantle {

namespace {

// The five master skill tables name the columns that they share alike.
template <class Row>
void ReadSkillRow(SkillInformationBase& skill, const Row& row) {
  skill.SkillName = row.name;
  skill.StageEffectGroupId = row.effectGroupId;
  skill.Description = row.description;
  skill.Attribute = static_cast<Attribute>(row.attributeId);
  skill.ThroughBlockFlag = row.throughBlockFlag;
  skill.AttackTargetTypeId = row.attackTargetTypeId;
  skill.MainEffectType = static_cast<ActiveSkillEffectType>(row.skillEffectId);
  skill.SubEffectType = static_cast<ActiveSkillEffectType>(row.skillSubEffectId);
  // The keys start at 1 because GetMainEffectValue and GetSubEffectValue look them up by that
  // number. All five are stored even when a value is zero, since EffectValueAt treats a missing
  // key as a broken invariant.
  skill.mainSkillEffectValue = {
      {1, row.skill1Value}, {2, row.skill2Value}, {3, row.skill3Value}, {4, row.skill4Value}, {5, row.skill5Value}};
  skill.subSkillEffectValue = {{1, row.subSkill1Value},
                               {2, row.subSkill2Value},
                               {3, row.subSkill3Value},
                               {4, row.subSkill4Value},
                               {5, row.subSkill5Value}};
}

// The master id is cast straight to the range type, so the ids in the table and the values of
// AttackRangeType must agree.
AttackRange UndirectedRange(int attackRangeId) {
  return AttackRangeFactory().Create(static_cast<AttackRangeType>(attackRangeId), FieldDirection::None);
}

// Each factor sits at the index of its combo count: the two leading zeros cover counts 0 and 1,
// and a combo of 3 reads enhanceCombo3Value at index 3. An effect without a row, or without a
// usable enhancing id, gives an empty list, which is later read as a factor of 0.
std::vector<float> ComboFactorsOf(ActiveSkillEffectType effectType) {
  const auto effect = MasterSkillEffectInformationRepository().FindBySkillEffectId(static_cast<int>(effectType));
  if (!effect || effect->skillComboEnhancingId < 1) return {};
  const auto row = MasterSkillComboEnhancingRepository().Find(effect->skillComboEnhancingId);
  if (!row) return {};
  return {0.0f,
          0.0f,
          row->enhanceCombo2Value,
          row->enhanceCombo3Value,
          row->enhanceCombo4Value,
          row->enhanceCombo5Value,
          row->enhanceCombo6Value,
          row->enhanceCombo7Value};
}

// The skill row gives the effects and the range, while the level row gives the level number and
// the power needed. Character and player skills share this, so both pairs of tables must name
// these columns alike.
template <class Skill, class Row, class LevelRow>
std::shared_ptr<Skill> BuildActiveSkill(const Row& row, const LevelRow& levelRow) {
  auto skill = std::make_shared<Skill>();
  ReadSkillRow(*skill, row);
  skill->ActiveSkillId = row.id;
  skill->Level = levelRow.skillLevelNumber;
  skill->AttackRange = UndirectedRange(row.attackRangeId);
  skill->NeedPower = levelRow.useBlockCount;
  skill->ComboType = row.skillEffectComboTypeId;

  // ReadSkillRow must have run by now, because the factors are looked up by the effect types that
  // it sets. BOTH fills the two lists, MAIN or SUB fills one, and a list left empty means that its
  // effect does not grow.
  const bool bothGrow = skill->ComboType == SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_BOTH;
  if (bothGrow || skill->ComboType == SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_MAIN) {
    skill->mainComboEnhancingValue = ComboFactorsOf(skill->MainEffectType);
  }
  if (bothGrow || skill->ComboType == SkillConstant::SKILL_EFFECT_COMBO_TYPE_ID_SUB) {
    skill->subComboEnhancingValue = ComboFactorsOf(skill->SubEffectType);
  }
  return skill;
}

// Charge skills have no level row, so this single row supplies everything.
template <class Skill, class Row>
std::shared_ptr<Skill> BuildChargeSkill(const Row& row) {
  auto skill = std::make_shared<Skill>();
  ReadSkillRow(*skill, row);
  skill->ChargeSkillId = row.id;
  skill->BootCount = row.bootCount;
  skill->AttackRange = UndirectedRange(row.attackRangeId);
  skill->ResourceType = static_cast<ResourceType>(row.resourceTypeId);
  skill->IgnoreTarget = row.ignoreTargetFlag;
  skill->TargetCharacterOrGimmick = row.targetGimmickFlag;
  return skill;
}

}  // namespace

std::shared_ptr<CharacterActiveSkillInformation> CharacterActiveSkillInformationFactory::Create(int skillId,
                                                                                                int level) const {
  // Zero means no skill here and has to be answered before the lookups, which throw when a row is
  // missing.
  if (skillId == 0 || level == 0) return nullptr;
  const auto row = NotNull(MasterCharacterSkillRepository().Find(skillId), "the master character skill");
  // The skill row names a level group, and the group and the level number together pick the level
  // row.
  const auto levelRow = NotNull(MasterCharacterSkillLevelRepository().Find(row->skillLevelGroupId, level),
                                "the master character skill level");
  return BuildActiveSkill<CharacterActiveSkillInformation>(*row, *levelRow);
}

std::shared_ptr<PlayerActiveSkillInformation> PlayerActiveSkillInformationFactory::Create(
    int activeSkillId, int skillLevel, int userPlayerSkillId, CharacteristicType characteristicType) const {
  const auto row = MasterPlayerSkillRepository().Find(activeSkillId);
  if (!row) return nullptr;
  const auto levelRow = MasterPlayerSkillLevelRepository().Find(row->skillLevelGroupId, skillLevel);
  if (!levelRow) return nullptr;

  auto skill = BuildActiveSkill<PlayerActiveSkillInformation>(*row, *levelRow);
  // These two describe the owned skill rather than the master's, so they are set after the shared
  // build.
  skill->Id = userPlayerSkillId;
  skill->CharacteristicType = characteristicType;
  return skill;
}

std::shared_ptr<PlayerActiveSkillInformation> PlayerActiveSkillInformationFactory::Create(
    const UserPlayerSkillDto& dto) const {
  // Two ids are in play: playerSkillId finds the master row, while the dto's own id is kept as the
  // record's Id.
  return Create(dto.playerSkillId, dto.skillLevelNumber, dto.id, static_cast<CharacteristicType>(dto.occupationId));
}

std::shared_ptr<PlayerActiveSkillInformation> PlayerActiveSkillInformationFactory::Create(
    const std::optional<UserPlayerSkillDto>& dto) const {
  // The dereferenced value is a plain dto, so this calls the overload above and not itself.
  return dto ? Create(*dto) : nullptr;
}

std::shared_ptr<CharacterChargeSkillInformation> CharacterChargeSkillInformationFactory::Create(
    const MasterCharacterChargeSkillDto& dto) const {
  return BuildChargeSkill<CharacterChargeSkillInformation>(dto);
}

SharedList<CharacterChargeSkillInformation> CharacterChargeSkillInformationFactory::CreateList(
    const SharedList<MasterCharacterChargeSkillDto>& dtos) const {
  // The rows are dereferenced one by one, so the list must not hold nulls. The result keeps their
  // order.
  return CreateEach(*this, dtos);
}

std::shared_ptr<PlayerChargeSkillInformation> PlayerChargeSkillInformationFactory::Create(
    const MasterPlayerChargeSkillDto& dto) const {
  return BuildChargeSkill<PlayerChargeSkillInformation>(dto);
}

std::shared_ptr<EnemyCharacterSkillInformation> EnemyCharacterSkillInformationFactory::Create(
    const MasterEnemySkillGroupDto& dto) const {
  const auto row = MasterEnemySkillRepository().Find(dto.enemySkillId);
  if (!row) {
    Log::Error("Not Found EnemySkill:{0}", dto.enemySkillId);
    return nullptr;
  }
  auto skill = std::make_shared<EnemyCharacterSkillInformation>();
  ReadSkillRow(*skill, *row);
  skill->SkillId = row->id;
  skill->AttackRangeType = static_cast<AttackRangeType>(row->attackRangeId);
  skill->BootCount = row->bootCount;
  // Priority and rate come from the group row, not the skill row, so one skill can carry different
  // ones in different groups.
  skill->PriorityNumber = dto.priorityNumber;
  skill->SkillRate = dto.skillRate;
  skill->IgnoreTarget = row->ignoreTargetFlag;
  return skill;
}

SharedList<EnemyCharacterSkillInformation> EnemyCharacterSkillInformationFactory::CreateList(
    const SharedList<MasterEnemySkillGroupDto>& dtos) const {
  // The nulls have to go before the sort, because the sort key is read from the records
  // themselves.
  auto skills = WithoutAbsent(CreateEach(*this, dtos));
  SortByRank(skills, [](const auto& skill) { return skill.PriorityNumber; });
  return skills;
}

std::shared_ptr<EquipmentPassiveSkillInformation> EquipmentPassiveSkillInformationFactory::Create(int skillId) const {
  const auto row = MasterEquipmentPassiveSkillRepository().Find(skillId);
  if (!row) return nullptr;
  // Only keys 1 and 2 are filled, which is the range that GetEffectValue accepts.
  return Share(EquipmentPassiveSkillInformation{
      .Id = row->id,
      .SkillName = row->name,
      .RarityId = row->rarityId,
      .GradeId = row->gradeId,
      .Description = row->description,
      .NoDuplicationFlag = row->noDuplicationFlag,
      .EffectType = static_cast<PassiveSkillEffectType>(row->skillEffectId),
      .skillEffectValue = {{1, row->skill1Value}, {2, row->skill2Value}},
      .Attribute = static_cast<Attribute>(row->attributeId),
  });
}

SharedList<EquipmentPassiveSkillInformation> EquipmentPassiveSkillInformationFactory::CreateList(
    const std::vector<int>& skillIds) const {
  // The nulls stay in, so that entry i still belongs to skillIds[i].
  return CreateEach(*this, skillIds);
}

}  // namespace Vantle
