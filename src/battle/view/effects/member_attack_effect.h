// The members joining the protagonist's attack: each springs up from the footer and throws a ball at every target.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/view/effects/member_attack_ball.h"

namespace Vantle {

class Animator;
class CharacterBoardView;
class GimmickBoardView;
class Image;
class MemberCharacterAttackResult;
class PlayerCharacterAttack;

// One member's cut-in. The balls start from its node.
class MemberAttackEffect : public Component {
 public:
  static constexpr float DELAY_TIME = 0.2f;  // From the cut-in to the throw.

  int UserCharacterId = 0;

  void Bind(Binder& bind) override;
  void SetParameter(const MemberPtr& member);
  void Show(float delay);
  void Attack(float delay, const std::shared_ptr<MemberCharacterAttackResult>& result);
  void Hide();

 private:
  void LaunchBalls(const MemberCharacterAttackResult& result);
  Ref<MemberAttackBall> TakeBall();

  Ref<CharacterBoardView> characterBoard;
  Ref<Animator> animator;
  Ref<MemberAttackBallContainer> ballContainer;
  Ref<GimmickBoardView> gimmickBoard;
  Ref<Image> portrait;
  Ref<Image> aura;
  Tween hideTimer;
};

class MemberAttackActionEffect : public Component {
 public:
  // Comes a fixed time after Attack, and does not wait for the balls. Not cleared by being called.
  Handler<> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void SetParameter(const MemberList& members);
  // Empty for one who is not in the team.
  Ref<MemberAttackEffect> GetEffect(const MemberPtr& member) const;
  void Attack(const std::shared_ptr<PlayerCharacterAttack>& action);

 private:
  void Assign(const Ref<MemberAttackEffect>& effect, const MemberPtr& member);

  std::vector<Ref<MemberAttackEffect>> effects;  // By team slot; the last is the support member's.
  std::map<int, Ref<MemberAttackEffect>> effectTable;
};

}  // namespace Vantle
