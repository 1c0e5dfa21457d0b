/*
 * Checks the hitpoint gauges of the player, enemies and gimmicks, and the strips of status icons
 * beside them. Tests hand damage, buffs and ailments straight to the gauges instead of playing a
 * turn, then compare the gauge's value, the number shown or the icons in use. Hits given this way
 * do not change the character's own hitpoints, so a test that needs a dead enemy sets those
 * itself.
 */
#include "battle/flow/information/navigation_messages.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/characters/damage_information.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/view/hud/hud_stage.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using Icon = CharacterStatusIcon::Type;
using HudGauges = HudStage;

DamagePtr HitOf(int value, bool dead = false) {
  return std::make_shared<DamageInformation>(DamageInformation{.Value = value, .Dead = dead});
}

// Strength and duration are fixed, as the icons tested here differ by type, direction, attribute
// and job. An empty attribute or job gives the plain icon.
auto BuffOf(StatusBufferEffectType type, bool up, Attribute attribute = {}, CharacteristicType job = {}) {
  using Direction = InGameBufferData::ParameterStatus;
  return std::make_shared<InGameBufferData>(type, up ? Direction::Up : Direction::Down, attribute, job, 10.0f, 3);
}

auto AilmentOf(StatusAilmentEffectType type) { return std::make_shared<InGameStatusAilmentData>(type); }

// The icons come in the order of the slots in the tree; MAX marks a slot that shows nothing.
std::vector<Icon> ShownIcons(CharacterStatusIcons& strip) {
  std::vector<Icon> shown;
  for (const auto& slot : strip.GetNode()->GetComponentsInChildren<CharacterStatusIcon>()) {
    if (slot->ShownType() != Icon::MAX) shown.push_back(slot->ShownType());
  }
  return shown;
}

TEST_F(HudGauges, QuickHitsAndRecoveriesAddUpAndDeathFreesTheGauge) {
  const CharacterPtr enemy = ShowSmallBattle().Field->Enemies[0];
  enemy->Hitpoint.Max = 400;
  const auto pool = gauges->EnemyHitpoint();
  const auto gauge = pool->GetGauge(enemy);

  pool->ShowSubtract(enemy, HitOf(100), {}, true);
  RunFrames();
  pool->ShowSubtract(enemy, HitOf(200), {}, true);
  // The second hit comes one frame after the first and must build on its result, not on the bar
  // still moving: 400 - 100 - 200 leaves 100, or 0.25 of the maximum.
  EXPECT_FLOAT_EQ(gauge->Value(), 0.25f);
  pool->ShowAdd(enemy, HitOf(900), {}, true);
  // Adding 900 to the remaining 100 goes past 400, so the gauge stops at 1.
  EXPECT_EQ(gauge->Value(), 1);

  pool->Hide(enemy);
  EXPECT_TRUE(pool->GetGauge(enemy)) << "a living enemy is only hidden";
  enemy->Hitpoint.Value = 0;
  pool->Hide(enemy);
  // Showing all gauges must not bring back the one freed by the death, so this comes before the
  // checks.
  gauges->AllShow();
  EXPECT_FALSE(pool->GetGauge(enemy));
  EXPECT_FALSE(gauge->IsActive());
}

TEST_F(HudGauges, OnlyGimmicksThatCanBeAttackedGetAGauge) {
  ShowSmallBattle();
  const auto trap = std::make_shared<GimmickData>();
  const auto turret = std::make_shared<GimmickData>();
  const auto tower = std::make_shared<GimmickData>();
  // The trap keeps its default target type, and that alone sets it apart from the other two.
  turret->AttackerTargetTypeId = tower->AttackerTargetTypeId = 4;
  const auto pool = gauges->GimmickHitpoint();
  pool->AddParameter({trap, turret});
  // The second call must add to the pool; if it replaced the contents, the turret would lose its
  // gauge.
  pool->AddParameter({tower});
  EXPECT_FALSE(pool->GetGauge(trap));
  EXPECT_TRUE(pool->GetGauge(turret));
  EXPECT_TRUE(pool->GetGauge(tower));
}

TEST_F(HudGauges, ThePlayersNumberCountsFromWhatIsShown) {
  const CharacterPtr player = ShowSmallBattle().Player;
  player->Hitpoint.Max = 100;
  const auto gauge = gauges->PlayerHitpoint();
  const auto number = Find<PlayerCharacterHitpointText>();
  gauge->SetValue(100, 100, false);

  gauge->SubtractValue(player, HitOf(60), true);
  RunFrames(2);
  // After two frames the number is still running from 100 down to 40.
  EXPECT_THAT(number->ShownValue(), testing::AllOf(testing::Lt(100), testing::Gt(40)));
  gauge->AddValue(player, 10, true);
  RunSeconds(0.3f);
  // The recovery starts from the hit's final value and not from the number on show: 40 + 10 is 50.
  EXPECT_EQ(number->ShownValue(), 50);
  gauge->SubtractValue(player, HitOf(999), false);
  // The hit exceeds the 50 left, so number and gauge stop at zero. No time is run, as this hit is
  // not animated.
  EXPECT_EQ(number->ShownValue(), 0);
  EXPECT_EQ(gauge->Value(), 0);
}

TEST_F(HudGauges, TheNavigatorWarnsOnlyOfTheHitThatCrossesThirtyPercent) {
  const CharacterPtr player = ShowSmallBattle().Player;
  player->Hitpoint.Max = 100;
  const auto warning = std::make_shared<InGameNavigationMessageData>();
  warning->Timing = NavigationTimingType::WarningHitpoint;
  warning->Comment = "Careful";
  InGameNavigationMessageRepository(TestSession()).Set(warning);

  const struct {
    int From, Damage;
    bool Dead, Warns;
  } cases[] = {{50, 25, false, true}, {50, 10, false, false}, {30, 10, false, false}, {50, 50, true, false}};
  for (const auto& hit : cases) {
    // The pause lets a warning from the previous case disappear, or it would be seen again in this
    // one.
    RunSeconds(3);
    gauges->PlayerHitpoint()->SetValue(hit.From, 100, false);
    gauges->PlayerHitpoint()->SubtractValue(player, HitOf(hit.Damage, hit.Dead), true);
    RunSeconds(1);
    EXPECT_EQ(Shows("Careful"), hit.Warns) << hit.From << " - " << hit.Damage;
  }
}

TEST_F(HudGauges, AStripSortsItsIconsAndReplacesWhatIsOverridden) {
  ShowSmallBattle();
  CharacterStatusIcons& strip = gauges->PlayerHitpoint()->StatusIcons();
  for (const auto kind : {StatusAilmentEffectType::Burn, StatusAilmentEffectType::RegenerateSmall,
                          StatusAilmentEffectType::Poison, StatusAilmentEffectType::RegenerateBig}) {
    strip.AddStatusAilment(AilmentOf(kind));
  }
  strip.AddStatusBuffer(BuffOf(StatusBufferEffectType::Recovery, true, Attribute::Diamond));
  strip.AddStatusBuffer(BuffOf(StatusBufferEffectType::Attack, true));
  strip.AddStatusBuffer(BuffOf(StatusBufferEffectType::Critical, true, {}, CharacteristicType::Soldier));
  strip.AddStatusBuffer(BuffOf(StatusBufferEffectType::Attack, false));
  strip.Show();
  // Poison takes the place of Burn, both regenerations share one icon, and the lowered attack
  // replaces the raised one. The order is the strip's own: the critical buff was added after the
  // recovery but comes first.
  EXPECT_THAT(ShownIcons(strip), ElementsAre(Icon::CriticalUpSoldier, Icon::RecoveryUpDiamond, Icon::AttackDown,
                                             Icon::Poison, Icon::Regenerate));
}

TEST_F(HudGauges, ASmallStripSumsUpBuffsAndTurnsItsPages) {
  const auto gauge = gauges->GaugeOf(ShowSmallBattle().Field->Enemies[0]);
  gauge->SetStatusBuffers({BuffOf(StatusBufferEffectType::Attack, true), BuffOf(StatusBufferEffectType::Evasion, true),
                           BuffOf(StatusBufferEffectType::Defence, false)});
  gauge->SetStatusAilments({AilmentOf(StatusAilmentEffectType::Sleep)});
  gauge->ShowChangeStatus();
  // Two raised values become a single Buff and the lowered one a DeBuff. They fill the page of
  // two, so Sleep waits for the next page a second later.
  EXPECT_THAT(ShownIcons(gauge->StatusIcons()), ElementsAre(Icon::Buff, Icon::DeBuff));
  RunSeconds(1);
  EXPECT_THAT(ShownIcons(gauge->StatusIcons()), ElementsAre(Icon::Sleep));

  gauge->SetStatusAilments({});
  // Showing the change starts again from the first page, although the second was on display.
  gauge->ShowChangeStatus();
  EXPECT_THAT(ShownIcons(gauge->StatusIcons()), ElementsAre(Icon::Buff, Icon::DeBuff));
  RunSeconds(1);
  EXPECT_THAT(ShownIcons(gauge->StatusIcons()), ElementsAre(Icon::Buff, Icon::DeBuff)) << "one full page does not turn";
}

TEST_F(HudGauges, EveryStatusHasAPicture) {
  for (int index = 0; index < static_cast<int>(Icon::MAX); ++index) {
    // The icon's enum value is the index of its picture, so the loop covers each value below MAX.
    EXPECT_TRUE(Find<InGameResourceContainer>()->GetStatusIcon(index)) << index;
  }
  const auto poison = Find<InGameResourceContainer>()->GetStatusIcon(static_cast<int>(Icon::Poison));
  // A picture could exist for each index and still be the wrong one; this name ties one index to
  // its picture.
  EXPECT_THAT(poison->Name(), testing::EndsWith("poison"));
}

}  // namespace
}  // namespace Vantle
