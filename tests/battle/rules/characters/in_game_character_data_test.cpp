/*
 * Checks the numbers a battle character works with: ailment slots, buff sums, the boss's change of
 * state, charge skills, the active skill gauge and passive skills. The tests fill in bare objects
 * by hand and borrow a battle just for its random source. Within a test one object is usually
 * built up step by step, so an expectation depends on the additions above it.
 */
#include "battle/rules/characters/in_game_character_data.h"

#include <gtest/gtest.h>

#include "battle/rules/characters/passive_skill_effect_specification.h"
#include "battle/rules/support/test_battle.h"

namespace Vantle {
namespace {

TEST(InGameCharacterData, AnAilmentTakesTheSlotOfItsOwnFamily) {
  using enum StatusAilmentEffectType;
  InGameCharacterData character;
  // Burn lands in the slot Poison had and RegenerateBig in that of RegenerateSmall, so seven
  // additions leave four entries in the order their families first appeared.
  for (const auto type : {Poison, RegenerateSmall, Paralysis, Burn, RegenerateBig, Uncontrollable, Paralysis}) {
    character.AddChangeStatusAilment(std::make_shared<InGameStatusAilmentData>(type));
  }
  std::vector<std::pair<StatusAilmentEffectType, int>> afterOneTurn;
  for (const auto& ailment : character.StatusAilments) {
    ailment->AdvanceTurn();
    afterOneTurn.emplace_back(ailment->Type, ailment->DurationTurn);
  }
  // The second Paralysis took over the slot of the first instead of adding a fifth entry.
  EXPECT_EQ(afterOneTurn,
            (decltype(afterOneTurn){{Burn, 4}, {RegenerateBig, 4}, {Paralysis, 0}, {Uncontrollable, -1}}));
}

TEST(InGameCharacterData, BuffsAddUpWhereTheirFiltersFit) {
  using Status = InGameBufferData::ParameterStatus;
  InGameCharacterData character;
  const auto add = [&](Status status, Attribute attribute, CharacteristicType job, float percent) {
    character.AddStatusBufferData(
        std::make_shared<InGameBufferData>(StatusBufferEffectType::Attack, status, attribute, job, percent, 3));
  };
  add(Status::Up, Attribute::None, CharacteristicType::None, 20);
  add(Status::Up, Attribute::Heart, CharacteristicType::None, 30);
  add(Status::Up, Attribute::None, CharacteristicType::Sniper, 5);
  EXPECT_FLOAT_EQ(character.GetAttackBuffValue(Attribute::Spade, CharacteristicType::Soldier), 1.2f);
  // The three entries are summed before they are applied: 1 + 0.20 + 0.30 + 0.05 = 1.55.
  // Multiplying them would give about 1.64.
  EXPECT_FLOAT_EQ(character.GetAttackBuffValue(Attribute::Heart, CharacteristicType::Sniper), 1.55f);
  EXPECT_FLOAT_EQ(character.GetDefenceBuffValue(Attribute::Heart, CharacteristicType::Sniper), 1.0f);

  add(Status::Down, Attribute::None, CharacteristicType::None, -40);
  // The debuff has the same empty filters as the first buff and displaces it: 1 - 0.40 = 0.6,
  // where a sum with the 20 percent would give 0.8.
  EXPECT_FLOAT_EQ(character.GetAttackBuffValue(Attribute::Spade, CharacteristicType::Soldier), 0.6f);
}

TEST(InGameCharacterData, ABossTurnsUncontrollableOnceAsItFallsToThirtyPercent) {
  auto boss = std::make_shared<InGameCharacterData>(InGameCharacterData::CharacterType::EnemyCharacter);
  // Sets the hit points afresh, as maximum and current value, so the calls don't build on each
  // other.
  const auto starts = [&](int hitpoints, int damage) {
    boss->Hitpoint = {100, hitpoints};
    return EnemyUncontrollableSpecification().Calculate(boss, damage);
  };
  EXPECT_FALSE(starts(31, 1));
  boss->Boss = true;
  // One damage takes 31 to exactly 30 of 100, and the threshold itself counts.
  EXPECT_TRUE(starts(31, 1));
  EXPECT_TRUE(starts(50, 999));
  EXPECT_FALSE(starts(32, 1));
  // At 30 the boss is already at the threshold, so this hit no longer crosses it.
  EXPECT_FALSE(starts(30, 1));

  auto fury = std::make_shared<EnemyCharacterSkillInformation>();
  fury->PriorityNumber = 1;
  boss->EmergencyEnemySkillInformations = {fury};
  // Once begun, the state rules out a second start, picks the emergency skill as the current one
  // and raises evasion by a fifth.
  boss->StartUncontrollable(TestBattle().Random);
  EXPECT_FALSE(starts(31, 1));
  EXPECT_EQ(boss->CurrentEnemySkillInformation, fury);
  EXPECT_FLOAT_EQ(boss->GetEvasionBuffValue(Attribute::None, CharacteristicType::None), 1.2f);
}

TEST(InGameCharacterData, FiresTheLastChargeSkillOfItsSuitThatTheRouteReaches) {
  InGameCharacterData player;
  player.Attribute = Attribute::Heart;
  EXPECT_EQ(player.GetChargeSkill(5), nullptr);
  for (const int bootCount : {0, 6, 7, 9}) {
    auto& skill = player.ChargeSkills.emplace_back(std::make_shared<PlayerChargeSkillInformation>());
    skill->BootCount = bootCount;
    skill->Attribute = bootCount == 7 ? Attribute::Spade : Attribute::Heart;
  }
  // A skill with BootCount 0 and the right suit is present, yet a route of length 0 fires nothing.
  EXPECT_EQ(player.GetChargeSkill(0), nullptr);
  // For a route of 8, BootCount 9 is out of reach and 7 has the wrong suit, which leaves 6 at
  // index 1.
  EXPECT_EQ(player.GetChargeSkill(8), player.ChargeSkills[1]);
}

TEST(ActiveSkillPower, StopsAtItsMaximumAndIsNeverFullWithoutOne) {
  ActiveSkillPower gauge(10, 0);
  // A quarter of 10 is 2.5, and the fraction is dropped.
  gauge.AddPercentage(0.25f);
  EXPECT_EQ(gauge.Value, 2);
  gauge.AddValue(99);
  EXPECT_EQ(gauge.Percentage(), 1.0f);

  ActiveSkillPower none;
  none.AddPercentage(1.0f);
  // A gauge without a maximum reports 0 instead of dividing by it.
  EXPECT_EQ(none.Percentage(), 0.0f);
}

TEST(PassiveSkills, AnExclusiveSkillOfHigherRankReplacesWhatCameBefore) {
  const auto passive = [](float amount, int grade) {
    auto skill = std::make_shared<EquipmentPassiveSkillInformation>();
    skill->EffectType = PassiveSkillEffectType::AttackUpAttribute;
    // Entry 1 selects the suit, here Heart, and entry 2 holds the amount; the first expectation
    // shows that Spade gets nothing.
    skill->skillEffectValue = {{1, 2.0f}, {2, amount}};
    skill->NoDuplicationFlag = grade > 0;
    skill->GradeId = grade;
    return skill;
  };
  const auto factor = [](const PassiveSkillList& skills, Attribute attribute = Attribute::Heart) {
    return PassiveSkillEffectSpecification().GetAttackBuffValue(attribute, CharacteristicType::Sniper, skills);
  };
  EXPECT_FLOAT_EQ(factor({passive(0.1f, 0)}, Attribute::Spade), 1.0f);
  EXPECT_FLOAT_EQ(factor({passive(0.1f, 1), passive(0.15f, 2)}), 1.15f);
  // The list order doesn't matter between two exclusive skills: the lower grade is ignored even
  // when it comes later.
  EXPECT_FLOAT_EQ(factor({passive(0.15f, 2), passive(0.1f, 1)}), 1.15f);
  EXPECT_FLOAT_EQ(factor({passive(0.05f, 0), passive(0.1f, 1)}), 1.1f);
  // An exclusive skill displaces just what precedes it. A plain skill after it still adds up, 0.1
  // + 0.05, while in the reverse order above the 0.05 is lost.
  EXPECT_FLOAT_EQ(factor({passive(0.1f, 1), passive(0.05f, 0)}), 1.15f);
}

}  // namespace
}  // namespace Vantle
