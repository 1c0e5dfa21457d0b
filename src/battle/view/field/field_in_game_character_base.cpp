/*
 * Runs one character's figure on the field: it loads the model, walks it over the cells, plays its
 * animations and lays status effects over it. LoadModel fills the references to the figure, its
 * animator and its controller, and the other methods test these before use. A timed animation ends
 * through the controller's event or a delay as long as the clip, and both lead to one completion
 * method. Walks and warps share one tween, which IsMoving reads. Status effects are built on first
 * use and report through the handler that their row in the table names.
 */
#include "battle/view/field/field_in_game_character_base.h"

#include <cmath>
#include <vector>

#include "base/log.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/view/effects/named_effects.h"
#include "core/anim/character_animation_controller.h"
#include "core/anim/effect_animation_controller.h"
#include "core/board/puzzle_utility.h"
#include "engine/layout/binder.h"
#include "engine/widgets/model.h"

namespace Vantle {
namespace {

using CharacterView = FieldInGameCharacterBase;

constexpr float IdleBlend = 0.2f;

// The row number must equal the enum value, as lookups go by index alone: Burn is 3, so its sound
// and handler stand in the fourth row. The header declares the handlers in a different order,
// which does not matter here.
struct StatusEffectRow {
  const char* sound;
  // A pointer to a member, so one table serves all characters; StatusEffectCompleteHandler joins
  // it to its own object.
  CharacterView::StatusEffectHandler CharacterView::*handler;
};

// By StatusEffectType.
constexpr std::array StatusEffectRows{
    StatusEffectRow{InGameSound::SE_POISON, &CharacterView::OnPoisonEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_SLEEP, &CharacterView::OnSleepEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_PARALYSIS, &CharacterView::OnParalysisEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_BURN, &CharacterView::OnBurnEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_SKILL_RECOVERY, &CharacterView::OnRegenerateEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_BUFF, &CharacterView::OnBuffEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_DEBUFF, &CharacterView::OnDeBuffEffectCompleteHandler},
    StatusEffectRow{InGameSound::SE_UNCONTROLLABLE, &CharacterView::OnUncontrollableEffectCompleteHandler},
};

// Rounding must not make a figure that walks straight up look left and right.
float WithoutNoise(float distance) { return std::abs(distance) < 0.01f ? 0 : distance; }

}  // namespace

void FieldInGameCharacterBase::Bind(Binder& bind) {
  FieldPiece::Bind(bind);
  BIND_OPTIONAL(statusEffectPrefabs, testModel);
}

// Forgets the cell and the controller but leaves the node where it stands. PlayAnimation gives 0
// from here until a model is loaded.
void FieldInGameCharacterBase::Initilaize() {
  position = {};
  playingAnimationCompleteCallback.Clear();
  animationController = nullptr;
}

// The old figure goes first, so a failed load leaves none behind. A bound testModel wins over the
// resource name.
bool FieldInGameCharacterBase::LoadModel(const std::string& resourceName, Size size) {
  ResetModel();
  const TemplatePtr model = testModel ? testModel : InGameResourceContainer::GetInstance()->GetCharacter(resourceName);
  if (!model) {
    Log::Error("Not Found Model:" + resourceName);
    return false;
  }
  characterContent = model->Instantiate(content);
  characterContent->SetLocalPosition({});
  characterContent->EulerAngles = {};
  if (!characterContent->GetComponentInChildren<Model>()) characterContent->AddComponent<Model>();
  SetModelOffsetPosition(size.Width, size.Height);

  animator3d = characterContent->GetComponent<Animator>();
  // False here still leaves the new figure in place, but as a still one: it has no controller, so
  // its timed animations end after a delay of 0.
  if (!animator3d) {
    Log::Warning("Not Found Animator");
    return false;
  }
  animator3d->SetEnabled(true);
  AttachAnimationController();
  return true;
}

// Gives the clip's events the same targets as the timers in PlayTimed. The die completion is
// virtual, and a call through a member pointer still reaches the override of a derived class.
void FieldInGameCharacterBase::AttachAnimationController() {
  animationController = characterContent->AddComponent<CharacterAnimationController>();
  animationController->SetAnimator(animator3d);
  animationController->SetFinishAnimationEvent();
  animationController->OnAttackCompleteHandler = {this, &CharacterView::OnPlayAttackAnimationComplete};
  animationController->OnDamageCompleteHandler = {this, &CharacterView::OnPlayDamageAnimationComplete};
  animationController->OnSkill1CompleteHandler = {this, &CharacterView::OnPlaySkill1AnimationComplete};
  animationController->OnSkill2CompleteHandler = {this, &CharacterView::OnPlaySkill2AnimationComplete};
  animationController->OnDieCompleteHandler = {this, &CharacterView::OnPlayDieAnimationComplete};
}

// Clears the waiting callback without calling it, so whoever waits for the current animation is
// not told. The controller is a component of the figure's node and is therefore reset before that
// node is destroyed.
void FieldInGameCharacterBase::ResetModel() {
  StopAllRoutines();
  playingAnimationCompleteCallback.Clear();
  if (animationController) animationController->Reset();
  if (characterContent) characterContent->DestroyNow();
  animationController = nullptr;
  animator3d = nullptr;
  characterContent = nullptr;
}

void FieldInGameCharacterBase::SetPosition(PuzzleBoardPoint value) {
  position = value;
  GetNode()->SetLocalPosition(PuzzleUtility::PointToVector3(value));
}

// The direction is remembered even without a figure to turn. LoadModel sets the angles to zero, so
// a direction given before loading must be given again to be seen.
void FieldInGameCharacterBase::SetDirection(FieldDirection value) {
  direction = value;
  Turn(FieldDirectionUtil::GetRotation(value));
}

void FieldInGameCharacterBase::SetDirection(Vec3 to) {
  SetDirection(FieldDirectionUtil::GetDirection(GetNode()->LocalPosition(), to));
}

void FieldInGameCharacterBase::Turn(Vec3 eulerAngles) {
  if (characterContent) characterContent->EulerAngles = eulerAngles;
}

// Takes MoveTime whatever the distance, and turns the figure once, before it starts. The cell from
// GetPuzzleBoardPosition stays the old one until OnMoveComplete.
void FieldInGameCharacterBase::Move(PuzzleBoardPoint point) {
  const Vec3 target = PuzzleUtility::PointToVector3(point);
  SetDirection(target);
  StartWalking({point});
  tweener = Animate().MoveLocal(target, MoveTime).OnComplete({this, &CharacterView::OnMoveComplete});
}

void FieldInGameCharacterBase::Move(const std::vector<PuzzleBoardPoint>& path) {
  // An empty path becomes a walk on the spot, so OnMoveComplete still follows. It also keeps the
  // size at 1 or more, without which the unsigned subtraction below would wrap around.
  StartWalking(path.empty() ? std::vector{position} : path);
  beforePoint = GetNode()->LocalPosition();
  // The first point is the start and costs no time: four points are three steps, 3 * 0.25 = 0.75
  // seconds.
  const float seconds = static_cast<float>(movePath.size() - 1) * MoveTime;
  tweener = Animate()
                .PathLocal(PuzzleUtility::PointToVector3(movePath), seconds)
                .SetEase(Ease::Linear)
                .OnWaypoint({this, &CharacterView::OnWaypoint})
                .OnUpdate({this, &CharacterView::FaceTravel})
                .OnComplete({this, &CharacterView::OnMoveComplete});
}

void FieldInGameCharacterBase::StartWalking(std::vector<PuzzleBoardPoint> path) {
  PlayAnimation(MOVE_ANIMATION_NAME);
  movePath = std::move(path);
}

// Moves the logical cell along during the walk: on the path (1,1), (1,2), (2,2), index 1 sets
// (1,2). An index past the end leaves the cell alone but is still reported.
void FieldInGameCharacterBase::OnWaypoint(int index) {
  if (static_cast<size_t>(index) < movePath.size()) position = movePath[static_cast<size_t>(index)];
  OnPathMoveChangeIndex(index);
}

// Faces the way the node has moved since the last update. A step of x 0.004 and y 0.2 counts as x
// 0, so the figure keeps to the vertical. On None the last facing stands.
void FieldInGameCharacterBase::FaceTravel() {
  const Vec3 here = GetNode()->LocalPosition();
  const Vec3 step{WithoutNoise(here.x - beforePoint.x), WithoutNoise(here.y - beforePoint.y), 0};
  const FieldDirection travel = FieldDirectionUtil::GetDirection(Vec3{}, step);
  if (travel != FieldDirection::None) SetDirection(travel);
  beforePoint = here;
}

// The handler comes last because it may start the next move. Were the path cleared or the
// animation reset after it, that new walk would lose its cells and fall back to idle.
void FieldInGameCharacterBase::OnMoveComplete() {
  if (!movePath.empty()) position = movePath.back();
  movePath.clear();
  ResetAnimation();
  OnMoveCompleteHandler();
}

// Unlike in Move, the logical cell changes at once, before the slide ends, and
// OnMoveCompleteHandler is not called.
void FieldInGameCharacterBase::Warp(PuzzleBoardPoint point) {
  position = point;
  tweener = Animate()
                .MoveLocal(PuzzleUtility::PointToVector3(point), WarpTime)
                .OnComplete({this, &CharacterView::OnWarpComplete});
}

// Nobody waits for a warp, so the character may have been struck down before it ends.
void FieldInGameCharacterBase::OnWarpComplete() {
  if (!IsInAnimation(DIE_ANIMATION_NAME)) ResetAnimation();
}

void FieldInGameCharacterBase::PlayAttackAnimation() {
  PlayTimed(ATTACK_ANIMATION_NAME, attackTimer, &CharacterView::OnPlayAttackAnimationComplete);
}

void FieldInGameCharacterBase::PlaySkill1Animation() {
  PlayTimed(SKILL1_ANIMATION_NAME, skill1Timer, &CharacterView::OnPlaySkill1AnimationComplete);
}

void FieldInGameCharacterBase::PlaySkill2Animation() {
  PlayTimed(SKILL2_ANIMATION_NAME, skill2Timer, &CharacterView::OnPlaySkill2AnimationComplete);
}

void FieldInGameCharacterBase::PlayDamageAnimation() {
  PlayTimed(DAMAGE_ANIMATION_NAME, damageTimer, &CharacterView::OnPlayDamageAnimationComplete);
}

void FieldInGameCharacterBase::PlayDieAnimation() {
  PlayTimed(DIE_ANIMATION_NAME, dieTimer, &CharacterView::OnPlayDieAnimationComplete);
}

// Killing the old timer keeps a replay from being ended by the time of the first run. For a state
// of 1.2 seconds whose event comes at 0.8, the event completes it and kills the timer. Without a
// model the length is 0, so the completion still comes.
void FieldInGameCharacterBase::PlayTimed(const char* stateName, Tween& timer, void (CharacterView::*completion)()) {
  timer.Kill();
  timer = Delay(PlayAnimation(stateName), {this, completion});
}

// The figure may be absent, as timers run without a model too. The handler is called last, so a
// new strike that it starts keeps its own timer and position.
void FieldInGameCharacterBase::CompleteStrike(const Tween& timer, Handler<>& handler) {
  timer.Kill();
  if (characterContent) characterContent->SetLocalPosition({});
  handler.CallOnce();
}

void FieldInGameCharacterBase::OnPlayDamageAnimationComplete() {
  damageTimer.Kill();
  OnDamageCompleteHandler.CallOnce();
}

void FieldInGameCharacterBase::OnPlayDieAnimationComplete() {
  dieTimer.Kill();
  OnDieCompleteHandler.CallOnce();
}

// The figure exists whenever the animator does, since both are set and dropped together. An idle
// that is already running is not started again.
void FieldInGameCharacterBase::PlayIdleAnimation() {
  if (!animator3d) return;
  characterContent->SetLocalPosition({});
  if (!IsInAnimation(IDLE_ANIMATION_NAME)) PlayAnimation(IDLE_ANIMATION_NAME);
}

void FieldInGameCharacterBase::ResetAnimation() {
  StopAllRoutines();
  if (animator3d && !IsInAnimation(IDLE_ANIMATION_NAME)) animator3d->CrossFade(IDLE_ANIMATION_NAME, IdleBlend);
}

float FieldInGameCharacterBase::PlayAnimation(const std::string& stateName) {
  return animationController ? animationController->Play(stateName) : 0;
}

bool FieldInGameCharacterBase::IsInAnimation(std::string_view stateName) const {
  return animator3d && animator3d->IsInState(stateName);
}

Routine FieldInGameCharacterBase::WaitAnimationCoroutine() {
  // The animator is tested anew each time, so a model removed during the wait ends it. Otherwise 1
  // means that the state has played through once.
  co_await WaitUntil([this] { return !animator3d || animator3d->NormalizedTime() >= 1; });
  OnPlayAnimationComplete();
}

// Gives an empty reference when the type has no prefab or the prefab lacks the controller. In the
// latter case the slot stays empty, and the next call tries again.
Ref<EffectAnimationController> FieldInGameCharacterBase::StatusEffect(size_t index) {
  Ref<EffectAnimationController>& effect = statusEffectControllers.at(index);
  if (effect || !statusEffectPrefabs.at(index)) return effect;
  const Ref<Node> instance = statusEffectPrefabs[index]->Instantiate(offset);
  instance->SetLocalPosition({});
  instance->SetActive(false);
  std::vector<Ref<Node>> later;
  // Keeps the effects in the order of their types, whichever is played first: if Buff (5) exists
  // when Poison (0) is made, Poison is put before it.
  for (size_t next = index + 1; next < StatusEffectCount; ++next)
    later.push_back(statusEffectControllers[next] ? statusEffectControllers[next]->GetNode() : nullptr);
  StandBefore(*instance, later);
  effect = instance->GetComponent<EffectAnimationController>();
  if (!effect) {
    instance->Destroy();
    return nullptr;
  }
  effect->OnFinishHandler = {this, [this, index] { OnCompleteStatusEffect(static_cast<StatusEffectType>(index)); }};
  effect->OnPlaySEHandler = {this, &CharacterView::OnPlaySe};
  return effect;
}

CharacterView::StatusEffectHandler& FieldInGameCharacterBase::StatusEffectCompleteHandler(StatusEffectType type) {
  return this->*StatusEffectRows.at(static_cast<size_t>(type)).handler;
}

void FieldInGameCharacterBase::PlayStatusEffect(StatusEffectType type) {
  const auto index = static_cast<size_t>(type);
  // A clip does not run in a hidden view, and would never report its end.
  const Ref<EffectAnimationController> effect = GetNode()->IsActiveInHierarchy() ? StatusEffect(index) : nullptr;
  // Here the completion runs before PlayStatusEffect returns, and without a sound, so a caller
  // must add its handler before the call.
  if (!effect) return OnCompleteStatusEffect(type);
  OnPlaySe(StatusEffectRows[index].sound);
  effect->Play("Play");
  effect->Show();
}

// Also runs for a type whose effect was never made. The effect is stopped and hidden before the
// handler is called, so a handler may play it again without having it hidden afterwards.
void FieldInGameCharacterBase::OnCompleteStatusEffect(StatusEffectType type) {
  if (const auto effect = statusEffectControllers.at(static_cast<size_t>(type))) {
    effect->Stop();
    effect->Hide();
  }
  StatusEffectCompleteHandler(type)(this);
}

// The effects that were playing are cut short, but whoever waits for them must still hear of it.
void FieldInGameCharacterBase::OnDisable() {
  for (size_t index = 0; index < StatusEffectCount; ++index) {
    const Ref<EffectAnimationController>& effect = statusEffectControllers[index];
    if (!effect || !effect->IsActive()) continue;
    effect->Hide();
    // The delay of 0 lets OnDisable finish before the waiting handlers run. The index is captured
    // by value, so each call reports its own type.
    Delay(0, [this, index] { OnCompleteStatusEffect(static_cast<StatusEffectType>(index)); });
  }
}

void FieldInGameCharacterBase::OnPlaySe(const std::string& soundKey) { InGameSound::PlaySe(soundKey); }

}  // namespace Vantle
