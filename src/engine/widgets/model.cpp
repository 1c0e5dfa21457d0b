/*
 * Binds a figure's tint and outline, and tells its facing from summed yaws.
 */
#include "engine/widgets/model.h"

#include <cmath>
#include <numbers>

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(Model)
VANTLE_ELEMENT("model", Model)

void Model::Bind(Binder& bind) {
  Component::Bind(bind);
  bind.Optional("color", Color);
  bind.Optional("outline", OutlineWidth);
  bind.Optional("outlineColor", OutlineColor);
}

bool Model::IsMirrored() const {
  float yaw = 0;
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) yaw += node->EulerAngles.y;
  // Yaws of 90 and 180 make 270, sine -1: mirrored. The margin keeps rounding at 180 from
  // mirroring.
  return std::sin(yaw * std::numbers::pi_v<float> / 180) < -0.01f;
}

}  // namespace Vantle
