/*
 * Lays out a text, keeps the result until something it depends on changes, and queues it for
 * drawing. Refresh is the centre: the late update calls it, and so does TextRect, on which Draw
 * relies to have a current block. It also writes the text's size to the node along the automatic
 * axes.
 */
#include "engine/widgets/label.h"

#include <algorithm>

#include "engine/layout/binder.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sizing.h"

namespace Vantle {

VANTLE_COMPONENT(Label)
VANTLE_ELEMENT("text", Label)

Ref<Label> Label::Create(std::string name, const Ref<Node>& parent, std::string text) {
  Ref<Label> label = Node::Create(std::move(name), parent)->AddComponent<Label>();
  label->Text = std::move(text);
  return label;
}

Label::Label() { Color = Color::FromHex(0xfffaf0); }

void Label::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Optional("text", Text);
  bind.Optional("font", Style.Size);
  bind.Choice("weight", Style.Weight, {"medium", "bold", "extrabold", "black"});
  bind.Choice("align", Style.Align, {"left", "center", "right"});
  bind.Choice("valign", VerticalAlign, {"top", "center", "bottom"});
  bind.Optional("lineHeight", Style.LineHeight);
  bind.Optional("tracking", Style.Tracking);
  bind.Optional("wrap", Style.Wrap);
  bind.Optional("squeeze", Style.Squeeze);
  bind.Optional("rich", Style.Markup);
  bind.Optional("outline", OutlineWidth);
  bind.Optional("outlineColor", OutlineColor);
  BIND_OPTIONAL(AutoWidth, AutoHeight);
}

void Label::OnBuilt() {
  Graphic::OnBuilt();
  Node& node = *GetNode();
  AutoWidth = !HasOwnWidth(node);
  AutoHeight = !HasOwnHeight(node);
  // A text without a box grows away from the side that it is aligned to.
  if (AutoWidth && node.Pivot.x == 0.5f) node.Pivot.x = LeadingShare(Style.Align);
  // The share is turned round because y points up: a text aligned to the top gets its pivot at 1
  // and grows downwards. A pivot that is no longer in the middle is kept.
  if (AutoHeight && node.Pivot.y == 0.5f) node.Pivot.y = 1 - LeadingShare(VerticalAlign);
}

const TextBlock& Label::Refresh() {
  Node& node = *GetNode();
  const Vec2 size = node.Size();
  // An automatic axis counts as 0, so the size that this method writes to the node below does not
  // itself call for another layout.
  const Vec2 limit{AutoWidth ? 0 : size.x, AutoHeight ? 0 : size.y};
  if (!block || Text != blockText || Style != blockStyle || limit != blockLimit) {
    // A new block each time instead of a change to the old one, whose pointer Draw has passed on
    // to the draw list.
    block = std::make_shared<TextBlock>(LayOutText(Text, Style, limit.x, limit.y));
    blockText = Text;
    blockStyle = Style;
    blockLimit = limit;
  }
  // Written even when the block is reused, which restores a size that something else has changed.
  if (AutoWidth) node.SizeDelta.x = block->Width;
  if (AutoHeight) node.SizeDelta.y = block->Height;
  return *block;
}

Rect Label::TextRect() {
  // Must come before the box is read, since it may resize the node. In a box 100 wide, a centred
  // text of 60 starts 20 from the left.
  const TextBlock& text = Refresh();
  const Rect box = GetNode()->LocalRect();
  return {box.x + (box.width - text.Width) * LeadingShare(Style.Align),
          box.y + (box.height - text.Height) * (1 - LeadingShare(VerticalAlign)), text.Width, text.Height};
}

void Label::Draw(const PlacedGraphic& placed, DrawList& list) {
  if (Text.empty()) return;
  const Rect rect = TextRect();
  if (placed.Transform.Bounds(rect).Intersection(placed.Clip).IsEmpty()) return;
  const size_t all = block->Glyphs.size();
  // A count beyond the end shows everything.
  const size_t count = VisibleCharacters < 0 ? all : std::min(all, static_cast<size_t>(VisibleCharacters));
  // At a tint alpha of 0.5, an opaque outline keeps only 0.25.
  const Vantle::Color tint = placed.Tint * Color;
  // The outline fades faster than the letters, or it would darken them from behind.
  const Vantle::Color outline = OutlineColor.WithAlpha(OutlineColor.a * tint.a * tint.a);
  list.push_back(
      {TextShape{block, {rect.x, rect.Max().y}, OutlineWidth, outline, count}, placed.Transform, tint, placed.Clip});
}

}  // namespace Vantle
