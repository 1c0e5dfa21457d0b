// What names a gimmick, an item or a barricade of a battle through every copy of the battle.
#pragma once

namespace Vantle {

// A new object takes a number that no other object of the process has had, and a copy keeps its original's, so that
// what shows the battle finds its view of an object again in a battle put back from a copy. No rule reads it and no
// record stores it: an object read back from a checkpoint is a new one.
int NextObjectId();

}  // namespace Vantle
