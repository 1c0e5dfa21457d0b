/*
 * Shows an arrow at a given position and bounces it until it is hidden or shown elsewhere.
 */
#include "tutorial/tutorial_arrow.h"

#include "core/scene/mono_singleton_base.h"
#include "engine/layout/binder.h"

namespace Vantle {

namespace {
constexpr float BounceDistance = 50;
}

VANTLE_COMPONENT(TutorialArrow)

void TutorialArrow::Bind(Binder& bind) {
  MonoSingletonBase::Bind(bind);
  BIND_FIELDS(eContent, eArrowRoot, eArrow);
}

void TutorialArrow::Show(Vec3 position, bool up) {
  // Killing the loop can leave the node in mid-bounce, so its position is reset below.
  mTween.Kill();
  eArrowRoot->SetLocalPosition(position);
  GetNode()->SetLocalPosition({0, 0, 0});
  eArrow->EulerAngles = {0, 0, up ? 0.0f : 180.0f};
  eContent->SetActive(true);
  // One round takes 0.3 + 0.15 + 0.3 = 0.75 seconds, and -1 repeats it without end.
  mTween = Sequence()
               .AppendInterval(0.3f)
               .Append(Animate().MoveLocalY(up ? BounceDistance : -BounceDistance, 0.15f))
               .Append(Animate().MoveLocalY(0, 0.3f))
               .SetLoops(-1);
}

void TutorialArrow::Hide() {
  mTween.Kill();
  eContent->SetActive(false);
}

}  // namespace Vantle
