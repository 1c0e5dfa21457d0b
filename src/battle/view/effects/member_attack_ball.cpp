/*
 * Flies a ball from its node to a target and shows the damage when it lands. Attack and
 * AttackGimmick wrap the hit in a handler and pass it to Fly, which lights the particle for the
 * attribute and moves the node along a curved path. On arrival FadeAway takes over the tween for a
 * short linger, and the handler shows the hit. That one tween also tells the container whether a
 * ball is free.
 */
#include "battle/view/effects/member_attack_ball.h"

#include <cmath>
#include <numbers>

#include "battle/rules/characters/damage_information.h"
#include "battle/view/effects/damage_effect.h"
#include "battle/view/field/field_characters.h"
#include "battle/view/field/field_object_squares.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "core/random/math_util.h"
#include "core/random/random_generator.h"
#include "engine/layout/binder.h"
#include "engine/widgets/particles.h"

namespace Vantle {
namespace {

constexpr float BallFlightTime = 0.4f;
constexpr float BallLingerTime = 0.2f;
constexpr int BallPathSegments = 3;

// The waypoints after the start, bowed to the left or to the right.
std::vector<Vec3> CreateBallPath(Vec3 start, Vec3 end) {
  const float side = MathUtil::Random(0, 2) == 1 ? -1.0f : 1.0f;
  // The bow is 5 to 20 percent of the flat distance: a throw of length 10 gets one between 0.5 and
  // 2.
  const float bow = std::hypot(end.x - start.x, end.y - start.y) * RandomGenerator().NextFloat(0.05f, 0.2f);
  std::vector<Vec3> path;
  // With 3 segments the loop gives points at 1/3 and 2/3 of the way, both shifted in x by about
  // 0.87 of the bow, the sine of 60 and of 120 degrees.
  for (int i = 1; i < BallPathSegments; ++i) {
    const float progress = static_cast<float>(i) / BallPathSegments;
    Vec3 point = start + (end - start) * progress;
    point.x += side * bow * std::sin(progress * std::numbers::pi_v<float>);
    path.push_back(point);
  }
  path.push_back(end);
  return path;
}

}  // namespace

VANTLE_COMPONENT(MemberAttackBall)
VANTLE_COMPONENT(MemberAttackBallContainer)

void MemberAttackHit::ShowOnEnemy(const Ref<HitpointGauges>& gauges, const Ref<FieldEnemyCharacter>& target,
                                  const DamagePtr& damageInformation, const CharacterPtr& targetData) {
  Log::Info("damageInformation.Dead={0}", damageInformation->Dead);
  if (!target) return;
  target->PlayDamageAnimation();
  DamageEffectContainer::ShowDamageAt(target->GetPosition(), damageInformation);
  gauges->EnemyHitpoint()->ShowSubtract(targetData, damageInformation, target->GetPosition(), true);
}

void MemberAttackHit::ShowOnGimmick(const Ref<HitpointGauges>& gauges, const Ref<FieldGimmickSquare>& targetGimmick,
                                    const DamagePtr& damageInformation, const GimmickPtr& targetGimmickData) {
  Log::Info("damageInformation.Dead={0}", damageInformation->Dead);
  // The number needs the view and the gauge needs the data, so each is shown when its own part is
  // there.
  if (targetGimmick) DamageEffectContainer::ShowDamageAt(targetGimmick->GetPosition(), damageInformation);
  if (!targetGimmickData) return;
  const auto pool = gauges->GimmickHitpoint();
  pool->ShowSubtract(targetGimmickData, damageInformation, true);
  if (!damageInformation->Dead) return;
  if (targetGimmick) targetGimmick->Disappearance();
  pool->Hide(targetGimmickData);
  pool->Reset(targetGimmickData);
}

Ref<ParticleSystem> MemberAttackBall::BallEffects::Of(Attribute attribute) const {
  switch (attribute) {
    case Attribute::Heart: return red;
    case Attribute::Clubs: return green;
    case Attribute::Diamond: return yellow;
    // An attribute without a case of its own takes blue.
    default: return blue;
  }
}

void MemberAttackBall::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(ballEffects.blue, ballEffects.yellow, ballEffects.red, ballEffects.green);
  BIND_PEERS(hitpointGauges);
}

void MemberAttackBall::Attack(const Ref<FieldEnemyCharacter>& target, const DamagePtr& damageInformation,
                              const CharacterPtr& targetData) {
  // The flight's end is read once, at the throw, so the ball does not follow a moving target; the
  // hit reads the position again on arrival.
  Fly(target->GetPosition(), damageInformation->AttackAttribute, [this, target, damageInformation, targetData] {
    MemberAttackHit::ShowOnEnemy(hitpointGauges, target, damageInformation, targetData);
  });
}

void MemberAttackBall::AttackGimmick(const Ref<FieldGimmickSquare>& targetGimmick, const DamagePtr& damageInformation,
                                     const GimmickPtr& targetGimmickData) {
  Fly(targetGimmick->GetPosition(), damageInformation->AttackAttribute,
      [this, targetGimmick, damageInformation, targetGimmickData] {
        MemberAttackHit::ShowOnGimmick(hitpointGauges, targetGimmick, damageInformation, targetGimmickData);
      });
}

void MemberAttackBall::Fly(Vec3 end, Attribute attribute, const Handler<>& showHit) {
  // Kept so that FadeAway stops the same particle that was started here.
  ballParticle = ballEffects.Of(attribute);
  ballParticle->SetActive(true);
  ballParticle->Play();
  tween = Animate()
              .PathWorld(CreateBallPath(GetNode()->WorldPosition(), end), BallFlightTime, PathType::CatmullRom)
              .SetEase(Ease::Linear)
              .OnComplete([this, showHit] {
                // FadeAway comes first, so that the tween already holds the linger while the hit
                // is shown. The ball thus counts as in use for 0.4 s of flight and 0.2 s of
                // linger.
                FadeAway();
                showHit();
              });
}

void MemberAttackBall::FadeAway() {
  tween = Delay(BallLingerTime, [this] {
    ballParticle->Stop();
    ballParticle->SetActive(false);
  });
}

void MemberAttackBallContainer::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(balls);
  BIND_PEERS(hitpointGauges);
}

void MemberAttackBallContainer::Initialize() {
  for (const auto& ball : balls) ball->Initialize();
}

// Finding a ball does not reserve it. It stays free until Fly sets its tween, so a caller has to
// throw it before asking for the next, or gets the same one again.
Ref<MemberAttackBall> MemberAttackBallContainer::GetUnuseBall() const {
  for (const auto& ball : balls) {
    if (!ball->IsPlay()) return ball;
  }
  Log::Error("未使用のMemberAttackBallがありません");
  return nullptr;
}

}  // namespace Vantle
