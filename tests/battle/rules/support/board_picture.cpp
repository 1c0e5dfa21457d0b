/*
 * Turns rows of letters into a battle, and a board or mobility map back into rows. Each letter is
 * read twice, once for the suit of the block and once for the piece that stands on it. The pieces
 * gather in a scratch field from which the real one is built, and the suits go to the board
 * factory as a reserve list. The stores are filled before the CurrentBattle is made from them.
 * Printing a board gives back suits alone, so a piece's cell comes out as the s beneath it.
 */
#include "battle/rules/support/board_picture.h"

#include <string_view>

#include "battle/rules/characters/character_repositories.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "core/catalogues/all_attribute.h"

namespace Vantle::BoardPicture {
namespace {

using Kind = InGameCharacterData::CharacterType;

// A letter's index is the number of its attribute, in both directions: h is 2 when a picture is
// read and when a block is printed.
constexpr std::string_view SuitLetters = "?shcd";

CharacterPtr Figure(Kind kind, PuzzleBoardPoint cell, int size = 1) {
  auto character = std::make_shared<InGameCharacterData>(kind);
  character->Hitpoint = Hitpoint(100);
  character->Position = cell;
  character->Size = {size, size};
  character->AttackRange = AttackRangeFactory().Create(AttackRangeType::Cross1_1x1, FieldDirection::None);
  return character;
}

GimmickPtr Device(GimmickData::GimmickType type, PuzzleBoardPoint cell) {
  auto gimmick = std::make_shared<GimmickData>();
  gimmick->Type = type;
  gimmick->Position = cell;
  gimmick->Size = {1, 1};
  return gimmick;
}

FieldItemPtr PickUp(PuzzleBoardPoint cell) {
  auto item = std::make_shared<PuzzleFieldItemData>();
  item->Position = cell;
  item->Size = {1, 1};
  return item;
}

// A letter without a branch here, such as a suit, adds nothing. A second P replaces the first, and
// a picture without one leaves the player null. Nothing marks the other three cells of a B as
// taken; their letters are read like any others.
void Place(PuzzleField& field, char letter, PuzzleBoardPoint cell) {
  if (letter == 'P') field.PlayerCharacter = Figure(Kind::PlayerCharacter, cell);
  if (letter == 'E' || letter == 'B')
    field.Enemies.push_back(Figure(Kind::EnemyCharacter, cell, letter == 'B' ? 2 : 1));
  if (letter == 'N') field.NonPlayerCharacters.push_back(Figure(Kind::NonPlayerCharacter, cell));
  if (letter == 'i') field.Items.push_back(PickUp(cell));
  // AddGimmick files a gimmick by its type, so Device has to set the type beforehand.
  if (letter == 'f') field.AddGimmick(Device(GimmickData::GimmickType::Floor, cell));
  if (letter == 'b') field.AddGimmick(Device(GimmickData::GimmickType::Building, cell));
  if (letter == 'w') field.AddGimmick(Device(GimmickData::GimmickType::Wall, cell));
  if (letter == '#' || letter == '%') {
    field.Barricades.push_back(std::make_shared<BarricadeData>(BarricadeData{1, 1, {1, 1}, cell, letter == '%'}));
  }
}

template <class Letter>
Rows PrintCells(Letter letterOf) {
  Rows rows(BoardRows);
  // Letters are appended, so the cells of a row have to come from left to right. Cells count from
  // 1, rows from 0.
  for (const auto cell : AllBoardCells()) rows[cell.Y - 1] += letterOf(cell);
  return rows;
}

}  // namespace

CurrentBattle SetUpBattle(Rows rows, Battle& battle) {
  // Rows beyond the ninth are cut off as well.
  rows.resize(BoardRows, "sssssss");
  PuzzleField pieces;
  std::vector<float> suits(std::size_t{BoardColumns} * BoardRows);
  for (const auto cell : AllBoardCells()) {
    // A row that is too short throws here; letters beyond the last column are ignored.
    const char letter = rows[cell.Y - 1].at(cell.X - 1);
    const std::size_t suit = SuitLetters.find(letter);
    // The list runs down one column after another. With nine rows, cell (2, 3) has index 1 * 9 + 3
    // - 1 = 11. An h there is stored as 2, and a P, which is no suit, as 1 for a spade.
    suits[(cell.X - 1) * BoardRows + cell.Y - 1] = suit == std::string_view::npos ? 1.0f : static_cast<float>(suit);
    Place(pieces, letter, cell);
  }
  // Place fills the separate lists only, so the field is made anew by the constructor that takes
  // them all.
  PuzzleFieldRepository(battle).Set(std::make_shared<PuzzleField>(
      pieces.PlayerCharacter, pieces.Enemies, pieces.NonPlayerCharacters, pieces.FloorGimmicks, pieces.BuildingGimmicks,
      pieces.WallGimmicks, pieces.Items, pieces.Barricades));
  InGamePlayerCharacterRepository(battle).Set(pieces.PlayerCharacter);

  PuzzleBlockAttributeSpecification attributes(AllAttribute::Get());
  // The suits have to be reserved before the factory makes the board from them.
  attributes.SetReserveList(suits);
  PuzzleBoardRepository(battle).Clear();
  PuzzleBoardRepository(battle).Set(PuzzleBoardFactory().Create(battle.Random, attributes, pieces.Barricades));

  const auto wave = std::make_shared<WaveInformation>(WaveInformation{1, WaveType::Nomal, 1, {}, 10});
  InGameStatusRepository(battle).Set(
      InGameStatusFactory().Create(std::make_shared<MissionAreaInformation>(), 1, 1, wave));
  InGameStatisticsRepository(battle).Set(std::make_shared<InGameStatistics>());
  InGameEntryTeamRepository(battle).Clear();
  InGameEntryTeamRepository(battle).Set(std::make_shared<InGameEntryTeam>());
  return CurrentBattle(battle);
}

Rows Print(const PuzzleBoard& board) {
  return PrintCells([&](PuzzleBoardPoint cell) {
    const BlockPtr block = board.GetBlock(cell);
    return block ? SuitLetters.at(static_cast<std::size_t>(block->Attribute)) : '#';
  });
}

Rows Print(const MobilityMap& map) {
  return PrintCells([&](PuzzleBoardPoint cell) {
    // The map's values count up from NOTMOVE, which prints as x; the next three print as a dot, o
    // and +. Any other value throws.
    return std::string_view("x.o+").at(map[cell] - PuzzleBlockGetMobilePointsService::NOTMOVE);
  });
}

Cells CellsOf(const BlockList& blocks) {
  Cells cells;
  for (const auto& block : blocks) cells.push_back(block->Position);
  return cells;
}

MemberPtr AddMember(const CurrentBattle& battle, Attribute attribute, AttackRangeType range) {
  auto member = std::make_shared<InGameTeamMemberData>();
  // Ids start at 1 here, not at 101 as in Arena.
  member->UserCharacterId = static_cast<int>(battle.Team->Members.size()) + 1;
  member->Attribute = attribute;
  member->AttackRange = AttackRangeFactory().Create(range, FieldDirection::None);
  member->ActiveSkillPower = {100, 0};
  battle.Team->Members.push_back(member);
  return member;
}

}  // namespace Vantle::BoardPicture
