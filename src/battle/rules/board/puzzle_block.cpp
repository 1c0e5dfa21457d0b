/*
 * Tests whether a block lies under a character, barricade or gimmick, and decides the attribute of
 * blocks at the opening fill and at refills. The caller looks up a reserved list with ReservedFor,
 * hands it over through SetReserveList, and then asks DecideAttribute for one index after another.
 */
#include "battle/rules/board/puzzle_block.h"

#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/random/math_util.h"

namespace Vantle {

// Null gives false, here and in the two tests below.
bool PuzzleBlock::IsExistsCharacter(const CharacterPtr& character) const {
  return character && Position.Contains(character->Position, character->Size);
}

bool PuzzleBlock::IsExistsBarricade(const BarricadePtr& barricade) const {
  return barricade && Position.Contains(barricade->Position, barricade->Size);
}

bool PuzzleBlock::IsExistsGimmick(const GimmickPtr& gimmick) const {
  return gimmick && Position.Contains(gimmick->Position, gimmick->Size);
}

BlockPtr PuzzleBlockFactory::Create(int id, Attribute attribute, int x, int y) const {
  return std::make_shared<PuzzleBlock>(id, attribute, x, y);
}

std::vector<float> PuzzleBlockAttributeSpecification::ReservedFor(const ReservedBlockList& reserved, int waveNumber,
                                                                  int turn) {
  for (const ReservedBlocks& entry : reserved) {
    if (entry.Wave == waveNumber && entry.Turn == turn) return entry.Attributes;
  }
  return {};
}

// With reserved numbers {3, 1}, index 0 gives attribute 3, index 1 gives 1, and index 2 onwards is
// drawn. A draw needs at least one entry in Attributes, as at() throws otherwise.
Attribute PuzzleBlockAttributeSpecification::DecideAttribute(RandomGenerator& random, int index) const {
  if (index >= 0 && index < std::ssize(mReserveList)) {
    return static_cast<Attribute>(static_cast<int>(mReserveList[static_cast<std::size_t>(index)]));
  }
  return Attributes.at(static_cast<std::size_t>(MathUtil::Random(random, 0, static_cast<int>(Attributes.size()))));
}

}  // namespace Vantle
