// The views of the things that stand on cells: gimmicks, items and barricades.
#pragma once

#include "battle/view/field/field_piece.h"
#include "core/board/field_direction.h"

namespace Vantle {

class Animator;
class NumericText;

// A square works without a model, and its completions still come.
class FieldObjectSquareBase : public FieldPiece {
 public:
  virtual void SetFieldObject(const Ref<Node>& obj);
  virtual void Clear();

  void SetOffsetRotation(Vec3 rotation) { content->EulerAngles = rotation; }
  void SetOffsetPosition(Vec3 position) { content->SetLocalPosition(position); }
  void SetDirection(FieldDirection direction);

 protected:
  Ref<Node> fieldObject;
  int placement = 0;  // Counts the objects that have stood here, so that a late completion spares the next one.
};

class FieldGimmickSquare : public FieldObjectSquareBase {
 public:
  static constexpr const char* LAUNCH_ANIMATION_NAME = "Launch";
  static constexpr const char* BREAK_ANIMATION_NAME = "Play";

  // Not cleared by being called.
  Handler<void(Ref<FieldGimmickSquare>)> OnLaunchCompleteHnadler;
  Handler<void(Ref<FieldGimmickSquare>)> OnDisappearanceCompleteHnadler;

  void Bind(Binder& bind) override;

  void SetFieldObject(const Ref<Node>& obj) override;
  void SetBreakEffectObject(const Ref<Node>& obj);
  void Clear() override;
  void Hide() { SetActive(false); }

  // A one-time gimmick is gone afterwards.
  void Launch(bool oneTime);
  void Disappearance();

  // The countdown to the next launch.
  void SetNumber(int num);
  void ShowNumber();
  void HideNumber();
  void SetBootSpan(int num) { bootSpan = num; }
  void Restart();

 private:
  void OnLaunchComplete(bool isSameObject);
  void OnDisappearanceComplete(bool isSameObject);

  Ref<NumericText> text;
  Ref<Node> countdown;  // The plate that carries the text.
  Ref<Node> breakEffectOffset;

  Ref<Animator> animator;
  Ref<Node> breakEffect;
  Ref<Animator> breakAnimator;
  bool oneTimeFlag = false;
  int bootSpan = 0;
};

class FieldItemSquare : public FieldObjectSquareBase {
 public:
  // Not cleared by being called.
  Handler<> OnLaunchCompleteHnadler;

  void SetFieldObject(const Ref<Node>& obj) override;
  void Clear() override;
  // The protagonist takes the item.
  void Launch();

 private:
  void OnLaunchComplete(bool isSameObject);

  Ref<Animator> animator;
};

class FieldBarricadeSquare : public FieldObjectSquareBase {};

}  // namespace Vantle
