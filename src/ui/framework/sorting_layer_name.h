// The layers of resources/layers.xml, back to front, for Node::SetSortingLayer.
#pragma once

namespace Vantle {

struct SortingLayerName {
  static constexpr const char* Default = "Default";
  static constexpr const char* Background = "Background";
  static constexpr const char* PuzzleBlock = "PuzzleBlock";
  static constexpr const char* PuzzleBlockFront = "PuzzleBlockFront";
  static constexpr const char* Character = "Character";
  static constexpr const char* Front = "Front";
  static constexpr const char* UI = "UI";
  static constexpr const char* UIFront = "UIFront";
};

}  // namespace Vantle
