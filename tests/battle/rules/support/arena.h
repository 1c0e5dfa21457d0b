// A field with the player on (4, 8), which a test fills by hand. The battle's stores point to it.
//
// Every character starts with 1000 hit points, attack 200, defence 20, recovery 100 and neither
// attribute nor job, so that a plain hit deals 200 * 0.5 - 20 = 80.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/support/test_battle.h"
#include "core/random/math_util.h"
#include "data/wire/master_records.h"
#include "support/log_expectations.h"

namespace Vantle {

// Scripted draws.
struct Draws {
  static constexpr int LowSpread = 0;   // 0.98
  static constexpr int EvenSpread = 2;  // 1.00
  static constexpr int HighSpread = 3;  // 1.01
  // For critical rolls, evasion rolls and lotteries.
  static constexpr int Yes = 0;
  static constexpr int No = 9999;
};

// Target type ids.
struct Whom {
  static constexpr int Enemies = 1;
  static constexpr int Npcs = 2;
  static constexpr int Player = 4;
  static constexpr int Allies = 12;
  static constexpr int Anyone = 16;
};

class Arena : public testing::Test {
 protected:
  using Cells = std::vector<PuzzleBoardPoint>;
  using Names = std::vector<std::string>;

  Arena();

  CharacterPtr AddEnemy(PuzzleBoardPoint cell, int side = 1);
  CharacterPtr AddNpc(PuzzleBoardPoint cell);
  MemberPtr AddMember(Attribute attribute, int attackPower = 200);
  GimmickPtr AddGimmick(const MasterGimmickDto& row, PuzzleBoardPoint cell);
  void AddItem(FieldItemEffectType type, float strength, PuzzleBoardPoint cell);
  void AddBarricade(PuzzleBoardPoint cell);
  void GivePassive(PassiveSkillEffectType type, float amount, float limitedTo = 0.0f);

  static void Afflict(const CharacterPtr& character, StatusAilmentEffectType type);
  static AttackRange Range(AttackRangeType type);
  static SkillEffectValues Values(float limit, float amount, float third = 0.0f, float fourth = 0.0f);
  // A floor panel that anyone sets off and that strikes whoever stands on it.
  static MasterGimmickDto Trap(GimmickEffectType effect, float amount);
  static MasterGimmickDto Building(int hitPoints);
  // Scripts `count` hits with an even spread, none of them evaded.
  static void ScriptPlainHits(int count);

  template <class Skill>
  static std::shared_ptr<Skill> MakeSkill(ActiveSkillEffectType effect, float amount, int targetTypeId) {
    auto skill = std::make_shared<Skill>();
    skill->MainEffectType = effect;
    skill->mainSkillEffectValue = Values(0, amount);
    skill->AttackTargetTypeId = targetTypeId;
    return skill;
  }

  template <class Records>
  static Names NamesOf(const Records& records) {
    Names names;
    for (const auto& record : records) names.emplace_back(record->ClassName());
    return names;
  }

  // Throws unless the record is of that class.
  template <class Record, class Base>
  static Record& As(const std::shared_ptr<Base>& record) {
    return dynamic_cast<Record&>(*record);
  }

  CharacterPtr player;
  FieldPtr field;
  std::shared_ptr<InGameEntryTeam> team;
};

}  // namespace Vantle
