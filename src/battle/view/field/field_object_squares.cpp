/*
 * Holds a model on a board cell and runs its timed endings: a square plays a clip or waits a fixed
 * time, may then hide itself, and calls its completion handler. Setting a model first removes the
 * old one through the virtual Clear, which advances a shared counter. Each delayed ending compares
 * the counter it captured with the current one, so it leaves a newer model alone but still reports
 * to its handler.
 */
#include "battle/view/field/field_object_squares.h"

#include "core/anim/animator_utility.h"
#include "engine/layout/binder.h"
#include "ui/widgets/numeric_text.h"

namespace Vantle {
namespace {

constexpr float LaunchSecondsWithoutClip = 0.1f;
constexpr float BreakSecondsWithoutClip = 0.5f;
constexpr float ItemLaunchSeconds = 1;

}  // namespace

VANTLE_COMPONENT(FieldGimmickSquare)
VANTLE_COMPONENT(FieldItemSquare)
VANTLE_COMPONENT(FieldBarricadeSquare)

void FieldObjectSquareBase::SetFieldObject(const Ref<Node>& obj) {
  Clear();
  if (!obj) return;
  obj->SetParent(content);
  obj->EulerAngles = {};
  fieldObject = obj;
}

void FieldObjectSquareBase::Clear() {
  if (fieldObject) fieldObject->DestroyNow();
  fieldObject = nullptr;
  ++placement;
}

void FieldObjectSquareBase::SetDirection(FieldDirection direction) {
  if (direction == FieldDirection::None || !fieldObject) return;
  fieldObject->EulerAngles = FieldDirectionUtil::GetFieldObjectRotation(direction);
}

void FieldGimmickSquare::Bind(Binder& bind) {
  FieldObjectSquareBase::Bind(bind);
  BIND_FIELDS(text, countdown, breakEffectOffset);
}

void FieldGimmickSquare::SetFieldObject(const Ref<Node>& obj) {
  // The base reaches this class's own Clear through the virtual call, which also drops the old
  // animators and destroys the break effect. A break effect therefore has to be set after the
  // model, or it is lost here.
  FieldObjectSquareBase::SetFieldObject(obj);
  if (obj) animator = obj->GetComponent<Animator>();
  oneTimeFlag = false;
  HideNumber();
}

void FieldGimmickSquare::SetBreakEffectObject(const Ref<Node>& obj) {
  if (!obj) return;
  obj->SetParent(breakEffectOffset);
  obj->SetLocalPosition({});
  obj->EulerAngles = {};
  obj->SetActive(false);
  breakEffect = obj;
  breakAnimator = obj->GetComponent<Animator>();
}

void FieldGimmickSquare::Clear() {
  FieldObjectSquareBase::Clear();
  if (breakEffect) breakEffect->DestroyNow();
  animator = nullptr;
  breakEffect = nullptr;
  breakAnimator = nullptr;
}

void FieldGimmickSquare::Launch(bool oneTime) {
  oneTimeFlag = oneTime;
  const float seconds = animator ? AnimatorUtility::Play(animator, LAUNCH_ANIMATION_NAME) : LaunchSecondsWithoutClip;
  // Suppose placement is 3 here and a new model arrives before the delay ends: the counter becomes
  // 4, the comparison gives false, and the new model stays visible while the handler still runs.
  Delay(seconds, [this, launched = placement] { OnLaunchComplete(launched == placement); });
}

void FieldGimmickSquare::OnLaunchComplete(bool isSameObject) {
  if (isSameObject && oneTimeFlag) Hide();
  OnLaunchCompleteHnadler(this);
}

void FieldGimmickSquare::Disappearance() {
  if (fieldObject) fieldObject->SetActive(false);
  if (breakEffect) breakEffect->SetActive(true);
  HideNumber();
  const float seconds =
      breakAnimator ? AnimatorUtility::Play(breakAnimator, BREAK_ANIMATION_NAME) : BreakSecondsWithoutClip;
  Delay(seconds, [this, broken = placement] { OnDisappearanceComplete(broken == placement); });
}

void FieldGimmickSquare::OnDisappearanceComplete(bool isSameObject) {
  if (isSameObject) {
    Hide();
    // The model comes back and the effect goes off under the hidden square, so showing the square
    // again presents the model and not the effect.
    if (fieldObject) fieldObject->SetActive(true);
    if (breakEffect) breakEffect->SetActive(false);
  }
  OnDisappearanceCompleteHnadler(this);
}

void FieldGimmickSquare::SetNumber(int num) { text->SetNumber(num); }

void FieldGimmickSquare::ShowNumber() { countdown->SetActive(true); }

void FieldGimmickSquare::HideNumber() { countdown->SetActive(false); }

void FieldGimmickSquare::Restart() {
  // Without a positive span, or after a one-time launch, there is no next launch to count down to.
  if (bootSpan <= 0 || oneTimeFlag) return;
  SetNumber(bootSpan);
  ShowNumber();
}

void FieldItemSquare::SetFieldObject(const Ref<Node>& obj) {
  FieldObjectSquareBase::SetFieldObject(obj);
  if (obj) animator = obj->GetComponent<Animator>();
}

void FieldItemSquare::Clear() {
  FieldObjectSquareBase::Clear();
  animator = nullptr;
}

void FieldItemSquare::Launch() {
  if (animator) animator->Play("Launch");
  // The wait is one second whatever the clip's length, and it runs even without an animator.
  Delay(ItemLaunchSeconds, [this, launched = placement] { OnLaunchComplete(launched == placement); });
}

void FieldItemSquare::OnLaunchComplete(bool isSameObject) {
  if (isSameObject) SetActive(false);
  OnLaunchCompleteHnadler();
}

}  // namespace Vantle
