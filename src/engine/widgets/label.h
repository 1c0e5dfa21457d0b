// Shows a text. Along an axis for which the layout gives no size the node takes the size of the text; along the others
// the text shrinks until it fits.
#pragma once

#include <memory>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace Vantle {

class Label : public Graphic {
 public:
  // A new child of `parent` that takes the size of its text.
  static Ref<Label> Create(std::string name, const Ref<Node>& parent, std::string text = {});

  Label();

  std::string Text;
  TextFormat Style;
  Alignment VerticalAlign = Alignment::Center;
  float OutlineWidth = 0;
  Vantle::Color OutlineColor = Color::FromHex(0x261a40);
  // For a typewriter that does not move the lines: how many characters show. Negative for all.
  int VisibleCharacters = -1;
  bool AutoWidth = true;
  bool AutoHeight = true;

  void Bind(Binder& bind) override;
  void Draw(const PlacedGraphic& placed, std::vector<DrawCommand>& list) override;

  // Lays the text out now, and sizes the node, instead of at the end of the frame.
  const TextBlock& Refresh();
  // What the text covers, in the node's own space.
  Rect TextRect();

 protected:
  void OnBuilt() override;

 private:
  void OnLateUpdate() override { Refresh(); }

  std::shared_ptr<const TextBlock> block;
  std::string blockText;
  TextFormat blockStyle;
  Vec2 blockLimit;
};

}  // namespace Vantle
