// Small questions about the field, and the clearing of it, that actions, gimmicks and skills share.
#pragma once

#include <limits>
#include <vector>

#include "battle/rules/battle_types.h"
#include "core/board/puzzle_board_point.h"
#include "core/board/puzzle_board_rect.h"
#include "core/board/size.h"

namespace Vantle {

// Whether a gimmick's or skill's target type id (InGameConstant::ATTACK_TARGET_TYPE_*) covers the character.
bool TargetTypeAdmits(int targetTypeId, const CharacterPtr& character);

struct ClosestCells {
  float Distance = std::numeric_limits<float>::max();
  PuzzleBoardPoint Own;
  PuzzleBoardPoint Other;
};

// Among equally close pairs, the one in the upper rows and left columns of `own` wins.
ClosestCells FindClosestCells(const PuzzleBoardRect& own, const PuzzleBoardRect& other);

bool AnyAreaOverlaps(const std::vector<PuzzleBoardRect>& areas, PuzzleBoardPoint position, Size size);

// The floor gimmicks that the character sets off where it stands.
GimmickList FindFloorGimmicksUnder(const PuzzleField& field, const CharacterPtr& character);

// The NPCs on the 3 by 3 cells around `centre`: near enough to be rescued, or to keep following.
CharacterList FindNpcsAround(const PuzzleField& field, PuzzleBoardPoint centre);

// Takes the dead enemies and NPCs among `characters` off the field. The player always stays.
void RemoveDeadCharacters(PuzzleField& field, const CharacterList& characters);

// Takes the gimmicks among `gimmicks` that have no hit points left off the field.
void RemoveBrokenGimmicks(PuzzleField& field, const GimmickList& gimmicks);

}  // namespace Vantle
