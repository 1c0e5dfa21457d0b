/*
 * Checks what a hit shows and sounds like, and when it reaches the enemy's gauge. Damage effects,
 * their numbers and the attack balls come from pools of child nodes that are active while in use,
 * so the tests count active children to see what is showing. Member attacks are first worked out
 * by the battle rules and then handed to the view, which lets a test compare the gauge with the
 * enemy's real hitpoints. The gauge helpers depend on ToughenEnemy having been called first.
 */
#include "battle/rules/actions/player_attack_records.h"
#include "battle/view/effects/damage_effect.h"
#include "battle/view/effects/effect_stage.h"
#include "battle/view/effects/member_attack_effect.h"
#include "core/random/random_generator.h"
#include "engine/audio/audio.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"

namespace Vantle {
namespace {

using testing::UnorderedElementsAreArray;

class HitEffects : public EffectStage {
 protected:
  static std::vector<std::string> ActiveChildren(const Ref<Node>& node) {
    std::vector<std::string> names;
    for (const auto& child : node->Children()) {
      if (child->IsActive()) names.push_back(child->Name);
    }
    return names;
  }

  std::size_t ShownNumbers() const { return ActiveChildren(Find<DamageValueContainer>()->GetNode()).size(); }

  // The first members each strike the small enemy once.
  std::shared_ptr<PlayerCharacterAttack> AttackByMembers(std::size_t count) const {
    auto attack = std::make_shared<PlayerCharacterAttack>(start->PlayerCharacter, CharacterList(), GimmickList(), 1, 1);
    RandomGenerator draws(1);
    // at() throws if `count` exceeds the number of members. A count of 0 gives an attack without
    // any strikes, which is used to time an empty volley.
    for (std::size_t i = 0; i < count; ++i) attack->ExecuteMemberAttack(draws, start->Members.at(i), {Enemy()}, {});
    return attack;
  }

  CharacterPtr Enemy() const { return start->Enemies.front(); }
  int ShownHitpoints() const {
    // The gauge holds a fraction of the 50000 points set by ToughenEnemy, so 0.98 reads as 49000.
    // Rounding matters, since a product just below a whole number would otherwise lose a point in
    // the cast.
    return static_cast<int>(std::lround(Find<HitpointGauges>()->EnemyHitpoint()->GetGauge(Enemy())->Value() * 50000));
  }

  // Fails unless `count` numbers show, no two of them on one another.
  void ExpectNumbersApart(std::size_t count);

  // The gauges get the enemies again after the change, as ShownHitpoints relies on 50000 being the
  // full gauge.
  void ToughenEnemy() const {
    Enemy()->Hitpoint = Hitpoint(50000);
    Enemy()->Evasion = {};
    Find<HitpointGauges>()->EnemyHitpoint()->SetParameter(start->Enemies);
  }
};

TEST_F(HitEffects, EachKindOfHitHasItsOverlaysAndSounds) {
  struct Case {
    DamageInformation Hit;
    std::vector<std::string> Overlays;
    std::vector<std::string> Sounds;
  };
  // Weak and critical add up, in overlays as well as in sounds, while a miss overrides a critical
  // hit and leaves neither sound nor number.
  const std::vector<Case> cases{
      {{.Value = 5}, {"Normal"}, {"100064"}},
      {{.Value = 5, .Resist = true}, {"Normal", "Resist"}, {"100066"}},
      {{.Value = 5, .Critical = true, .Weak = true}, {"Normal", "Weak", "Critical"}, {"100065", "100067"}},
      {{.Miss = true, .Critical = true}, {"Miss"}, {}}};
  const std::vector<std::string> keys{"100064", "100065", "100066", "100067"};
  PlaceAssetManagers();
  const auto sounds = SoundManager::GetInstance();
  for (const std::string& key : keys) sounds->AddInGameSE(key, AudioClip::Decode(key, SilentWav()));

  for (const Case& expected : cases) {
    const auto effect = DamageEffectContainer::Instance()->GetUnusedDamageEffect();
    effect->ShowDamage(std::make_shared<DamageInformation>(expected.Hit));
    // Starts with all keys and drops the silent ones, so the order of `keys` is kept. The sounds
    // of a case must therefore be listed in that order, whereas its overlays may come in any.
    std::vector<std::string> heard = keys;
    std::erase_if(heard, [&](const std::string& key) { return !sounds->IsPlayingSe(key); });
    EXPECT_THAT(ActiveChildren(effect->GetNode()), UnorderedElementsAreArray(expected.Overlays));
    EXPECT_EQ(heard, expected.Sounds);
    EXPECT_EQ(ShownNumbers(), expected.Hit.Miss ? 0 : 1);
    // Silences this case and lets its effect run out, or its sounds and number would be counted in
    // the next case.
    sounds->StopSe(false);
    RunSeconds(1);
  }
}

TEST_F(HitEffects, ExhaustedPoolsSkipTheirPartAndFillUpAgain) {
  ExpectLoggedError("未使用のDamageValueがありません　totalCount=");
  ExpectLoggedError("未使用のDamageEffectがありません　totalCount=");
  const Ref<Node> effects = Find<DamageEffectContainer>()->GetNode();
  // The second round passes only if the effects of the first have gone back to their pools.
  for (int round = 0; round < 2; ++round) {
    // The <= makes one call more than there are effects: a pool of 20 gets 21 calls, the last of
    // which finds none free.
    for (int i = 0; i <= effects->ChildCount(); ++i) DamageEffectContainer::ShowRecoveryAt({}, 10);
    EXPECT_EQ(ActiveChildren(effects).size(), effects->ChildCount());
    EXPECT_EQ(ShownNumbers(), Find<DamageValueContainer>()->GetNode()->ChildCount());
    RunSeconds(3.1f);
    EXPECT_TRUE(ActiveChildren(effects).empty());
    EXPECT_EQ(ShownNumbers(), 0);
  }
}

// The digits of a volley on one target, and of a hit elsewhere, once they have popped out.
TEST_F(HitEffects, NumbersOfOneVolleyStandApart) {
  const Vec3 target{40, 100, 0};
  for (const int value : {486, 206, 1200, 35}) {
    DamageEffectContainer::ShowDamageAt(target, std::make_shared<DamageInformation>(DamageInformation{.Value = value}));
  }
  DamageEffectContainer::ShowDamageAt({-200, -300, 0},
                                      std::make_shared<DamageInformation>(DamageInformation{.Value = 7}));
  RunSeconds(0.3f);
  // Four numbers on the target and one elsewhere.
  ExpectNumbersApart(5);
}

// Hits that come one after another: the first number fades while the later ones still show, and the next one takes
// its place at the bottom rather than the place of the last.
TEST_F(HitEffects, NumbersOfHitsInTurnStandApart) {
  const Vec3 target{40, 100, 0};
  for (const int value : {486, 206, 1200}) {
    DamageEffectContainer::ShowDamageAt(target, std::make_shared<DamageInformation>(DamageInformation{.Value = value}));
    RunSeconds(0.3f);
  }
  DamageEffectContainer::ShowDamageAt(target, std::make_shared<DamageInformation>(DamageInformation{.Value = 35}));
  RunSeconds(0.1f);
  // The hits came at about 0, 0.3, 0.6 and 0.9 seconds and it is now 1.0. The first number has
  // gone, and those aged 0.7, 0.4 and 0.1 seconds remain.
  ExpectNumbersApart(3);
}

// Joins the bounds of all graphics below each active number into one rectangle and then compares
// the rectangles pair by pair.
void HitEffects::ExpectNumbersApart(std::size_t count) {
  std::vector<Rect> numbers;
  for (const auto& number : Find<DamageValueContainer>()->GetNode()->Children()) {
    if (!number->IsActive()) continue;
    // Left empty until a graphic is found. Starting with a zero rectangle would stretch the result
    // to the origin, and a number without graphics is not counted.
    std::optional<Rect> digits;
    for (const PlacedGraphic& placed : PlaceGraphics(GraphicSet::All)) {
      const Ref<Node> node = placed.Source->GetNode();
      if (!node->IsWithin(*number)) continue;
      const Rect shown = placed.Transform.Bounds(node->LocalRect());
      if (!digits) digits = shown;
      *digits = Rect::FromCorners({std::min(digits->x, shown.x), std::min(digits->y, shown.y)},
                                  {std::max(digits->Max().x, shown.Max().x), std::max(digits->Max().y, shown.Max().y)});
    }
    if (digits) numbers.push_back(*digits);
  }
  // Checked before the pairs, because with too few numbers there would be fewer pairs to overlap
  // and the loop could pass without proof.
  ASSERT_EQ(numbers.size(), count);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) EXPECT_TRUE(numbers[i].Intersection(numbers[j]).IsEmpty());
  }
}

TEST_F(HitEffects, MembersLowerTheGaugeWhenTheirBallsArrive) {
  ToughenEnemy();
  const auto members = Find<MemberAttackActionEffect>();
  members->OnCompleteHandler = Count();
  members->Attack(AttackByMembers(0));
  // A volley without strikes still takes its time before it reports.
  EXPECT_NEAR(SecondsToComplete(), 0.7f, 0.05f);

  members->Attack(AttackByMembers(3));
  RunSeconds(0.5f);
  // Half a second in, the balls are still under way and the gauge is full. The report follows
  // about 0.35 seconds later, some 0.85 after the start.
  EXPECT_EQ(ShownHitpoints(), 50000);
  EXPECT_NEAR(SecondsToComplete(), 0.35f, 0.05f);
  EXPECT_LT(Enemy()->Hitpoint.Value, 50000);
  EXPECT_EQ(ShownHitpoints(), Enemy()->Hitpoint.Value);
}

TEST_F(HitEffects, AHitWithoutAFreeBallStillReachesTheGauge) {
  ExpectLoggedError("未使用のMemberAttackBallがありません");
  ToughenEnemy();
  Find<MemberAttackActionEffect>()->Attack(AttackByMembers(1));
  // The other balls are sent as misses at the other enemy, so that whatever lowers the first
  // enemy's gauge is the member's strike. They are taken after the attack has begun but before any
  // frame runs, which leaves none for that strike.
  const auto other = Find<CharacterBoardView>()->GetEnemyCharacter(start->Enemies.back()->Id);
  const auto miss = std::make_shared<DamageInformation>(DamageInformation{.Miss = true});
  while (const auto ball = Find<MemberAttackBallContainer>()->GetUnuseBall()) ball->Attack(other, miss, nullptr);
  RunSeconds(0.3f);
  // Without a ball to wait for, the gauge falls early; in the test above it was still full after
  // 0.5 seconds.
  EXPECT_LT(ShownHitpoints(), 50000);
  RunSeconds(1);
  EXPECT_EQ(ShownHitpoints(), Enemy()->Hitpoint.Value);
  EXPECT_TRUE(Find<MemberAttackBallContainer>()->GetUnuseBall());
}

}  // namespace
}  // namespace Vantle
