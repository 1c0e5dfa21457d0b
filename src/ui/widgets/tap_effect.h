// The small burst that answers every touch outside the battle.
#pragma once

#include "core/scene/mono_singleton_base.h"
#include "engine/scene/component.h"

namespace Vantle {

class TapEffect : public MonoSingletonBase<TapEffect> {
 public:
  static Ref<TapEffect> Instance() { return GetInstance(); }

  void Bind(Binder& bind) override;

  void DoTouch(bool touch) { isTouch = touch; }

 private:
  void OnUpdate() override;

  TemplatePtr Effect;
  bool isTouch = true;
};

}  // namespace Vantle
