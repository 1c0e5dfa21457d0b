/*
 * Feeds fixed numbers and scripted draws to the formulas for damage, recovery, suit factors and
 * chance rolls, and pins their rounding, caps and limits. Formulas with a random part take their
 * draws from the shared test battle in the order of the calls, so inserting or moving a call
 * shifts the figures after it.
 */
#include "battle/rules/characters/damage_formulas.h"

#include <gtest/gtest.h>

#include "battle/rules/characters/damage_factors.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/support/test_battle.h"
#include "core/random/math_util.h"

namespace Vantle {
namespace {

TEST(DamageFormulas, NormalAttacksGrowWithTheChainAndRoundDown) {
  const auto damage = [](int attack, int defence, int chain, float spread = 1.0f) {
    return AttackDamageSpecification().Calculate(attack, defence, 1, 1, 1, 99, chain, 1, 1, 1, spread);
  };
  // Half the attack less the defence gives 50 - 20 = 30. Each chain step adds a tenth, up to
  // fifteen steps: 30 * 2.5 = 75, and twenty steps give no more.
  EXPECT_EQ(damage(100, 20, 0), 30);
  EXPECT_EQ(damage(100, 20, 10), 60);
  EXPECT_EQ(damage(100, 20, 15), 75);
  EXPECT_EQ(damage(100, 20, 20), 75);
  EXPECT_EQ(damage(100, 20, 0, 0.99f), 29);
  // Half of 10 less 100 is negative, and the damage stops at 0.
  EXPECT_EQ(damage(10, 100, 5), 0);
  // (1000 x 1.2 x 0.5 - 100 x 0.8) x 2 x 1.1 x 1.3 x 1.5 x 1.01 = 2253.1
  EXPECT_EQ(AttackDamageSpecification().Calculate(1000, 100, 2, 1.1f, 1, 0, 3, 1.5f, 1.2f, 0.8f, 1.01f), 2253);
}

TEST(DamageFormulas, SkillsRoundUpExceptTheChargeFormula) {
  // 30 * 0.98 = 29.4 becomes 30, where a normal attack would deal 29.
  EXPECT_EQ(SkillAttackDamageByPowerSpecification().Calculate(100, 20, 1, 1, 1, 1, 1, 1, 0.98f), 30);
  EXPECT_EQ(SkillAttackDamageByPowerSpecification().Calculate(10, 20, 3, 1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(SkillAttackDamageByPercentageSpecification().Calculate(1000, 0.05f), 50);
  EXPECT_EQ(SkillRecoveryByPowerSpecification().Calculate(101, 1.5f, 1.2f, 1), 91);
  EXPECT_EQ(SkillRecoveryByPercentageSpecification().Calculate(999, 0.25f), 250);
  EXPECT_EQ(SkillRecoveryByAbsorptionSpecification().Calculate(5, 0.1f), 1);
  EXPECT_EQ(ActiveSkillDamageSpecification().Calculate(100, 10, 1, 1, 1, 1, 1, 1, 1), 98);
  // Same leading figures as the line above, but one less, because this formula rounds down.
  EXPECT_EQ(ChargeSkillDamageSpecification().Calculate(100, 10, 1, 1, 1, 1, 1, 1), 97);
}

TEST(DamageFormulas, AilmentsTakeASpreadShareAndThePenaltyNeverKills) {
  auto character = std::make_shared<InGameCharacterData>();
  // With a single hitpoint left, the results below can only be shares of the maximum of 1000.
  character->Hitpoint = {1000, 1};
  TestBattle().Random.Script({3, 0, 1});
  EXPECT_EQ(StatusAilmentDamageSpecification().Calculate(TestBattle().Random, character, 3), 30);
  // Draw 0 stands for a spread of 0.98, so 100 becomes 98. Draw 1 stands for 0.99, and 118.8 is
  // cut to 118.
  EXPECT_EQ(StatusAilmentDamageSpecification().Calculate(TestBattle().Random, character, 10), 98);
  EXPECT_EQ(StatusAilmentRecoverySpecification().Calculate(TestBattle().Random, character, 12), 118);

  const TurnPenaltyDamageSpecification penalty;
  // A tenth of the maximum, 10.9, is cut to 10. In the next two lines the penalty is held to one
  // less than the hitpoints left.
  EXPECT_EQ(penalty.Calculate(50, 109), 10);
  EXPECT_EQ(penalty.Calculate(10, 100), 9);
  EXPECT_EQ(penalty.Calculate(1, 100), 0);
}

TEST(DamageFactors, FollowTheWheelOfSuits) {
  using enum Attribute;
  const Attribute order[] = {None, Spade, Heart, Clubs, Diamond, Undefine};
  // Rows attack, columns defend. Spade beats Heart, Heart beats Clubs, Clubs beats Diamond and
  // Diamond beats Spade, with half the effect the other way round. Undefine is neutral on both
  // sides.
  const float expected[6][6] = {{1, .5, .5, .5, .5, 1}, {2, 1, 2, 1, .5, 1}, {2, .5, 1, 2, 1, 1},
                                {2, 1, .5, 1, 2, 1},    {2, 2, 1, .5, 1, 1}, {1, 1, 1, 1, 1, 1}};
  for (int attacker = 0; attacker < 6; ++attacker) {
    for (int target = 0; target < 6; ++target) {
      EXPECT_EQ(AttributeCorrectionValueSpecification().DecideValue(order[attacker], order[target]),
                expected[attacker][target])
          << attacker << " on " << target;
    }
  }
  // Against a character the same pair would give 0.5.
  EXPECT_EQ(GimmickAttributeCorrectionValueSpecification().DecideValue(None, Spade), 1.0f);
}

TEST(DamageFactors, RollsIncludeTheirBoundary) {
  const CriticalCorrectionValueSpecification critical;
  // The six numbers serve the last two critical rolls and the four evasion rolls, so a draw taken
  // for the zero rate would shift them all.
  TestBattle().Random.Script({500, 501, 0, 1, 5000, 5001});
  EXPECT_EQ(critical.DecideValue(TestBattle().Random, 0.0f), 1.0f);  // Takes no draw.
  EXPECT_EQ(critical.DecideValue(TestBattle().Random, 5.0f), 1.5f);
  // 2.5 times 2 is 5 percent, or 500 in ten thousand; 501 just misses where 500 hit above.
  EXPECT_EQ(critical.DecideValue(TestBattle().Random, CriticalRaito(2.5f), 2.0f), 1.0f);

  const EvasionSpecification evasion;
  // Even at a rate of 0 a draw of 0 evades, because the boundary belongs to the success.
  EXPECT_TRUE(evasion.Calculate(TestBattle().Random, 0, 1));
  EXPECT_FALSE(evasion.Calculate(TestBattle().Random, 0, 1));
  EXPECT_TRUE(evasion.Calculate(TestBattle().Random, 25, 2));
  EXPECT_FALSE(evasion.Calculate(TestBattle().Random, 25, 2));
}

}  // namespace
}  // namespace Vantle
