// Sets up a battle from a picture of its board, and prints boards in the same way.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/support/test_battle.h"

namespace Vantle::BoardPicture {

using Rows = std::vector<std::string>;
using Cells = std::vector<PuzzleBoardPoint>;

// Nine rows of seven letters: s, h, c and d are blocks of the four suits. These stand on a spade block: P the player,
// E an enemy, B the top-left cell of a 2 by 2 enemy, N an NPC, i an item, f, b and w a floor, building and wall
// gimmick. # is a barricade and % one that lets attacks pass. Missing rows at the bottom are spades.
// Fills the battle, with a team that has no members.
CurrentBattle SetUpBattle(Rows rows, Battle& battle = TestBattle());

// The blocks' suits, with # where there is none.
Rows Print(const PuzzleBoard& board);
// o selected, + mobile, . out of reach, x blocked.
Rows Print(const MobilityMap& map);

Cells CellsOf(const BlockList& blocks);
MemberPtr AddMember(const CurrentBattle& battle, Attribute attribute,
                    AttackRangeType range = AttackRangeType::Cross1_1x1);

}  // namespace Vantle::BoardPicture
