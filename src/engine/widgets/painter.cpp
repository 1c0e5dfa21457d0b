#include "engine/widgets/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <tuple>

#include "base/static_store.h"
#include "engine/draw/offscreen_target.h"
#include "engine/input/input.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/model.h"

namespace Vantle {
namespace {

constexpr float InvisibleAlpha = 0.002f;
constexpr int OutlineCopies = 8;
// A dim layer this opaque or more hides enough to hold what is beneath it.
constexpr float HoldingAlpha = 0.5f;

StaticStore<OffscreenTarget> screenshotTarget;

// What the frontmost dim layer holds beneath it, the tick of its rate in which that was drawn, and the last frame that
// used it. A layer destroyed meanwhile no longer matches, even when another takes its place in memory.
struct HeldBeneath {
  Ref<const Graphic> Holder;
  std::int64_t Tick = 0;
  std::int64_t Frame = 0;
  DrawList Commands;
};
StaticStore<HeldBeneath> heldBeneath;
StaticStore<HeldBeneath> heldBeneathLeftOut;

class TreeWalk {
 public:
  explicit TreeWalk(GraphicSet set) : onlyTouchable(set == GraphicSet::Touchable) {}

  void Visit(const Node& node, PlacedGraphic state) {
    state.Outer = state.Transform;
    state.Transform = state.Transform * node.LocalTransform();
    if (node.SortingLayer) std::tie(state.Layer, state.Order) = std::pair(*node.SortingLayer, 0);
    if (node.SortingOrder) state.Order = *node.SortingOrder;
    for (const auto& component : node.Components()) {
      if (!Inherit(*component, node, state)) return;
    }
    for (const auto& component : node.Components()) {
      state.Source = component->IsEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
      if (state.Source != nullptr && (!onlyTouchable || state.Source->RaycastTarget)) Found.push_back(state);
    }
    for (const Node* child : node.ActiveChildNodes()) Visit(*child, state);
  }

  std::vector<PlacedGraphic> Found;

 private:
  // False when the subtree is of no interest. Exact types are compared, as this runs for every component in every
  // frame.
  bool Inherit(const Component& component, const Node& node, PlacedGraphic& state) const {
    const std::type_info* type = &typeid(component);
    if (!component.IsEnabled()) return !onlyTouchable || type != &typeid(InputSwitch);
    if (type == &typeid(CanvasGroup)) {
      const auto& group = static_cast<const CanvasGroup&>(component);
      state.Tint.a *= group.Alpha;
      state.Interactable = state.Interactable && group.Interactable;
      return onlyTouchable ? group.BlocksRaycasts : state.Tint.a > InvisibleAlpha;
    }
    if (type == &typeid(RectClip)) state.Clip = state.Clip.Intersection(state.Transform.Bounds(node.LocalRect()));
    if (type == &typeid(Model)) {
      const auto& model = static_cast<const Model&>(component);
      state.Tint = state.Tint * model.Color;
      if (model.IsMirrored()) state.Transform.xAxis = -state.Transform.xAxis;
      if (model.OutlineWidth > 0 && model.OutlineColor.a > 0) state.OutlinedBy = &model;
    }
    return true;
  }

  bool onlyTouchable;
};

void DrawGraphics(std::span<const PlacedGraphic> graphics, DrawList& list) {
  for (const PlacedGraphic& placed : graphics) {
    if (placed.Tint.a * placed.Source->Color.a > InvisibleAlpha) placed.Source->Draw(placed, list);
  }
}

// Flat copies of the parts, shifted all round, show as one contour behind the figure.
void DrawOutline(const Model& model, std::span<const PlacedGraphic> parts, DrawList& list) {
  DrawList figure;
  DrawGraphics(parts, figure);
  for (DrawCommand& command : figure) {
    auto* shape = std::get_if<SpriteShape>(&command.Shape);
    if (shape == nullptr || shape->Blend != BlendMode::Normal) continue;
    shape->Silhouette = true;
    command.Tint = model.OutlineColor.WithAlpha(model.OutlineColor.a * command.Tint.a);
    for (int i = 0; i < OutlineCopies; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / OutlineCopies;
      list.emplace_back(command).Transform.origin += Vec2{std::cos(angle), std::sin(angle)} * model.OutlineWidth;
    }
  }
}

}  // namespace

std::vector<PlacedGraphic> PlaceGraphics(GraphicSet set) {
  TreeWalk walk(set);
  walk.Visit(Stage::Root(), {});
  std::stable_sort(walk.Found.begin(), walk.Found.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
    return a.Layer != b.Layer ? a.Layer < b.Layer : a.Order < b.Order;
  });
  return std::move(walk.Found);
}

namespace {

void DrawAll(std::span<const PlacedGraphic> graphics, DrawList& list) {
  for (auto begin = graphics.begin(); begin != graphics.end();) {
    const Model* model = begin->OutlinedBy;
    const auto end =
        std::find_if(begin, graphics.end(), [model](const auto& placed) { return placed.OutlinedBy != model; });
    if (model != nullptr) DrawOutline(*model, {begin, end}, list);
    DrawGraphics({begin, end}, list);
    begin = end;
  }
}

bool HoldsBeneath(const PlacedGraphic& placed) {
  const Graphic& graphic = *placed.Source;
  if (graphic.HoldBeneath <= 0 || placed.Tint.a * graphic.Color.a < HoldingAlpha) return false;
  const Affine& transform = placed.Transform;
  if (transform.xAxis.y != 0 || transform.yAxis.x != 0) return false;
  const Rect area = transform.Bounds(graphic.GetNode()->LocalRect()).Intersection(placed.Clip);
  return area.Contains(ScreenRect.Min()) && area.Contains(ScreenRect.Max());
}

}  // namespace

DrawList BuildDrawList(bool (*leaveOut)(const Graphic& graphic)) {
  std::vector<PlacedGraphic> graphics = PlaceGraphics(GraphicSet::All);
  if (leaveOut) std::erase_if(graphics, [&](const PlacedGraphic& placed) { return leaveOut(*placed.Source); });
  DrawList list;
  list.reserve(graphics.size());
  // A list that leaves graphics out keeps its own held commands, so that it never hands them to the screen's list.
  HeldBeneath& held = leaveOut ? *heldBeneathLeftOut : *heldBeneath;
  const auto holder = std::find_if(graphics.rbegin(), graphics.rend(), HoldsBeneath);
  if (holder == graphics.rend()) {
    held = {};
    DrawAll(graphics, list);
    return list;
  }
  const auto front = std::prev(holder.base());
  const auto tick = static_cast<std::int64_t>(std::floor(Time::RealNow() * front->Source->HoldBeneath));
  // Held only from frame to frame: after a frame that was not drawn (a minimised window, a pilot between two shots)
  // the page beneath may have changed in any way, so it is drawn again.
  const std::int64_t frame = Time::Frame();
  const bool isHeld = held.Holder.Get() == front->Source && held.Tick == tick && frame - held.Frame <= 1;
  if (!isHeld) {
    held = {.Holder = front->Source, .Tick = tick, .Frame = frame, .Commands = {}};
    DrawAll({graphics.begin(), front}, held.Commands);
  }
  held.Frame = frame;
  list = held.Commands;
  DrawAll({front, graphics.end()}, list);
  return list;
}

void SaveScreenshot(const std::string& pngPath, int width) {
  screenshotTarget->Draw(BuildDrawList());
  screenshotTarget->SavePng(pngPath, width);
}

}  // namespace Vantle
