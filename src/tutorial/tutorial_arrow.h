// The bouncing arrow that points at the control to use next.
#pragma once

#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class TutorialArrow : public MonoSingletonBase<TutorialArrow> {
 public:
  void Bind(Binder& bind) override;

  void ShowArrowUp(Vec3 position) { Show(position, true); }
  void ShowArrowDown(Vec3 position) { Show(position, false); }
  void Hide();

 private:
  void Show(Vec3 position, bool up);

  Ref<Node> eContent;
  Ref<Node> eArrowRoot;
  Ref<Node> eArrow;
  Tween mTween;
};

}  // namespace Vantle
