// The heights that the mission lists and the area detail's member grid give their content, which differ from the
// height of their rows alone.
#pragma once

namespace Vantle {

class GridLayout;
class Node;

// The mission lists keep one gap below their last row too, once they hold two rows or more.
float MissionListContentHeight(int rows, const GridLayout& grid);

// The members to be found keep room for one icon more than they show: a row of its own after a full row of five, and
// one row when there is no member at all. A row is as tall as the grid's cell, which the layout makes 120 to fit the
// icon with its rarity: a fixed 110 would leave the last row cut by the list's bottom edge.
float AreaDetailMemberGridHeight(int members, const GridLayout& grid);

// Gives the content of a list this height, where its grid would otherwise take the height of its rows again at the
// end of the frame.
void HoldGridHeight(Node& content);

}  // namespace Vantle
