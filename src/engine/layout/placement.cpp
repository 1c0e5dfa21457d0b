/*
 * Turns the attributes common to all elements into the position, size, anchor and draw order
 * fields of a node. One table maps each attribute name to a reader; a reader either writes
 * straight to the node or parks its value in a Placement. Size, anchor, pivot, stretch and margin
 * depend on each other, so they are resolved only after the whole list has been read, one axis at
 * a time. Where two attributes set the same value, as size and width do, the later one wins.
 */
#include "engine/layout/placement.h"

#include <map>

#include "engine/layout/values.h"

namespace Vantle {
namespace {

// What must wait until all attributes are read. An empty optional means that nothing was given,
// which is not the same as zero: an axis without a size may stretch, one with size 0 may not.
struct Placement {
  Node& node;
  std::optional<float> width, height;
  std::optional<Vec2> anchor, pivot;
  std::optional<std::string> stretch;
  Vec2 lowMargin, highMargin;  // Left and bottom; right and top.
};

// Takes one of nine names or two numbers, so "top-left" and "0 1" give the same result. As y is
// up, the top is 1.
Vec2 ParseFraction(std::string_view text) {
  static const std::map<std::string_view, Vec2> named{
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  const auto found = named.find(text);
  if (found != named.end()) return found->second;
  const auto numbers = ParseNumbers(text, 2, 2);
  return {numbers[0], numbers[1]};
}

void ReadMargin(Placement& placement, std::string_view text) {
  const auto sides = ParseNumbers(text, 1, 4);
  Require(sides.size() != 3, "give one, two or four numbers");
  // Four numbers run left, top, right, bottom: "1 2 3 4" gives low {1, 4} and high {3, 2}. Two are
  // horizontal and vertical, and one serves all sides, as front and back are then the same number.
  placement.lowMargin = {sides.front(), sides.back()};
  placement.highMargin = sides.size() == 4 ? Vec2{sides[2], sides[1]} : placement.lowMargin;
}

void ReadSize(Placement& placement, std::string_view text) {
  const auto numbers = ParseNumbers(text, 1, 2);
  // A single number is both front and back, which makes a square.
  placement.width = numbers.front();
  placement.height = numbers.back();
}

void ReadStretch(Placement& placement, std::string_view text) {
  Require(text == "x" || text == "y" || text == "both" || text == "none", "expected x, y, both or none");
  placement.stretch = text;
}

void ReadPosition(Placement& placement, std::string_view text) {
  const auto numbers = ParseNumbers(text, 2, 2);
  placement.node.AnchoredPosition = {numbers[0], numbers[1]};
}

void ReadRotation(Placement& placement, std::string_view text) {
  const auto angles = ParseNumbers(text, 1, 3);
  Require(angles.size() != 2, "give one angle or three");
  // A lone angle turns about z, that is, within the plane of the screen.
  placement.node.EulerAngles = angles.size() == 1 ? Vec3{0, 0, angles[0]} : Vec3{angles[0], angles[1], angles[2]};
}

void ReadActive(Placement& placement, std::string_view text) {
  bool active = true;
  ParseValue(text, active);
  placement.node.SetActive(active);
}

using PlacementReader = void (*)(Placement&, std::string_view);

// Also decides what IsNodeAttribute accepts, so a new entry here is all that a new attribute
// needs. "x" and "y" set one coordinate and leave the other as it is.
const std::map<std::string_view, PlacementReader>& PlacementReaders() {
  static const std::map<std::string_view, PlacementReader> readers{
      {"pos", ReadPosition},
      {"x", [](Placement& p, std::string_view text) { ParseValue(text, p.node.AnchoredPosition.x); }},
      {"y", [](Placement& p, std::string_view text) { ParseValue(text, p.node.AnchoredPosition.y); }},
      {"size", ReadSize},
      {"width", [](Placement& p, std::string_view text) { ParseValue(text, p.width); }},
      {"height", [](Placement& p, std::string_view text) { ParseValue(text, p.height); }},
      {"anchor", [](Placement& p, std::string_view text) { p.anchor = ParseFraction(text); }},
      {"pivot", [](Placement& p, std::string_view text) { p.pivot = ParseFraction(text); }},
      {"stretch", ReadStretch},
      {"margin", ReadMargin},
      {"scale", [](Placement& p, std::string_view text) { ParseValue(text, p.node.Scale); }},
      {"rotation", ReadRotation},
      {"active", ReadActive},
      {"layer", [](Placement& p, std::string_view text) { p.node.SetSortingLayer(text); }},
      {"order", [](Placement& p, std::string_view text) { ParseValue(text, p.node.SortingOrder); }}};
  return readers;
}

// Works out one axis, picked by the member pointer. Must run once per axis and after the readers,
// because it adds to the position they stored.
void PlaceAxis(const Placement& placement, float Vec2::*axis, std::optional<float> size, bool stretches) {
  Node& node = placement.node;
  const float anchor = placement.anchor.value_or(Vec2{0.5f, 0.5f}).*axis;
  const float margins = placement.lowMargin.*axis + placement.highMargin.*axis;
  // Without a pivot of its own, the node is held by the same point as its anchor: one anchored to
  // the top right hangs by its own top right corner.
  node.Pivot.*axis = placement.pivot ? (*placement.pivot).*axis : anchor;
  node.AnchorMin.*axis = stretches ? 0 : anchor;
  node.AnchorMax.*axis = stretches ? 1 : anchor;
  // When stretched, the size is relative to the span between the anchors, hence the negative
  // margins. Subtracting from 0 gives a plain 0, not -0, when there are none.
  node.SizeDelta.*axis = stretches ? 0 - margins : size.value_or(0);
  // Moves the node inward by its margins. With margins 10 and 30, a stretched axis with pivot 0.5
  // moves by 10 - 40 * 0.5 = -10. Unstretched, an anchor of 0 moves it by 10 (the low margin) and
  // an anchor of 1 by -30 (the high one).
  node.AnchoredPosition.*axis += placement.lowMargin.*axis - margins * (stretches ? node.Pivot.*axis : anchor);
}

}  // namespace

bool IsNodeAttribute(std::string_view name) { return PlacementReaders().contains(name); }

void ApplyNodeAttributes(const LayoutElement& element, Node& node) {
  Placement placement{node};
  for (const LayoutAttribute& attribute : element.Attributes) {
    const auto reader = PlacementReaders().find(attribute.Name);
    // Names without a reader are passed over, and an empty value leaves the node and the placement
    // as they were.
    if (reader == PlacementReaders().end() || attribute.Value.empty()) continue;
    attribute.Place.Blame(attribute.Name, [&] { reader->second(placement, attribute.Value); });
  }

  // A group fills its parent along each axis that has no size, unless it is only a place to hang things from.
  const bool isPlaced = placement.anchor || element.Find("pos") || element.Find("x") || element.Find("y");
  // A group with only a width still fills its parent's height. One with a position but no size
  // stays a point of size 0.
  const bool fills = element.Tag == "group" && (placement.width || placement.height || !isPlaced);
  const std::string stretch = placement.stretch.value_or(fills ? "both" : "none");
  // A given size beats stretching on its axis, even when stretch="both" is written out.
  PlaceAxis(placement, &Vec2::x, placement.width, !placement.width && (stretch == "both" || stretch == "x"));
  PlaceAxis(placement, &Vec2::y, placement.height, !placement.height && (stretch == "both" || stretch == "y"));
}

}  // namespace Vantle
