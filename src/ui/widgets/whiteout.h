// Two white flashes that cover a change of what is shown.
#pragma once

#include "core/scene/mono_singleton_base.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"

namespace Vantle {

// "Out" and "in" are said of the picture behind the curtain.
class WhiteoutCurtain : public Component {
 public:
  Handler<void()> OnCompleteHandler;

  void Bind(Binder& bind) override;
  void Show();
  void FadeOut();
  void FadeIn();

 private:
  Ref<Image> image;
};

class WhiteOutInEffect : public MonoSingletonBase<WhiteOutInEffect> {
 public:
  static Ref<WhiteOutInEffect> Instance() { return GetInstance(); }

  void Bind(Binder& bind) override;
  void FadeIn();

 private:
  Ref<Animator> whiteOutInEffect;
};

}  // namespace Vantle
