/*
 * Checks what each skill effect does to characters, gimmicks and positions. Cast sends an effect
 * type and its numbered values through the factory, which applies the effect at once and returns a
 * record of it; the tests compare that record with the changed field. Value 1 is the target limit,
 * with 0 for no limit, and the meaning of the later values depends on the effect. Draws are
 * scripted where chance decides, in the order in which the effect takes them.
 */
#include "battle/rules/skills/ailment_effects.h"
#include "battle/rules/skills/buff_effects.h"
#include "battle/rules/skills/field_effects.h"
#include "battle/rules/skills/hitpoint_effects.h"
#include "battle/rules/skills/skill_actions_factory.h"
#include "battle/rules/support/arena.h"
#include "data/master_repositories.h"

namespace Vantle {
namespace {

class SkillEffects : public Arena {
 protected:
  using Effect = ActiveSkillEffectType;

  // Builds a factory for the given user and fires with the suit held in the fixture. The default
  // combo of 0 means no enhancement; it doesn't multiply the amount by zero.
  std::shared_ptr<SkillActionBase> Cast(const CharacterPtr& user, Effect type, const SkillEffectValues& values,
                                        const CharacterList& targets, float combo = 0.0f,
                                        AttackRangeType range = AttackRangeType::Whole) {
    return SkillActionsFactory(TestBattle().Random, user, field)
        .ActivateSkillEffect(type, values, attribute, Range(range), targets, 0, combo);
  }

  // Uses the side length as the gimmick's id as well, so that each size has its own row. Values 2
  // and 3 of the effect are that id and the number to set.
  GimmickList SetGimmicks(int side, int count, AttackRangeType range) {
    MasterGimmickDto row = Building(1);
    row.id = row.widthSizeValue = row.heightSizeValue = side;
    MasterGimmickRepository::GetInstance()->Add(row);
    return As<SkillSetGimmick>(Cast(player, Effect::SetGimmick,
                                    Values(0, static_cast<float>(side), static_cast<float>(count)), {}, 0.0f, range))
        .Gimmicks;
  }

  // The suit of the skills that Cast fires, separate from the user's own Attribute. A test sets it
  // before casting.
  Attribute attribute = Attribute::None;
};

// Damage by power starts from 80 and rounds up: 80 * 2 * 1.5 * 1.01 = 242.4 becomes 243. A
// critical hit takes 240 to 360, which the low spread brings to 353. Absorption returns a quarter
// of the damage dealt, 40.5 of 162, as 41. Damage by percentage is taken from the present 500, but
// recovery by percentage and reaction damage from the maximum of 1000.
TEST_F(SkillEffects, DamageAndRecoveryComeOutToTheDigit) {
  const struct {
    Effect Type;
    SkillEffectValues Given;
    // The draws come in a fixed order: the critical chance if there is one, the spread, then
    // evasion. A negative power does no damage and takes no evasion draw.
    std::vector<int> Script;
    const char* Record;
    int UserHitpoints;
    int TargetHitpoints;
  } cases[] = {
      // Both start at 500 of 1000. The combo factor is 1.5; absorption and reaction damage ignore it.
      {Effect::AttackByPower, Values(0, 2), {Draws::HighSpread, Draws::No}, "SkillAttackByPower", 500, 500 - 243},
      {Effect::AttackByPower,
       Values(0, 2, 30),
       {3000, Draws::LowSpread, Draws::No},
       "SkillAttackByPower",
       500,
       500 - 353},
      {Effect::AttackByPower, Values(0, 2), {Draws::EvenSpread, Draws::Yes}, "SkillAttackByPower", 500, 500},
      {Effect::AttackByPower, Values(0, -1), {Draws::EvenSpread}, "SkillAttackByPower", 500, 500},
      {Effect::AttackByPercentage, Values(0, 0.25f), {Draws::No}, "SkillAttackByPercentage", 500, 500 - 188},
      {Effect::Absorption,
       Values(0, 2, 0, 0.25f),
       {Draws::HighSpread, Draws::No},
       "SkillAbsorption",
       500 + 41,
       500 - 162},
      {Effect::ReactionDamage, Values(0, 0.125f), {}, "SkillReactionDamage", 500 - 125, 500},
      {Effect::RecoveryByPower, Values(0, 2), {Draws::HighSpread}, "SkillRecoveryByPower", 500, 500 + 152},
      {Effect::RecoveryByPercentage, Values(0, 0.125f), {}, "SkillRecoveryByPercentage", 500, 500 + 188},
  };
  const auto enemy = AddEnemy({1, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Record);
    // The two characters are shared by the cases, so each case must start by undoing the last.
    player->Hitpoint.Value = enemy->Hitpoint.Value = 500;
    TestBattle().Random.Script(c.Script);
    const int drawsBefore = TestBattle().Random.DrawCount();

    EXPECT_EQ(Cast(player, c.Type, c.Given, {enemy}, 1.5f)->ClassName(), c.Record);

    EXPECT_EQ(player->Hitpoint.Value, c.UserHitpoints);
    EXPECT_EQ(enemy->Hitpoint.Value, c.TargetHitpoints);
    // The count shows that an effect takes exactly the scripted draws. One too many would shift
    // the results of whatever is drawn next.
    EXPECT_EQ(TestBattle().Random.DrawCount() - drawsBefore, std::ssize(c.Script));
  }
}

TEST_F(SkillEffects, PassivesScaleDamageOnlyBetweenThePlayerAndAnEnemy) {
  attribute = Attribute::Heart;
  player->Attribute = Attribute::Spade;
  GivePassive(PassiveSkillEffectType::SkillDamageUpAttribute, 0.5f, static_cast<float>(Attribute::Spade));
  GivePassive(PassiveSkillEffectType::SkillDamagedDownAttribute, -0.25f, static_cast<float>(Attribute::Heart));
  const auto enemy = AddEnemy({1, 1});
  const auto npc = AddNpc({2, 1});
  const auto damage = [&](const CharacterPtr& user, const CharacterPtr& target) {
    ScriptPlainHits(1);
    return As<SkillAttackByPower>(Cast(user, Effect::AttackByPower, Values(0, 1), {target})).GetDamage(target)->Value;
  };

  // 160 * 1.5: the player's passive counts against an enemy, but not against the non-player
  // character below.
  EXPECT_EQ(damage(player, enemy), 240);
  EXPECT_EQ(damage(player, npc), 160);
  // 40 * 0.75: the reduction likewise needs an enemy as the user, so the last hit keeps its 40.
  EXPECT_EQ(damage(enemy, player), 30);
  EXPECT_EQ(damage(npc, player), 40);
}

// The limit of 2.9 is cut to 2 and applied before the user is spared. The player therefore uses up
// one of the two places, and a single enemy is damaged.
TEST_F(SkillEffects, ALimitKeepsTheFirstTargetsAndAPercentageSparesTheUser) {
  const CharacterList targets{player, AddEnemy({1, 1}), AddEnemy({2, 1})};

  const auto record = Cast(player, Effect::AttackByPercentage, Values(2.9f, 0.5f), targets);

  EXPECT_EQ(As<SkillAttackByPercentage>(record).Targets, (CharacterList{player, targets[1]}));
  EXPECT_EQ(As<SkillAttackByPercentage>(record).GetDamage(player), nullptr);
  EXPECT_EQ(record->DamagedTargets, CharacterList{targets[1]});
}

TEST_F(SkillEffects, AValueThatIsMissingOrBeyondAnIntBreaksAnInvariant) {
  const CharacterList targets{player, AddEnemy({1, 1})};
  SkillEffectValues withoutLimit = Values(1, 0.5f);
  // Key 1 holds the limit. A missing key must not pass for "no limit".
  withoutLimit.erase(1);
  EXPECT_THROW(Cast(player, Effect::AttackByPercentage, withoutLimit, targets), InvariantError);
  // 3e9 is above the largest 32-bit int, where the conversion has no defined result, so the range
  // has to be tested first.
  EXPECT_THROW(Cast(player, Effect::AttackByPercentage, Values(3e9f, 0.5f), targets), InvariantError);
}

// The type numbers are laid out in runs: for an attack buff 101 is plain, 102 to 105 are the four
// suits and 106 to 109 the four jobs. The types that lower a value have their job runs further on,
// so the start of each run is given separately.
TEST_F(SkillEffects, EveryBuffTypePlacesItsOwnEntry) {
  using Stat = StatusBufferEffectType;
  using enum InGameBufferData::ParameterStatus;
  const struct {
    int Plain;
    int FirstSuit;
    int FirstJob;
    Stat Changed;
    InGameBufferData::ParameterStatus Status;
    std::string Name;
  } families[] = {
      {101, 102, 106, Stat::Attack, Up, "AttackPowerUp"},       {110, 111, 115, Stat::Defence, Up, "DefencePowerUp"},
      {119, 120, 124, Stat::Critical, Up, "CriticalUp"},        {201, 202, 211, Stat::Attack, Down, "AttackPowerDown"},
      {206, 207, 215, Stat::Defence, Down, "DefencePowerDown"},
  };
  const auto enemy = AddEnemy({1, 1});
  for (const auto& family : families) {
    const auto check = [&](int type, const std::string& scope, int suit, int job) {
      SCOPED_TRACE(type);
      // Without the reset, an entry left by an earlier type could satisfy the lookup.
      enemy->ResetStatusBufferData();
      const auto record = Cast(player, static_cast<Effect>(type), Values(0, 30, 2.9f), {enemy}, 1.2f);
      EXPECT_EQ(record->ClassName(), "Skill" + scope + family.Name);
      const auto entry = enemy->GetStatusBufferData(family.Changed, static_cast<Attribute>(suit),
                                                    static_cast<CharacteristicType>(job));
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->Status, family.Status);
      // The combo multiplies the amount before it is stored as a fraction: 30 * 1.2 = 36 percent.
      EXPECT_FLOAT_EQ(entry->GetValue(), 0.36f);
      entry->AdvanceTurn();
      // The 2.9 turns are cut to 2. The record keeps its own number and doesn't follow the entry,
      // which has just advanced a turn.
      EXPECT_EQ(As<SkillBuffEffect>(record).GetChangeBuffData(enemy)->DurationTurn, 2);
    };
    check(family.Plain, "", 0, 0);
    for (int number = 1; number <= 4; ++number) {
      check(family.FirstSuit + number - 1, "Attribute", number, 0);
      check(family.FirstJob + number - 1, "Job", 0, number);
    }
  }
}

// The player isn't of the suit the filter asks for, so no debuff can land. The two attack types
// still draw the guard first, while the others test the filter first. The order has to stay, since
// each draw moves the random sequence for everything after it.
TEST_F(SkillEffects, OnlyTwoDebuffsDrawTheGuardOfAPlayerWhomTheFilterRejects) {
  GivePassive(PassiveSkillEffectType::DebuffGuard, 40.0f);
  const auto enemy = AddEnemy({1, 1});
  const auto heartsOnly = Values(0, -20, 3, static_cast<float>(EffectTargetType::Heart));
  const std::pair<Effect, int> cases[] = {
      {Effect::AttackDown, 1}, {Effect::AttackDownClubs, 1}, {Effect::AttackDownSniper, 0}, {Effect::DefenceDown, 0}};
  for (const auto& c : cases) {
    const int drawsBefore = TestBattle().Random.DrawCount();
    Cast(enemy, c.first, heartsOnly, {player});
    EXPECT_EQ(TestBattle().Random.DrawCount() - drawsBefore, c.second);
  }

  player->Attribute = Attribute::Heart;
  // Draws count hundredths of a percent, and a guard of 40 holds below 4000. So 3999 is the last
  // draw that wards off the debuff and 4000 the first that lets it through.
  TestBattle().Random.Script({3999, 4000});
  Cast(enemy, Effect::DefenceDown, heartsOnly, {player});
  EXPECT_TRUE(player->StatusBuffers.empty());
  Cast(enemy, Effect::DefenceDown, heartsOnly, {player});
  // 1 - 0.20: the second cast put the debuff in place.
  EXPECT_FLOAT_EQ(player->GetDefenceBuffValue(Attribute::None, CharacteristicType::None), 0.8f);
}

// The combo multiplies the chance, 20 * 1.5 = 30 percent. Targets draw in list order, so the enemy
// gets 3000 and just escapes, while the player gets 2999 and is afflicted.
TEST_F(SkillEffects, EveryAilmentTakesHoldByItsEnhancedChance) {
  using Ailment = StatusAilmentEffectType;
  const struct {
    Effect Type;
    const char* Record;
    Ailment Inflicted;
  } cases[] = {
      {Effect::Poison, "SkillPoison", Ailment::Poison},
      {Effect::Burn, "SkillBurn", Ailment::Burn},
      {Effect::Paralysis, "SkillParalysis", Ailment::Paralysis},
      {Effect::Sleep, "SkillSleep", Ailment::Sleep},
      {Effect::RegenerateSmall, "SkillRegenerate", Ailment::RegenerateSmall},
      {Effect::RegenerateMiddle, "SkillRegenerate", Ailment::RegenerateMiddle},
      {Effect::RegenerateBig, "SkillRegenerate", Ailment::RegenerateBig},
  };
  const auto lucky = AddEnemy({1, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Record);
    TestBattle().Random.Script({3000, 2999});
    const auto record = Cast(player, c.Type, Values(0, 20), {lucky, player}, 1.5f);
    EXPECT_EQ(record->ClassName(), c.Record);
    EXPECT_EQ(As<SkillAilmentEffect>(record).EffectTargets, CharacterList{player});
    EXPECT_EQ(As<SkillAilmentEffect>(record).GetAddStatusAilmentData(player)->Type, c.Inflicted);
    EXPECT_TRUE(player->HasStatusAilment(c.Inflicted));
  }
  EXPECT_TRUE(lucky->StatusAilments.empty());
}

TEST_F(SkillEffects, UnknownTypesAndGimmicksAreLogged) {
  // None gives no record and needs no message, unlike the unknown numbers below.
  EXPECT_EQ(Cast(player, Effect::None, {}, {}), nullptr);
  for (const int type : {5, 128, 219}) {
    ExpectLoggedError("未実装:" + std::to_string(type));
    EXPECT_EQ(Cast(player, static_cast<Effect>(type), {}, {}), nullptr);
  }
  ExpectLoggedError("Not Found GimmickData:9");
  // An unknown gimmick id is different from an unknown effect: the record exists but holds no
  // gimmicks.
  EXPECT_TRUE(As<SkillSetGimmick>(Cast(player, Effect::SetGimmick, Values(0, 9, 1), {})).Gimmicks.empty());
}

TEST_F(SkillEffects, GimmicksAreSetOnDistinctFreeCellsInRange) {
  AddEnemy({3, 8});
  // The cross has three free cells, (4,7), (5,8) and (4,9), as the enemy stands on the fourth. The
  // draws are indexes into them: 2 takes (4,9), the second 2 is passed over as taken, then 0 and 1
  // follow. Five were asked for, but setting stops when the cells run out.
  TestBattle().Random.Script({2, 2, 0, 1});

  Cells cells;
  for (const GimmickPtr& gimmick : SetGimmicks(1, 5, AttackRangeType::Cross1_1x1)) cells.push_back(gimmick->Position);

  EXPECT_EQ(cells, (Cells{{4, 9}, {4, 7}, {5, 8}}));
  EXPECT_EQ(field->BuildingGimmicks.at(0)->Author, GimmickData::AuthorType::Player);
}

TEST_F(SkillEffects, LargeGimmicksStayOnTheBoardAndClearOfEverything) {
  AddEnemy({3, 3}, 2);
  AddBarricade({6, 6});

  // The 63 asked for can't fit on a board of 7 by 9, so this runs until no 2x2 space is left to
  // use.
  const GimmickList placed = SetGimmicks(2, 63, AttackRangeType::Whole);

  EXPECT_GE(placed.size(), 3u);
  const std::ptrdiff_t freeCells = std::ssize(field->GetEmptyPointsForSetGimmick(player->Position, nullptr));
  // Takes from 63 cells the player, the 2x2 enemy, the barricade and four per gimmick. If two
  // gimmicks overlapped or one stuck out over the edge, more cells would be free than this.
  EXPECT_EQ(freeCells, 63 - 1 - 4 - 1 - 4 * std::ssize(placed));
}

TEST_F(SkillEffects, EachSideBreaksTheOthersGimmicksButNoWalls) {
  const auto add = [&](GimmickData::AuthorType author, const MasterGimmickDto& row, PuzzleBoardPoint cell) {
    GimmickPtr gimmick = AddGimmick(row, cell);
    gimmick->Author = author;
    return gimmick;
  };
  using enum GimmickData::AuthorType;
  MasterGimmickDto wall = Building(1);
  wall.settingId = static_cast<int>(GimmickData::GimmickType::Wall);
  const auto standing = add(Enemy, wall, {4, 9});
  const auto hostile = add(Enemy, Building(5), {3, 8});
  const auto stage = add(None, Trap(GimmickEffectType::Sleep, 1), {5, 8});
  const auto friendly = add(Member, Building(5), {4, 7});
  const auto distant = add(Npc, Building(5), {1, 1});
  const auto broken = [&](Effect type, AttackRangeType range) {
    return Cast(player, type, {}, {}, 0.0f, range)->DamagedGimmicks;
  };

  // The effect type decides whose gimmicks break, not the user, who is the player each time. The
  // Enemy type breaks those set by the player, members and non-player characters; the Player type
  // breaks the enemy's and those without an author.
  EXPECT_EQ(broken(Effect::BreakGimmickEnemy, AttackRangeType::Cross1_1x1), GimmickList{friendly});
  EXPECT_EQ(broken(Effect::BreakGimmickPlayer, AttackRangeType::Cross1_1x1), (GimmickList{stage, hostile}));
  // What an earlier cast broke is already off the field, so just the one in the corner is left for
  // this.
  EXPECT_EQ(broken(Effect::BreakGimmickEnemy, AttackRangeType::Whole), GimmickList{distant});
  // The wall was in range and had an enemy author, but walls are exempt.
  EXPECT_EQ(field->GetAllGimmick(), GimmickList{standing});
}

TEST_F(SkillEffects, APushEndsAtWhateverIsInTheWay) {
  // Everything below is placed around this cell, since a push goes away from the user.
  player->SetPosition(PuzzleBoardPoint(4, 5));
  AddBarricade({1, 6});
  AddGimmick(Trap(GimmickEffectType::Sleep, 100), {2, 4});
  // A trap stops just those it is meant for, so an enemy slides across this one.
  AddGimmick(Trap(GimmickEffectType::Sleep, 100), {4, 3})->TargetId = Whom::Player;
  AddGimmick(Building(1), {7, 6});
  AddItem(FieldItemEffectType::CBall, 1, {7, 4});
  const struct {
    const char* Why;
    int Side;
    PuzzleBoardPoint From;
    PuzzleBoardPoint To;
  } cases[] = {
      {"over a trap meant for others, three cells at most", 1, {4, 4}, {4, 1}},
      {"sideways from a diagonal, up to a barricade", 1, {3, 6}, {2, 6}},
      {"onto a trap", 1, {3, 4}, {2, 4}},
      {"up to a building", 1, {5, 6}, {6, 6}},
      {"up to an item", 1, {5, 4}, {6, 4}},
      {"a large enemy to the right edge", 2, {5, 1}, {6, 1}},
      {"a large enemy to the bottom edge", 2, {4, 6}, {4, 8}},
  };
  for (const auto& c : cases) {
    const auto enemy = AddEnemy(c.From, c.Side);
    const auto record = Cast(player, Effect::BlowOff, Values(0, 3), {enemy});
    EXPECT_EQ(enemy->Position, c.To) << c.Why;
    EXPECT_EQ(As<SkillBlowOff>(record).GetOldPoint(enemy), c.From);
    EXPECT_EQ(As<SkillBlowOff>(record).GetMovePoint(enemy), c.To);
    // The enemy is taken away again, or it would stand in the way of later cases.
    field->RemoveEnemyCharacter(enemy);
  }

  const CharacterList inLine{AddEnemy({4, 8}), AddEnemy({4, 6})};
  Cast(player, Effect::BlowOff, Values(0, 3), inLine);
  EXPECT_EQ(inLine[1]->Position, PuzzleBoardPoint(4, 7));  // The nearer goes first and is blocked.
}

TEST_F(SkillEffects, APushedPlayerStopsOnAnItemAndLosesADistantFollower) {
  const auto npc = AddNpc({4, 9});
  // TrackingFlag and IsTracking are both set so that the follower starts out attached, directly
  // below the player.
  npc->TrackingFlag = npc->IsTracking = true;
  AddItem(FieldItemEffectType::CBall, 1, {2, 8});

  const auto record = Cast(AddEnemy({5, 8}), Effect::BlowOff, Values(0, 3), {player});

  EXPECT_EQ(As<SkillBlowOff>(record).PlayerStartPosition, PuzzleBoardPoint(4, 8));
  // Unlike an enemy, the player may enter the item's cell, and the push ends there after two of
  // its three cells.
  EXPECT_EQ(player->Position, PuzzleBoardPoint(2, 8));
  // From (2,8) the follower at (4,9) is no longer adjacent, so the push has to end the tracking.
  EXPECT_FALSE(npc->IsTracking);
}

}  // namespace
}  // namespace Vantle
