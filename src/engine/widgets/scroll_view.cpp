/*
 * Keeps the scroll offset in the content's anchored y and lets drags, the wheel and leftover speed
 * change it. OnDrag writes the offset directly, while OnWheel leaves a remainder for later frames.
 * OnLateUpdate either measures the drag's velocity or lets Coast spend velocity and remainder,
 * then places the scrollbar and reports a changed offset. The velocity is measured from
 * lastOffset, so that is replaced last. ScrollTo, a new press and disabling drop velocity and
 * remainder, so that no old movement goes on.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sizing.h"

namespace Vantle {
namespace {

constexpr float WheelStep = 120;
constexpr float WheelSeconds = 0.05f;
constexpr float VelocitySmoothingSeconds = 0.06f;
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.5f;
constexpr float ScrollbarWidth = 6;
constexpr float ScrollbarMargin = 4;
constexpr float ShortestScrollbar = 48;

// The share of a distance that is covered in `seconds` when it decays with that time constant.
float Approach(float seconds, float timeConstant) { return 1 - std::exp(-seconds / std::max(timeConstant, 0.001f)); }

// Pulling past the end gives ever less, and never more than a third of the view.
float Resist(float overshoot, float viewHeight) {
  // Gives half the pull near the end and less further out: in a view 600 high, 300 too far shows
  // as 300 / 3.5, about 86, and the limit is 200.
  return overshoot / (2 + 3 * std::abs(overshoot) / std::max(viewHeight, 1.0f));
}

}  // namespace

VANTLE_COMPONENT(ScrollView)
VANTLE_ELEMENT("scroll", Image, RectClip, ScrollView)

void ScrollView::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("elastic", Elastic);
  bind.Optional("inertia", Inertia);
  // Not called "content", which would catch the bindings meant for a list or a screen further out.
  bind.Optional("scrollContent", content);
  bind.Optional("scrollbarNode", scrollbar);
}

void ScrollView::OnBuilt() {
  Require(content || GetNode()->ChildCount() > 0, "a scroll needs a child as its content");
  if (!content) content = GetNode()->Child(0);
  content->AnchorMin.y = content->AnchorMax.y = content->Pivot.y = 1;

  const Ref<Image> thumb = Image::Create("Scrollbar", GetNode(), Sprite::Box(ScrollbarWidth / 2));
  thumb->Color = Color::FromHex(0xf0c05a).WithAlpha(0.85f);
  scrollbar = thumb->GetNode();
  scrollbar->AnchorMin = scrollbar->AnchorMax = scrollbar->Pivot = {1, 1};
  scrollbar->SetActive(false);
}

float ScrollView::MaxOffset() const { return std::max(content->Height() - GetNode()->Height(), 0.0f); }

float ScrollView::Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

void ScrollView::ScrollTo(float offset) {
  content->AnchoredPosition.y = Clamped(offset);
  velocity = wheelRemainder = 0;
}

void ScrollView::Reveal(const Node& node) {
  const Rect view = GetNode()->LocalRect();
  const Rect bounds = node.WorldRect();
  const float below = view.y - ToLocalPoint(*GetNode(), bounds.Min()).y;
  const float above = ToLocalPoint(*GetNode(), bounds.Max()).y - view.Max().y;
  // A node that sticks out at both ends gets its top shown.
  if (above > 0 || below > 0) ScrollTo(Offset() + (above > 0 ? -above : below));
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) { velocity = wheelRemainder = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  // Measured from the pointer's place before this event, so that the movement that began the drag
  // counts too.
  dragOrigin = Offset() - ToLocalPoint(*GetNode(), event.Position - event.Delta).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const float wanted = dragOrigin + ToLocalPoint(*GetNode(), event.Position).y;
  const float inside = Clamped(wanted);
  content->AnchoredPosition.y =
      inside + (Elastic && MaxOffset() > 0 ? Resist(wanted - inside, GetNode()->Height()) : 0);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  dragging = false;
  if (!Inertia) velocity = 0;
}

void ScrollView::OnWheel(float notches) {
  velocity = 0;
  // The target is clamped, not the step: at offset 100 and sensitivity 1, one notch up wants -20,
  // gets 0 and leaves -100. Quick notches add up, as the old remainder is included.
  wheelRemainder = Clamped(Offset() + wheelRemainder - notches * WheelStep * Sensitivity) - Offset();
}

// A drag under way ends here: OnDrag does nothing until another OnBeginDrag.
void ScrollView::OnDisable() {
  dragging = false;
  velocity = wheelRemainder = 0;
  if (scrollbar) scrollbar->SetActive(false);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    // Smoothed, so that one uneven frame before the release does not alone set the coasting speed.
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Approach(seconds, VelocitySmoothingSeconds));
  }
  PlaceScrollbar();
  if (std::exchange(lastOffset, Offset()) != Offset()) OnValueChanged(content->AnchoredPosition);
}

void ScrollView::Coast(float seconds) {
  // The last bit is taken whole, as an exponential approach would never arrive.
  const float wheelStep =
      std::abs(wheelRemainder) < RestingDistance ? wheelRemainder : wheelRemainder * Approach(seconds, WheelSeconds);
  wheelRemainder -= wheelStep;
  const float offset = Offset() + wheelStep + velocity * seconds;
  const float inside = Clamped(offset);
  float overshoot = Elastic ? (offset - inside) * (1 - Approach(seconds, Elasticity)) : 0;
  // Inside the range a speed of 1000 falls to 135 in a second at any frame rate; past an end it
  // decays far faster, with a quarter of Elasticity as its time constant.
  velocity *= offset == inside ? std::pow(DecelerationRate, seconds) : 1 - Approach(seconds, Elasticity / 4);
  if (std::abs(velocity) < RestingSpeed) velocity = 0;
  if (std::abs(overshoot) < RestingDistance) overshoot = 0;
  content->AnchoredPosition.y = inside + overshoot;
}

void ScrollView::PlaceScrollbar() {
  if (!scrollbar) return;
  const float range = MaxOffset();
  scrollbar->SetActive(range > 0);
  if (range <= 0) return;
  const float lane = GetNode()->Height() - 2 * ScrollbarMargin;
  const float length = std::max(lane * GetNode()->Height() / content->Height(), ShortestScrollbar);
  scrollbar->SizeDelta = {ScrollbarWidth, length};
  // With a view of 400 and content of 1600, the lane is 392 and the thumb 98; at offset 600 of
  // 1200 it hangs 147 below its top place. The clamp keeps it in the lane during an overshoot.
  scrollbar->AnchoredPosition = {-ScrollbarMargin, -ScrollbarMargin - (lane - length) * Clamped(Offset()) / range};
}

}  // namespace Vantle
