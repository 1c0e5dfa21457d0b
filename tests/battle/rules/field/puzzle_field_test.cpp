/*
 * Checks the board: its character lists, its layout from master rows, layout ids, free cells and
 * barricades that stop attacks. Boards are mostly drawn as strings, one per row and one letter per
 * cell, with coordinates counted from 1 at the top left and x before y. SetUpBattle also makes the
 * drawn field the current one of the shared battle, which is where the barricade test picks it up.
 */
#include "battle/rules/field/puzzle_field.h"

#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "battle/rules/field/barricade_block_specification.h"
#include "battle/rules/field/puzzle_field_empty_point_specification.h"
#include "battle/rules/field/puzzle_field_factory.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/rules/support/board_picture.h"
#include "data/master/field_repositories.h"
#include "support/log_expectations.h"

namespace Vantle::BoardPicture {
namespace {

TEST(PuzzleField, KeepsItsListOfCharactersInStep) {
  const FieldPtr field = SetUpBattle({"NEsEssP"}).Field;
  const CharacterList before = field->Characters;
  // The combined list runs player, enemies, then non-player characters, and the indexes into the
  // copy below rely on that order.
  EXPECT_EQ(before, (CharacterList{field->PlayerCharacter, field->Enemies[0], field->Enemies[1],
                                   field->NonPlayerCharacters[0]}));
  EXPECT_EQ(field->FindAlly(PuzzleFieldInRangeSpecification(PuzzleBoardRect(1, 1, 7, 1))),
            (CharacterList{before[0], before[3]}));

  // Removing a character through the method for another kind must change nothing, neither the
  // combined list nor the list of its own kind.
  field->RemoveEnemyCharacter(field->PlayerCharacter);
  field->RemoveNonPlayerCharacter(field->Enemies[1]);
  EXPECT_EQ(field->Characters, before);
  field->RemoveEnemyCharacter(field->Enemies[0]);
  EXPECT_EQ(field->Characters, (CharacterList{before[0], before[2], before[3]}));
  // The field's own list is the argument here, so the method has to cope with a list that shrinks
  // while it works through it.
  field->RemoveEnemyCharacters(field->Enemies);
  EXPECT_EQ(field->Characters, (CharacterList{before[0], before[3]}));
}

TEST(PuzzleField, IsLaidOutWithoutTheEntriesThatHaveNoUsableRow) {
  // Rows added through one repository object are seen by the others, which is how the factory
  // finds them.
  MasterGimmickRepository().Add(MasterGimmickDto{.id = 1, .settingId = 2});
  MasterGimmickRepository().Add(MasterGimmickDto{.id = 2, .settingId = 9});
  MasterBarricadeRepository().Add(MasterBarricadeDto{.id = 1, .widthSizeValue = 2, .heightSizeValue = 1});
  MasterFieldItemRepository().Add(MasterFieldItemDto{.id = 1, .effectId = 2, .effect1Value = 15.0f});
  WaveInformation wave;
  // Id 7 has no row in any of the three tables, and gimmick 2 has a row whose settingId the
  // factory doesn't know. Such entries are dropped and the rest of the layout is still built.
  wave.Layout = FromJson<FieldLayoutInformation>(R"({
      "gimmicks": [{"gimmickId": 7}, {"gimmickId": 2}, {"gimmickId": 1, "x": 2, "y": 3}],
      "barricades": [{"barricadeId": 7}, {"barricadeId": 1, "x": 4, "y": 5}],
      "items": [{"itemId": 7}, {"itemId": 1, "x": 6, "y": 7}]})");
  ExpectLoggedError("Not Found GimmickType:9");

  const FieldPtr field = PuzzleFieldFactory().Create(std::make_shared<InGameCharacterData>(), {}, {}, wave);

  ASSERT_EQ(field->GetAllGimmick().size(), 1);
  EXPECT_EQ(field->BuildingGimmicks.at(0)->Position, PuzzleBoardPoint(2, 3));
  ASSERT_EQ(field->Barricades.size(), 1);
  EXPECT_EQ(field->Barricades[0]->Size, Size(2, 1));
  ASSERT_EQ(field->Items.size(), 1);
  // The number in effect1Value becomes the key, so the value is found under 1.
  EXPECT_EQ(field->Items[0]->effectValue.at(1), 15.0f);
}

TEST(FieldLayoutId, IsTheKindsDigitFollowedByTheIndex) {
  const FieldLayoutIdSpecification ids;
  EXPECT_EQ(ids.CreateNPCLayoutId(9), 19);
  // Barricades have digit 4 and two places for the index, so 7 is padded to 407.
  EXPECT_EQ(ids.CreateBarricadeLayoutId(7), 407);
  // A non-player character has one place for its index. With 10 the id would gain a digit, so it
  // is refused.
  EXPECT_THROW(ids.CreateNPCLayoutId(10), InvariantError);
  EXPECT_THROW(ids.CreateEnemyLayoutId(100), InvariantError);
}

TEST(FreeCells, LeaveRoomForTheWholeFootprint) {
  // Row 8 has the player at (2,8) and a 2x2 enemy whose top left cell is (6,8).
  const FieldPtr field =
      SetUpBattle({"sssssss", "sssssss", "sssssss", "sssssss", "sssssss", "sssssss", "wfis#ss", "sPbssBs", "Nssssss"})
          .Field;
  const auto freeAround = [&](const CharacterPtr& mover) {
    return PuzzleFieldEmptyPointSpecification().GetEmptyPoints(mover, field, mover->CreateMovableAreas());
  };
  // At (5,7) the enemy would stand on the barricade, and in column 7 it would leave the board. Its
  // own present cells don't count as taken, otherwise neither (6,7) nor (5,8) would be free.
  EXPECT_EQ(freeAround(field->Enemies[0]), (Cells{{6, 7}, {5, 8}}));
  EXPECT_EQ(freeAround(field->PlayerCharacter), (Cells{{1, 7}, {2, 7}, {3, 7}, {1, 8}, {2, 9}, {3, 9}}));

  const CharacterPtr npc = field->NonPlayerCharacters[0];
  // The areas are x, y, width and height. They are searched in the order given, each from its
  // lower row up, and (2,7) isn't repeated for the third area. Cell (3,7) is closed to this
  // character although the player may enter it.
  EXPECT_EQ(PuzzleFieldEmptyPointSpecification().GetEmptyPoints(npc, field, {{1, 8, 1, 1}, {2, 7, 3, 2}, {1, 7, 2, 1}}),
            (Cells{{1, 8}, {4, 8}, {2, 7}, {4, 7}, {1, 7}}));

  const AttackRange around = AttackRangeFactory().Create(AttackRangeType::Square1_1x1, FieldDirection::None);
  // Setting a gimmick is stricter than walking: the three cells of row 7 that were open to the
  // player are left out.
  EXPECT_EQ(field->GetEmptyPointsForSetGimmick({2, 8}, &around), (Cells{{1, 8}, {2, 9}, {3, 9}}));
}

// A lane is a line of cells that the range sends out from its origin. Blocked is also true when no
// lane leads to the target at all, as for Cross1_1x1 from (4,5) to (4,7), which is one cell too
// far. A 2x2 origin sends out two lanes side by side: from (4,5), column 4 is shut by (4,4), but
// column 5 still reaches (5,3).
TEST(Barricades, StopAnAttackOnlyInTheLaneThatLeadsToTheTarget) {
  using Range = AttackRangeType;
  struct Case {
    Range Type;
    PuzzleBoardPoint From;
    PuzzleBoardPoint Target;
    bool Blocked;
    FieldDirection Facing = FieldDirection::Down;
  };
  // The walls that count are (3,4) and (4,4). The cell drawn with % at (5,5) lies in the way of
  // two cases and doesn't stop them.
  SetUpBattle({"Pssssss", "sssssss", "sssssss", "ss##sss", "ssss%ss"});
  const Case cases[] = {
      {Range::Cross2_1x1, {4, 5}, {4, 3}, true},
      {Range::Cross2_1x1, {4, 5}, {6, 5}, false},
      {Range::Cross2_1x1, {4, 6}, {4, 5}, false},
      {Range::Cross1_1x1, {4, 5}, {4, 7}, true},
      {Range::Cross1_2x2, {6, 1}, {7, 3}, false},
      {Range::Cross2_2x2, {4, 5}, {5, 3}, false},
      {Range::Cross2_2x2, {4, 5}, {4, 3}, true},
      {Range::Xmark2_1x1, {4, 5}, {2, 3}, true},
      {Range::Xmark2_2x2, {1, 5}, {4, 3}, true},
      {Range::Xmark2_2x2, {1, 5}, {4, 8}, false},
      {Range::Front2_1x1, {3, 5}, {3, 3}, true, FieldDirection::Up},
      {Range::Front2_1x1, {2, 5}, {2, 3}, false, FieldDirection::Up},
      {Range::Front2_1x1, {2, 5}, {2, 3}, true, FieldDirection::UpRight},
      {Range::LeftAll_1x1, {7, 4}, {1, 4}, true},
      {Range::RightAll_2x2, {1, 4}, {7, 5}, false},
      {Range::Vertical2_1x1, {3, 9}, {2, 1}, false},
      {Range::Vertical2_1x1, {3, 9}, {4, 1}, true},
      {Range::Horizonal2_2x2, {1, 2}, {7, 4}, true},
      {Range::Horizonal2_2x2, {1, 2}, {7, 1}, false},
  };
  const BarricadeBlockSpecification barricades(PuzzleFieldRepository(TestBattle()).Current());
  for (const Case& c : cases) {
    EXPECT_EQ(barricades.Calculate({c.Type, {}}, c.From, c.Facing, c.Target, {1, 1}), c.Blocked)
        << ToString(c.Type) << " at " << ToJson(c.From) << " on " << ToJson(c.Target);
  }
  // These ranges aren't judged by lanes, so a caller has to ask CanJudge first; Calculate throws
  // for them.
  for (const Range type : {Range::Self, Range::Square1_1x1, Range::Asterisk2_1x1, Range::FrontAll_2x2}) {
    EXPECT_FALSE(BarricadeBlockSpecification::CanJudge(type));
    EXPECT_THROW(barricades.Calculate({type, {}}, {1, 1}, FieldDirection::Down, {1, 2}, {1, 1}), InvariantError);
  }
}

}  // namespace
}  // namespace Vantle::BoardPicture
