/*
 * Checks gimmicks from their creation out of a master row to the records a launch leaves behind.
 * The fixture puts them on the arena's field, and a launch runs through target selection,
 * barricades and guards to a list of actions and changed characters. Random draws are scripted
 * where a result depends on them, so the order in which the code draws is part of what is tested.
 * The player stands at (4,8), and several ranges and cells are chosen around that.
 */
#include "battle/rules/gimmicks/gimmick_actions_factory.h"
#include "battle/rules/gimmicks/gimmick_records.h"
#include "battle/rules/gimmicks/gimmick_targets.h"
#include "battle/rules/support/arena.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

// Adds short cuts to the arena. They build the factory or service anew for each call, so nothing
// but the field, the characters and the random source carries over from one launch to the next.
class Gimmicks : public Arena {
 protected:
  using Effect = GimmickEffectType;

  // Goes straight to the launch, past the checks on boot type and span that Create makes.
  std::shared_ptr<GimmickActions> Launch(const GimmickPtr& gimmick) {
    return GimmickActionsFactory(TestBattle().Random, player, field)
        .CreateLaunchActions(gimmick, GimmickActionBase::TurnType::Player);
  }

  GimmickPtr AddTurret(AttackRangeType range, PuzzleBoardPoint cell) {
    GimmickPtr turret = AddGimmick(Trap(Effect::AttackByPercentage, 0.5f), cell);
    turret->AttackRangeType = range;
    return turret;
  }

  // The default limit of -1 means no limit, unlike 0, which selects nobody.
  CharacterList TargetsOf(const GimmickPtr& gimmick, int limit = -1) {
    return GetGimmickTargetCharacterService(TestBattle().Random, field).Get(gimmick, limit);
  }
};

TEST_F(Gimmicks, EveryEffectWorksOnThePlayerUnlessItsGuardHolds) {
  using Guard = PassiveSkillEffectType;
  using Ailment = StatusAilmentEffectType;
  // Hitpoints and the factors are what the player has left after one launch from 1000 hit points.
  // WardedBy names the passive that must prevent the effect; None marks damage, for which no guard
  // is tried.
  const struct {
    Effect Type;
    float Amount;
    const char* Record;
    Guard WardedBy;
    int Hitpoints;
    float AttackFactor;
    float DefenceFactor;
    Ailment Inflicted;
  } cases[] = {
      {Effect::Attack, 1.5f, "GimmickLaunchAttack", Guard::None, 878, 1, 1,
       Ailment::None},  // 80 * 1.5 * 1.01, rounded up
      {Effect::AttackByPercentage, 0.25f, "GimmickLaunchAttackByPercentage", Guard::None, 750, 1, 1, Ailment::None},
      {Effect::AttackDown, -25, "GimmickLaunchAttackPowerDown", Guard::DebuffGuard, 1000, 0.75f, 1, Ailment::None},
      {Effect::DeffenceDown, -50, "GimmickLaunchDefencePowerDown", Guard::DebuffGuard, 1000, 1, 0.5f, Ailment::None},
      {Effect::Poison, 30, "GimmickLaunchPoison", Guard::PoisonGuard, 1000, 1, 1, Ailment::Poison},
      {Effect::Burn, 30, "GimmickLaunchBurn", Guard::BurnGuard, 1000, 1, 1, Ailment::Burn},
      {Effect::Paralysis, 30, "GimmickLaunchParalysis", Guard::ParalysisGuard, 1000, 1, 1, Ailment::Paralysis},
      {Effect::Sleep, 30, "GimmickLaunchSleep", Guard::SleepGuard, 1000, 1, 1, Ailment::Sleep},
  };
  // The copy is assigned back into the same object, because the field and the arena hold pointers
  // to it.
  const InGameCharacterData fresh = *player;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Record);
    const auto trap = AddGimmick(Trap(c.Type, c.Amount), player->Position);
    const bool draws = c.Type == Effect::Attack || c.Inflicted != Ailment::None;
    *player = fresh;
    if (draws) TestBattle().Random.Script({2999});  // The highest spread, and the last draw that wins at 30 percent.

    // One effect adds one record between the stage effect and the end, so the effect's own record
    // is at index 2.
    EXPECT_EQ(NamesOf(Launch(trap)->Actions),
              (Names{"GimmickLaunchStart", "GimmickLaunchStageEffect", c.Record, "GimmickLaunchEnd"}));
    EXPECT_EQ(player->Hitpoint.Value, c.Hitpoints);
    EXPECT_EQ(player->GetAttackBuffValue(Attribute::None, CharacteristicType::None), c.AttackFactor);
    EXPECT_EQ(player->GetDefenceBuffValue(Attribute::None, CharacteristicType::None), c.DefenceFactor);
    // The fresh player has no ailment, so the first entry can only come from this launch.
    EXPECT_EQ(player->StatusAilments.empty() ? Ailment::None : player->StatusAilments[0]->Type, c.Inflicted);

    if (c.WardedBy == Guard::None) continue;
    *player = fresh;
    GivePassive(c.WardedBy, 100.0f);
    // The draw is scripted as a success so that an ailment can't be absent merely because its 30
    // percent chance was lost.
    if (draws) TestBattle().Random.Script({Draws::Yes});
    Launch(trap);
    EXPECT_TRUE(player->StatusAilments.empty() && player->StatusBuffers.empty());
  }
}

TEST_F(Gimmicks, AMembersGimmickKeepsItsStatsAndUsesThePlayersPassives) {
  GivePassive(PassiveSkillEffectType::GimmickDamageUp, 0.25f);
  GivePassive(PassiveSkillEffectType::GimmickDamagedDown, -0.5f);
  player->Attribute = Attribute::Spade;
  // This buff is in force while the gimmick is created and is gone before the launch. The damage
  // still contains it: half of 100 * 1.5 is the 75 in the sum below.
  player->AddStatusBufferData(std::make_shared<InGameBufferData>(StatusBufferEffectType::Attack,
                                                                 InGameBufferData::ParameterStatus::Up,
                                                                 Attribute::Spade, CharacteristicType::None, 50.0f, 1));
  const auto enemy = AddEnemy({1, 1});
  enemy->Attribute = Attribute::Heart;
  MasterGimmickDto row = Trap(Effect::Attack, 1.0f);
  row.attackRangeId = static_cast<int>(AttackRangeType::Whole);
  row.attackTargetTypeId = Whom::Enemies;  // A whole-field launch ignores it.
  // The third value is the critical chance in percent, which the first scripted draw wins.
  row.effect3Value = 50.0f;
  const auto gimmick = GimmickFactory().Create(row, player, AddMember(Attribute::Spade, 100), {7, 1}, 0);
  player->ResetStatusBufferData();
  // The critical draw is made once for the launch, and each of the two targets then has its own
  // spread draw.
  TestBattle().Random.Script({Draws::Yes, Draws::EvenSpread, Draws::EvenSpread});

  const auto launch = Launch(gimmick);

  const auto& attack = As<GimmickLaunchAttack>(launch->Actions.at(2));
  EXPECT_EQ(attack.GetDamage(enemy)->Value, 206);  // (75 - 20) * 2 * 1.5 = 165, * 1.25
  // The player has no weakness to the suit, so the factor 2 is missing: (75 - 20) * 1.5 = 82.5.
  // The later steps round down, 103.75 to 103 and 51.5 to 51.
  EXPECT_EQ(attack.GetDamage(player)->Value, 51);  // 82.5 up to 83, * 1.25 down to 103, * 0.5
  EXPECT_TRUE(attack.GetDamage(enemy)->Weak && attack.GetDamage(enemy)->Critical);
  // A gimmick on the player's side that covers the whole field also hits the player.
  EXPECT_EQ(launch->DamagedTargets, (CharacterList{player, enemy}));
}

TEST_F(Gimmicks, AComboMultipliesDamageAndAddsToAChance) {
  // An effect finds its combo values in two steps: its number leads to the information row, and
  // skillComboEnhancingId leads from there to the row with the factors.
  for (const Effect effect : {Effect::Attack, Effect::Poison}) {
    MasterSkillEffectInformationDto information;
    information.id = information.skillEffectId = static_cast<int>(effect);
    information.skillComboEnhancingId = 1;
    MasterSkillEffectInformationRepository::GetInstance()->Add(information);
  }
  MasterSkillComboEnhancingDto enhancing;
  enhancing.id = 1;
  enhancing.enhanceCombo3Value = 1.5f;
  MasterSkillComboEnhancingRepository::GetInstance()->Add(enhancing);
  MasterGimmickDto row = Trap(Effect::Attack, 2.0f);
  row.subEffectId = static_cast<int>(Effect::Poison);
  row.subEffect2Value = 30.0f;

  const struct {
    int ComboType;
    int Count;
    float Main;
    float Sub;
  } cases[] = {{1, 3, 3, 30}, {2, 3, 2, 31.5f}, {3, 3, 3, 31.5f}, {3, 1, 2, 30}, {0, 3, 2, 30}};
  for (const auto& c : cases) {
    row.skillEffectComboTypeId = c.ComboType;
    const GimmickData gimmick(row, player, nullptr, {1, 1}, c.Count);
    EXPECT_EQ(gimmick.mainSkillEffectValue.at(2), c.Main) << c.ComboType;
    EXPECT_EQ(gimmick.subSkillEffectValue.at(2), c.Sub) << c.ComboType;
  }
}

TEST_F(Gimmicks, ABarricadeOnlyCutsRangesMadeOfLanes) {
  AddBarricade({4, 7});
  const auto cross = AddTurret(AttackRangeType::Cross2_1x1, {4, 6});
  EXPECT_TRUE(TargetsOf(cross).empty());
  // Without a target the launch still has its start, stage effect and end, but no record for the
  // effect.
  EXPECT_EQ(Launch(cross)->Actions.size(), 3u);
  // The flag lifts the barricade test for this gimmick, and the same cross then reaches the
  // player.
  cross->ThroughBlockFlag = true;
  EXPECT_EQ(TargetsOf(cross), CharacterList{player});

  for (const auto range : {AttackRangeType::Square2_1x1, AttackRangeType::Diamond2_1x1, AttackRangeType::Asterisk2_1x1,
                           AttackRangeType::FrontAll_2x2}) {
    const auto turret = AddTurret(range, {4, 6});
    // FrontAll_2x2 depends on the facing, and the player is two cells below the turret.
    turret->Direction = FieldDirection::Down;
    EXPECT_EQ(TargetsOf(turret), CharacterList{player});
  }
}

TEST_F(Gimmicks, LimitedTargetsAreDrawnWithoutRepeats) {
  const CharacterList enemies{AddEnemy({3, 5}), AddEnemy({4, 5}), AddEnemy({5, 5})};
  const auto turret = AddTurret(AttackRangeType::Square3_1x1, {4, 6});
  turret->AttackTargetTypeId = Whom::Enemies;
  // The draws are indexes into the targets found. The second 2 repeats a choice and is passed
  // over, so 0 supplies the second target.
  TestBattle().Random.Script({2, 2, 0});

  EXPECT_EQ(TargetsOf(turret, 2), (CharacterList{enemies[2], enemies[0]}));
  // A limit above the number of targets yields all three and must not go on drawing for a fourth.
  EXPECT_EQ(TargetsOf(turret, 9).size(), 3u);
  EXPECT_TRUE(TargetsOf(turret, 0).empty());

  turret->SubEffectType = Effect::Sleep;
  // The sub effect has a limit of its own, 2, which keeps the first two targets in order instead
  // of drawing them. Its record follows that of the main effect, hence index 3.
  turret->subSkillEffectValue = Values(2, 100);
  EXPECT_EQ(As<GimmickLaunchSleep>(Launch(turret)->Actions.at(3)).EffectTargets,
            (CharacterList{enemies[0], enemies[1]}));
}

// Each round stands for one turn. CreateTurnStartActions has to come first, since it moves the
// countdown that Create then reads. With a span of 2 and a life of 4, the countdown reads 1, 0, 1,
// 0, and the fourth turn ends in the disappearance.
TEST_F(Gimmicks, ATimedGimmickLaunchesEverySpanAndThenDisappears) {
  MasterGimmickDto row = Trap(Effect::Attack, 1.0f);
  // A row without a boot span gives a gimmick that takes part in the turn start but isn't launched
  // by Create.
  const auto untimed = AddGimmick(row, {1, 1});
  row.bootSpan = 2;
  row.disappearanceTurn = 4;
  const auto timed = AddGimmick(row, {2, 1});

  const std::pair<int, std::string> turns[] = {{1, ""}, {0, "GimmickLaunchEnd"}, {1, ""}, {0, "GimmickDisappearance"}};
  for (const auto& turn : turns) {
    GimmickActionsFactory factory(TestBattle().Random, player, field);
    const auto start = factory.CreateTurnStartActions({untimed, timed});
    EXPECT_EQ(As<AllGimmickAdvanceTurn>(start->Actions.at(0)).LaunchTurn.At(timed), turn.first);
    const Names names = NamesOf(factory.Create(timed)->Actions);
    EXPECT_EQ(names.empty() ? "" : names.back(), turn.second);
    EXPECT_TRUE(factory.Create(untimed)->Actions.empty());
  }
  EXPECT_EQ(field->FloorGimmicks, GimmickList{untimed});

  timed->OneTimeFlag = true;
  // No turn passes after it is put back, so the gimmick is still due. As a one-time gimmick it
  // leaves the field after its launch, this time without a disappearance record.
  field->AddGimmick(timed);
  EXPECT_EQ(GimmickActionsFactory(TestBattle().Random, player, field).Create(timed)->Actions.back()->ClassName(),
            "GimmickLaunchEnd");
  EXPECT_EQ(field->FloorGimmicks, GimmickList{untimed});
}

TEST_F(Gimmicks, UnknownKindsAreLoggedAndSkipped) {
  MasterGimmickDto row = Trap(static_cast<Effect>(11), 1.0f);
  const auto gimmick = AddGimmick(row, player->Position);
  ExpectLoggedError("ギミック効果未実装:11");
  // The launch goes on past an unknown effect: start, stage effect and end remain.
  EXPECT_EQ(Launch(gimmick)->Actions.size(), 3u);

  ExpectLoggedError("未実装:GIMMICK_BOOT_TYPE_IMPACT");
  ExpectLoggedError("未定義");
  // A span of 1 is set so that the boot type is the reason that nothing happens.
  gimmick->BootSpan = 1;
  for (const int bootType : {3, 4}) {
    gimmick->BootTypeId = bootType;
    EXPECT_TRUE(GimmickActionsFactory(TestBattle().Random, player, field).Create(gimmick)->Actions.empty());
  }

  ExpectLoggedError("Not Found GimmickType:4");
  row.settingId = 4;
  // An unknown settingId yields null, so code that creates gimmicks from rows has to check the
  // result.
  EXPECT_EQ(GimmickFactory().Create(row, nullptr, nullptr, {1, 1}, 0), nullptr);
}

}  // namespace
}  // namespace Vantle
