/*
 * On each frame with a new press, unless DoTouch has switched it off, puts a copy of the bound
 * template where the pointer is.
 */
#include "ui/widgets/tap_effect.h"

#include "core/scene/mono_singleton_base.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "engine/layout/template.h"

namespace Vantle {

VANTLE_COMPONENT(TapEffect)

void TapEffect::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(Effect);
}

void TapEffect::OnUpdate() {
  constexpr float Lifetime = 0.7f;
  if (!isTouch || !Input::WasPointerPressed()) return;
  const Ref<Node> burst = Effect->Instantiate(GetNode());
  burst->AnchoredPosition = Input::PointerPosition();
  // The lambda holds its own burst, so quick taps can overlap and each still removes the right
  // one.
  Delay(Lifetime, [burst] { burst->Destroy(); });
}

}  // namespace Vantle
