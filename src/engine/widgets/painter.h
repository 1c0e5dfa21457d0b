// Walks the scene tree to find what is drawn where, and in which order.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/draw_list.h"

namespace Vantle {

class Graphic;
class Model;

// A graphic with all that it inherits from its ancestors. Valid until the tree changes.
struct PlacedGraphic {
  Graphic* Source = nullptr;
  Affine Transform;
  // The placement of the node's parent, which the node's own transform is laid onto.
  Affine Outer;
  Color Tint;
  Rect Clip = ScreenRect;
  int Layer = 0;
  int Order = 0;
  bool Interactable = true;
  const Model* OutlinedBy = nullptr;
};

enum class GraphicSet { All, Touchable };

// The enabled graphics of the active nodes, back to front.
std::vector<PlacedGraphic> PlaceGraphics(GraphicSet set);

// Without the graphics for which `leaveOut` is true, when it is given.
DrawList BuildDrawList(bool (*leaveOut)(const Graphic& graphic) = nullptr);

// Draws the stage as it is, with no display, `width` pixels across when that is given and smaller than the stage.
// Throws when the file cannot be written.
void SaveScreenshot(const std::string& pngPath, int width = 0);

}  // namespace Vantle
