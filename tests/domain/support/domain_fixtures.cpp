/*
 * Fills the master repositories with small, regular sets of rows that belong together. Each Add
 * function gives one number both to the main row and to the group field of its level rows, and
 * that shared number is how a factory finds the levels. Rows are stored empty and filled in
 * afterwards through references, so the caller holds the stored row itself.
 */
#include "domain/support/domain_fixtures.h"

#include "domain/shared/attack_range_type.h"

namespace Vantle {

namespace {

template <class Repository>
auto& AddEmptyRow() {
  // The new row is taken from the end of the list and not looked up, because it has no id yet.
  // This relies on Add appending.
  Repository().Add(typename Repository::Dto{});
  return *Repository().GetAll().back();
}

template <class Row>
void SetBaseStats(Row& row) {
  row.hitPoint = row.attack = row.defense = row.recover = 100;
  row.dexterity = row.critical = 2.0f;
}

template <class LevelRow>
void SetLevelCorrections(LevelRow& row, int level) {
  // The level indexes this array, so it must lie between 1 and 3: level 2 reads corrections[1],
  // 1.15. A fourth level needs a fourth value, and the flag for the highest level has to move with
  // it.
  constexpr float corrections[] = {1.0f, 1.15f, 1.2f};
  row.levelNumber = level;
  row.maxLevelFlag = level == 3;
  row.hitPointCorrection = row.attackCorrection = row.defenseCorrection = row.recoverCorrection =
      row.dexterityCorrection = row.criticalCorrection = row.givingSaleGameMoneyCorrection =
          row.synthesisGameMoneyCorrection = corrections[level - 1];
}

template <class SkillRepository, class LevelRepository>
auto& AddSkill(int skillId) {
  for (int level = 1; level <= 3; ++level) {
    LevelRepository().Add({.skillLevelNumber = level, .skillLevelGroupId = skillId, .useBlockCount = 40 - 10 * level});
  }
  auto& skill = AddEmptyRow<SkillRepository>();
  skill.id = skill.skillLevelGroupId = skillId;
  // The range must be a real shape, as the attack range factory throws on type 0.
  skill.attackRangeId = static_cast<int>(AttackRangeType::Cross1_1x1);
  return skill;
}

}  // namespace

Player& LogInTestPlayer() {
  // Set throws when the player is already there, so a test calls this once and resets the player
  // through the returned reference.
  PlayerRepository().Set(Share(Player{.Id = 77, .Level = 1, .PartySetNumber = 1}));
  return PlayerRepository::LoggedInPlayer();
}

MasterCharacterDto& AddTestCharacter(int characterId) {
  for (int level = 1; level <= 3; ++level) {
    auto& row = AddEmptyRow<MasterCharacterLevelRepository>();
    row.characterLevelGroupId = characterId;
    row.levelExperience = 50 * level;
    SetLevelCorrections(row, level);
  }
  MasterCharacterLimitBreakRepository().Add({.characterLimitBreakGroupId = characterId,
                                             .limitBreakNumber = 1,
                                             .attackCorrection = 1.05f,
                                             .defenseCorrection = 1.05f,
                                             .recoverCorrection = 1.05f});
  auto& character = AddEmptyRow<MasterCharacterRepository>();
  character.id = character.characterLevelGroupId = character.characterLimitBreakGroupId = characterId;
  character.characterRarityId = 1;
  // This matches the three level rows added above; raising one without the other would leave
  // levels without a row.
  character.maxLevelNumber = 3;
  SetBaseStats(character);
  return character;
}

MasterEquipmentDto& AddTestEquipment(int equipmentId) {
  for (int level = 1; level <= 3; ++level) {
    auto& row = AddEmptyRow<MasterEquipmentLevelRepository>();
    row.equipmentLevelGroupId = equipmentId;
    // Equipment levels carry their number twice, here and in the levelNumber that
    // SetLevelCorrections fills.
    row.skillLevelNumber = level;
    SetLevelCorrections(row, level);
  }
  auto& equipment = AddEmptyRow<MasterEquipmentRepository>();
  equipment.id = equipment.equipmentLevelGroupId = equipmentId;
  equipment.itemId = 1000 + equipmentId;
  equipment.rarityId = 1;
  SetBaseStats(equipment);
  // The item row takes its id from the equipment, so equipment 7 and its item meet at 1007.
  MasterItemRepository().Add({.id = equipment.itemId, .name = "equipment item"});
  return equipment;
}

MasterCharacterSkillDto& AddTestCharacterSkill(int skillId) {
  return AddSkill<MasterCharacterSkillRepository, MasterCharacterSkillLevelRepository>(skillId);
}

MasterPlayerSkillDto& AddTestPlayerSkill(int skillId) {
  return AddSkill<MasterPlayerSkillRepository, MasterPlayerSkillLevelRepository>(skillId);
}

}  // namespace Vantle
