#pragma once

namespace Vantle {

// The board in cells, and its size as drawn.
struct PuzzleConstant {
  static constexpr int BlockWidth = 90;
  static constexpr int BlockHeight = 90;
  static constexpr int BlockHorizontalSpace = 5;
  static constexpr int BlockVerticalSpace = 5;
  static constexpr int BlockBoardWidth = 660;
  static constexpr int BlockBoardHeight = 850;

  // Columns count from the left and rows from the top.
  static constexpr int MinX = 1;
  static constexpr int MinY = 1;
  static constexpr int MaxX = 7;
  static constexpr int MaxY = 9;
  static constexpr int CenterColumn = 4;
  static constexpr int CenterRows = 5;

  static constexpr int DefaultStartPositionX = 4;
  static constexpr int DefaultStartPositionY = 8;
  static constexpr int DefaultNPCStartPositionX = 4;
  static constexpr int DefaultNPCStartPositionY = 9;

  // Where the first cell lies in the board's parent.
  static constexpr int BoardOffsetX = -284;
  static constexpr int BoardOffsetY = 404;
};

}  // namespace Vantle
