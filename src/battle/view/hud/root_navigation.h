// The tutorial's guide along a route, with an arrow that runs it again and again.
#pragma once

#include <optional>

#include "battle/view/hud/hud_types.h"
#include "core/board/field_direction.h"

namespace Vantle {

class RootNavigation : public Component {
 public:
  static constexpr float MOVE_TIME = 0.3f;  // For one step.

  // Degrees, anticlockwise from up.
  static float getRotation(FieldDirection direction);

  void Bind(Binder& bind) override;
  // Without a route, only shows the guide again if it has had one.
  void Show(const std::optional<std::vector<PuzzleBoardPoint>>& route);
  void Hide();

 private:
  void DrawLines();
  void RunArrow();

  Ref<Node> eContent;
  Ref<Node> eArrow;
  std::vector<Ref<Node>> eLines;  // One unit long, and scaled to reach the next point.
  std::vector<Ref<Node>> eMarkers;
  Tween mTweener;
  std::vector<Vec3> mRoot;
};

}  // namespace Vantle
