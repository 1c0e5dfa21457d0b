// Rows, columns and grids. Along an axis for which the layout gives no size, a group takes the size of its content.
//
// A group moves a child only when that child's place changes, so an animation may carry the child elsewhere. It places
// its children again only when one comes, goes, moves or is toggled, when a child that is not resting changes its size,
// pivot or anchors, or when its own box or settings change: a long list left alone costs by the rows that it shows.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace Vantle {

class LayoutGroup : public Component {
 public:
  Vec2 Spacing;
  Insets Padding;
  // Where the content goes in a box that is larger, and where a child goes across its row or column.
  Alignment Align = Alignment::Center;
  Alignment VerticalAlign = Alignment::Center;
  bool AutoWidth = true;
  bool AutoHeight = true;

  void Bind(Binder& bind) override;
  // Now, instead of at the end of the frame.
  void Arrange();
  // How many times the children have been placed anew: what follows where they are can look again then.
  uint64_t Arrangements() const { return arrangements; }

 protected:
  void OnBuilt() override;
  void OnEnable() override {
    slots.clear();
    isSettled = false;
  }

  // Sizes the children and returns the size of the content. `corners` gets each child's top left corner, y down.
  virtual Vec2 Measure(const std::vector<Node*>& children, std::vector<Vec2>& corners) = 0;
  // Lets a text or an inner group take its size.
  static void FitToContent(const Node& child);
  // What is inside the padding; 0 along an axis that follows the content.
  Vec2 InnerSize() const;
  // A subclass's own settings that place the children, such as a grid's cell.
  virtual Vec3 OwnSettings() const { return {}; }

 private:
  struct Slot {
    Ref<Node> Child;
    Vec2 Position;
    bool operator==(const Slot&) const = default;
  };

  // What of a child its place depends on.
  struct Shape {
    Vec2 Size;
    Vec2 Pivot;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    bool operator==(const Shape&) const = default;
  };

  struct Settings {
    Vec2 Spacing;
    Insets Padding;
    Alignment Align;
    Alignment VerticalAlign;
    bool AutoWidth;
    bool AutoHeight;
    Vec3 Own;
    bool operator==(const Settings&) const = default;
  };

  void OnLateUpdate() override;
  void TakeSize(Vec2 size, const std::vector<Node*>& children) const;
  static Shape ShapeOf(const Node& child);
  Settings CurrentSettings() const;
  // Lets the children that are not resting take their sizes, and tells whether the last arrangement still holds.
  bool IsSettled();
  void Remember(const std::vector<Node*>& children);

  SpritePtr backdrop;
  std::vector<Slot> slots;
  Rect arrangedBox;
  bool isSettled = false;
  uint64_t arrangements = 0;
  uint64_t childChangesSeen = 0;
  Settings arrangedSettings{};
  std::vector<Shape> shapes;                        // Of the children placed, in order.
  std::unordered_map<const Node*, size_t> placeOf;  // Each placed child's index in `shapes`.
};

// A child that stretches along the line shares the spare room; one that stretches across it fills it.
class LineLayout : public LayoutGroup {
 protected:
  LineLayout(float Vec2::*along, float Vec2::*across) : along(along), across(across) {}
  Vec2 Measure(const std::vector<Node*>& children, std::vector<Vec2>& corners) override;

 private:
  void SizeChildren(const std::vector<Node*>& children) const;

  float Vec2::*along;
  float Vec2::*across;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(&Vec2::x, &Vec2::y) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(&Vec2::y, &Vec2::x) { VerticalAlign = Alignment::Start; }
};

// Centres each child in a cell, left to right and then downward.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { VerticalAlign = Alignment::Start; }

  Vec2 CellSize{100, 100};
  int Columns = 0;  // 0: as many as fit.

  void Bind(Binder& bind) override;

 protected:
  Vec2 Measure(const std::vector<Node*>& children, std::vector<Vec2>& corners) override;
  Vec3 OwnSettings() const override { return {CellSize.x, CellSize.y, static_cast<float>(Columns)}; }
};

// Keeps its node out of the parent's row, column or grid.
class Floating final : public Component {};

}  // namespace Vantle
