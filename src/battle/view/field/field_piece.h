// What characters and objects on the board have in common: a footprint, and a place in the order of rows.
#pragma once

#include "engine/scene/component.h"

namespace Vantle {

// The node stands on the footprint's top-left cell. Lower pieces are drawn in front.
class FieldPiece : public Component {
 public:
  void Bind(Binder& bind) override;

  // Puts `offset` in the middle of a footprint of that many cells.
  void SetModelOffsetPosition(int width, int height);
  // The middle of the footprint, in the world: where effects and numbers aim.
  Vec3 GetPosition() const;

 protected:
  void OnLateUpdate() override;

  Ref<Node> offset;
  Ref<Node> content;  // The model's parent.

 private:
  int orderInRow = 0;
};

}  // namespace Vantle
