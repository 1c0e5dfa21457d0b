/*
 * Puts one player on an otherwise empty field and hands player, field and team to the stores of
 * the test battle. The constructor does this first. The Add methods then push further records into
 * that same field and team, so a test and the rules it calls work on the same objects. Because the
 * records are shared pointers, a test can still change what an Add method returned to it. The
 * static helpers need no arena object and build values or act on what they are given.
 */
#include "battle/rules/support/arena.h"

#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/field/barricade_data.h"

namespace Vantle {
namespace {

CharacterPtr MakeArenaCharacter(InGameCharacterData::CharacterType type, PuzzleBoardPoint cell, int side) {
  return std::make_shared<InGameCharacterData>(
      type, Hitpoint(1000), Attribute::None, CharacteristicType::None, AttackPower(200), Defence(20),
      RecoveryPower(100), CriticalRaito(0.0f), Evasion(0.0f),
      AttackRangeFactory().Create(AttackRangeType::Cross1_1x1, FieldDirection::None), Size(side, side), cell);
}

}  // namespace

Arena::Arena()
    : player(MakeArenaCharacter(InGameCharacterData::CharacterType::PlayerCharacter, {4, 8}, 1)),
      field(std::make_shared<PuzzleField>(player, CharacterList(), CharacterList())),
      team(std::make_shared<InGameEntryTeam>()) {
  // The seed is set before the generator is handed to the battle, so that each test starts from
  // the same draws.
  MathUtil::Seed(1);
  TestBattle().Random = MathUtil::ProcessGenerator();
  InGamePlayerCharacterRepository(TestBattle()).Set(player);
  PuzzleFieldRepository(TestBattle()).Set(field);
  InGameEntryTeamRepository(TestBattle()).Set(team);
}

CharacterPtr Arena::AddEnemy(PuzzleBoardPoint cell, int side) {
  CharacterPtr enemy = MakeArenaCharacter(InGameCharacterData::CharacterType::EnemyCharacter, cell, side);
  field->Enemies.push_back(enemy);
  // Characters keeps the order player, enemies, NPCs. The new enemy is already counted in Enemies,
  // so the first goes to index 1, right behind the player, and the second to index 2. With an NPC
  // already there, player and NPC become player, enemy, NPC.
  field->Characters.insert(field->Characters.begin() + std::ssize(field->Enemies), enemy);
  return enemy;
}

CharacterPtr Arena::AddNpc(PuzzleBoardPoint cell) {
  CharacterPtr npc = MakeArenaCharacter(InGameCharacterData::CharacterType::NonPlayerCharacter, cell, 1);
  field->NonPlayerCharacters.push_back(npc);
  // Appending keeps the NPCs behind the enemies, which the index in AddEnemy counts on.
  field->Characters.push_back(npc);
  InGameNonPlayerCharacterRepository(TestBattle()).Set(npc);
  return npc;
}

MemberPtr Arena::AddMember(Attribute attribute, int attackPower) {
  auto member = std::make_shared<InGameTeamMemberData>();
  // Read before the member is pushed, so the ids run 101, 102 and on in the order of adding.
  member->UserCharacterId = 101 + static_cast<int>(team->Members.size());
  member->Attribute = attribute;
  member->AttackPower = attackPower;
  member->AttackRange = Range(AttackRangeType::Square1_1x1);
  team->Members.push_back(member);
  return member;
}

GimmickPtr Arena::AddGimmick(const MasterGimmickDto& row, PuzzleBoardPoint cell) {
  GimmickPtr gimmick = GimmickFactory().Create(row, nullptr, nullptr, cell, 0);
  field->AddGimmick(gimmick);
  return gimmick;
}

void Arena::AddItem(FieldItemEffectType type, float strength, PuzzleBoardPoint cell) {
  auto item = std::make_shared<PuzzleFieldItemData>();
  item->EffectType = type;
  item->effectValue = {{1, strength}};
  item->Position = cell;
  item->Size = Size(1, 1);
  field->Items.push_back(item);
}

void Arena::AddBarricade(PuzzleBoardPoint cell) {
  auto barricade = std::make_shared<BarricadeData>();
  barricade->Position = cell;
  barricade->Size = Size(1, 1);
  field->Barricades.push_back(barricade);
}

void Arena::GivePassive(PassiveSkillEffectType type, float amount, float limitedTo) {
  auto passive = std::make_shared<EquipmentPassiveSkillInformation>();
  passive->EffectType = type;
  // The keys run the other way round from the arguments: an amount of 30 limited to 5 is stored as
  // 5 under key 1 and 30 under key 2.
  passive->skillEffectValue = {{1, limitedTo}, {2, amount}};
  player->EquipmentPassiveSkills.push_back(passive);
}

void Arena::Afflict(const CharacterPtr& character, StatusAilmentEffectType type) {
  character->AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(type));
}

AttackRange Arena::Range(AttackRangeType type) { return AttackRangeFactory().Create(type, FieldDirection::None); }

SkillEffectValues Arena::Values(float limit, float amount, float third, float fourth) {
  // Keys 1 to 5 are filled whatever the caller leaves out; the fifth stays 0.
  return {{1, limit}, {2, amount}, {3, third}, {4, fourth}, {5, 0.0f}};
}

MasterGimmickDto Arena::Trap(GimmickEffectType effect, float amount) {
  MasterGimmickDto row;
  row.id = 7;
  row.settingId = static_cast<int>(GimmickData::GimmickType::Floor);
  row.bootTypeId = 1;
  row.widthSizeValue = row.heightSizeValue = 1;
  row.targetId = row.attackTargetTypeId = Whom::Anyone;
  row.hitPoint = 1;
  row.attack = 200;
  row.attackRangeId = static_cast<int>(AttackRangeType::Self);
  row.effectId = static_cast<int>(effect);
  row.effect1Value = -1.0f;
  // The amount goes into the second value, as it does in Values and GivePassive.
  row.effect2Value = amount;
  return row;
}

MasterGimmickDto Arena::Building(int hitPoints) {
  // What is not overwritten below stays as in a trap, such as the single cell, the attack of 200
  // and the range.
  MasterGimmickDto row = Trap(GimmickEffectType::None, 0.0f);
  row.settingId = static_cast<int>(GimmickData::GimmickType::Building);
  row.attackerTargetTypeId = Whom::Player;
  row.hitPoint = hitPoints;
  return row;
}

void Arena::ScriptPlainHits(int count) {
  std::vector<int> draws;
  // Each hit takes two draws, first the spread and then a roll that fails. Two hits give 2, 9999,
  // 2, 9999, so a hit that drew more or fewer numbers would shift those after it.
  for (int hit = 0; hit < count; ++hit) draws.insert(draws.end(), {Draws::EvenSpread, Draws::No});
  TestBattle().Random.Script(draws);
}

}  // namespace Vantle
