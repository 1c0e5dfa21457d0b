// The balls that the members throw. A ball shows its hit when it arrives.
#pragma once

#include <vector>

#include "battle/rules/battle_types.h"
#include "core/enums/shared_enums.h"
#include "engine/scene/component.h"

namespace Vantle {

class FieldEnemyCharacter;
class FieldGimmickSquare;
class HitpointGauges;
class ParticleSystem;

// Shows a ball's hit on the field and on the gauges. The view of the target may be missing.
struct MemberAttackHit {
  static void ShowOnEnemy(const Ref<HitpointGauges>& gauges, const Ref<FieldEnemyCharacter>& target,
                          const DamagePtr& damageInformation, const CharacterPtr& targetData);
  static void ShowOnGimmick(const Ref<HitpointGauges>& gauges, const Ref<FieldGimmickSquare>& targetGimmick,
                            const DamagePtr& damageInformation, const GimmickPtr& targetGimmickData);
};

class MemberAttackBall : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize() {}

  // Both fly from where the ball is.
  void Attack(const Ref<FieldEnemyCharacter>& target, const DamagePtr& damageInformation,
              const CharacterPtr& targetData);
  void AttackGimmick(const Ref<FieldGimmickSquare>& targetGimmick, const DamagePtr& damageInformation,
                     const GimmickPtr& targetGimmickData);
  bool IsPlay() const { return tween.IsActive(); }

 private:
  struct BallEffects {
    Ref<ParticleSystem> blue;
    Ref<ParticleSystem> yellow;
    Ref<ParticleSystem> red;
    Ref<ParticleSystem> green;

    Ref<ParticleSystem> Of(Attribute attribute) const;
  };

  void Fly(Vec3 end, Attribute attribute, const Handler<>& showHit);
  void FadeAway();

  BallEffects ballEffects;
  Ref<HitpointGauges> hitpointGauges;
  Ref<ParticleSystem> ballParticle;
  Tween tween;
};

class MemberAttackBallContainer : public Component {
 public:
  void Bind(Binder& bind) override;
  void Initialize();
  // Empty, with an error in the log, while all are in use.
  Ref<MemberAttackBall> GetUnuseBall() const;
  Ref<HitpointGauges> Gauges() const { return hitpointGauges; }

 private:
  std::vector<Ref<MemberAttackBall>> balls;
  Ref<HitpointGauges> hitpointGauges;
};

}  // namespace Vantle
