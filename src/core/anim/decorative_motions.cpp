// Motions that a layout can give to any node. Each begins when its node starts.
#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr Vec3 TwoTurnsClockwise{0, 0, -720};

// One small round.
class CircleMove : public Component {
  void OnStart() override {
    Animate().PathLocal({{5, 5}, {-5, 5}, {-5, -5}, {5, -5}}, 2, PathType::CatmullRom, /*closed=*/true);
  }
};

class RotationSample : public Component {
  void OnStart() override { Animate().Rotate(TwoTurnsClockwise, 1).SetEase(Ease::Linear).SetLoops(-1); }
};

class PowerBall_Rot : public Component {
  void OnStart() override { Animate().Rotate(TwoTurnsClockwise, 2).SetEase(Ease::Linear).SetLoops(-1); }
};

}  // namespace

VANTLE_COMPONENT(CircleMove)
VANTLE_COMPONENT(RotationSample)
VANTLE_COMPONENT(PowerBall_Rot)

}  // namespace Vantle
