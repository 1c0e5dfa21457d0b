// A battle character as it is drawn: its figure, its moves and animations, and the effects of its status changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/view/field/field_piece.h"
#include "core/board/field_direction.h"

namespace Vantle {

class Animator;
class CharacterAnimationController;
class EffectAnimationController;

// Every completion comes, even without a model or while the view is hidden.
class FieldInGameCharacterBase : public FieldPiece {
 public:
  enum class StatusEffectType : int {
    Poison = 0,
    Sleep = 1,
    Paralysis = 2,
    Burn = 3,
    Regenerate = 4,
    Buff = 5,
    DeBuff = 6,
    Uncontrollable = 7,
    Max = 8
  };
  using StatusEffectHandler = Handler<void(Ref<FieldInGameCharacterBase>)>;

  static constexpr float MoveTime = 0.25f;  // For each cell.
  static constexpr float WarpTime = 0.2f;
  static constexpr const char* IDLE_ANIMATION_NAME = "Idle";
  static constexpr const char* MOVE_ANIMATION_NAME = "Move";
  static constexpr const char* ATTACK_ANIMATION_NAME = "Attack";
  static constexpr const char* DAMAGE_ANIMATION_NAME = "Damage";
  static constexpr const char* SKILL1_ANIMATION_NAME = "Skill1";
  static constexpr const char* SKILL2_ANIMATION_NAME = "Skill2";
  static constexpr const char* DANGER_ANIMATION_NAME = "Danger";
  static constexpr const char* DIE_ANIMATION_NAME = "Lose";

  // Cleared by being called.
  Handler<> OnAttackCompleteHandler;
  Handler<> OnDamageCompleteHandler;
  Handler<> OnSkill1CompleteHandler;
  Handler<> OnSkill2CompleteHandler;
  Handler<> OnDieCompleteHandler;

  // Not cleared: callers add themselves, and remove themselves when called.
  Handler<> OnMoveCompleteHandler;
  Handler<void(int)> OnPathMoveChangeIndex;
  StatusEffectHandler OnPoisonEffectCompleteHandler;
  StatusEffectHandler OnSleepEffectCompleteHandler;
  StatusEffectHandler OnParalysisEffectCompleteHandler;
  StatusEffectHandler OnBurnEffectCompleteHandler;
  StatusEffectHandler OnRegenerateEffectCompleteHandler;
  StatusEffectHandler OnUncontrollableEffectCompleteHandler;
  StatusEffectHandler OnBuffEffectCompleteHandler;
  StatusEffectHandler OnDeBuffEffectCompleteHandler;

  void Bind(Binder& bind) override;

  void Initilaize();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  virtual bool LoadModel(const std::string& resourceName, Size size);
  virtual void ResetModel();

  void SetPosition(PuzzleBoardPoint value);
  void SetPosition(int x, int y) { SetPosition(PuzzleBoardPoint(x, y)); }
  PuzzleBoardPoint GetPuzzleBoardPosition() const { return position; }
  void SetDirection(FieldDirection value);
  void SetDirection(Vec3 to);  // A place on the field, not in the world.
  FieldDirection Direction() const { return direction; }

  void Move(PuzzleBoardPoint point);
  // The first point is the cell that the walk starts from.
  void Move(const std::vector<PuzzleBoardPoint>& path);
  // A quick slide that reports to nobody.
  void Warp(PuzzleBoardPoint point);
  bool IsMoving() const { return tweener.IsActive(); }

  void PlayAttackAnimation();
  void PlaySkill1Animation();
  void PlaySkill2Animation();
  virtual void PlayDamageAnimation();
  virtual void PlayDieAnimation();
  void PlayIdleAnimation();
  // Blends back to the idle.
  void ResetAnimation();
  // Gives the state's length: 0 when the model lacks it.
  float PlayAnimation(const std::string& stateName);
  bool IsInAnimation(std::string_view stateName) const;

  // Waits for the end of the current state, and then calls `playingAnimationCompleteCallback` once.
  Routine WaitAnimationCoroutine();
  void OnPlayAnimationComplete() { playingAnimationCompleteCallback.CallOnce(); }

  void PlayStatusEffect(StatusEffectType type);
  StatusEffectHandler& StatusEffectCompleteHandler(StatusEffectType type);
  void PlayPoisonEffect() { PlayStatusEffect(StatusEffectType::Poison); }
  void PlaySleepEffect() { PlayStatusEffect(StatusEffectType::Sleep); }
  void PlayParalysisEffect() { PlayStatusEffect(StatusEffectType::Paralysis); }
  void PlayBurnEffect() { PlayStatusEffect(StatusEffectType::Burn); }
  void PlayRegenerateEffect() { PlayStatusEffect(StatusEffectType::Regenerate); }
  void PlayBuffEffect() { PlayStatusEffect(StatusEffectType::Buff); }
  void PlayDeBuffEffect() { PlayStatusEffect(StatusEffectType::DeBuff); }
  void PlayUncontrollableEffect() { PlayStatusEffect(StatusEffectType::Uncontrollable); }
  void OnPlaySe(const std::string& soundKey);

 protected:
  void OnDisable() override;
  void OnPlayDamageAnimationComplete();
  virtual void OnPlayDieAnimationComplete();
  void Turn(Vec3 eulerAngles);

  Handler<> playingAnimationCompleteCallback;

 private:
  static constexpr size_t StatusEffectCount = static_cast<size_t>(StatusEffectType::Max);

  void AttachAnimationController();

  void StartWalking(std::vector<PuzzleBoardPoint> path);
  void OnWaypoint(int index);
  void FaceTravel();
  void OnMoveComplete();
  void OnWarpComplete();

  void PlayTimed(const char* stateName, Tween& timer, void (FieldInGameCharacterBase::*completion)());
  void OnPlayAttackAnimationComplete() { CompleteStrike(attackTimer, OnAttackCompleteHandler); }
  void OnPlaySkill1AnimationComplete() { CompleteStrike(skill1Timer, OnSkill1CompleteHandler); }
  void OnPlaySkill2AnimationComplete() { CompleteStrike(skill2Timer, OnSkill2CompleteHandler); }
  void CompleteStrike(const Tween& timer, Handler<>& handler);

  // Made when first played, as few of the battle's views ever show one.
  Ref<EffectAnimationController> StatusEffect(size_t index);
  void OnCompleteStatusEffect(StatusEffectType type);

  std::array<TemplatePtr, StatusEffectCount> statusEffectPrefabs;
  TemplatePtr testModel;

  Ref<Node> characterContent;
  Ref<Animator> animator3d;
  Ref<CharacterAnimationController> animationController;
  std::array<Ref<EffectAnimationController>, StatusEffectCount> statusEffectControllers;
  PuzzleBoardPoint position;
  FieldDirection direction = FieldDirection::None;
  std::vector<PuzzleBoardPoint> movePath;
  Vec3 beforePoint;
  Tween tweener;
  // An animation ends by its clip's event or by its timer, whichever is first.
  Tween attackTimer;
  Tween skill1Timer;
  Tween skill2Timer;
  Tween damageTimer;
  Tween dieTimer;
};

}  // namespace Vantle
