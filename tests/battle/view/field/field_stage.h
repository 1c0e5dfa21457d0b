// The board and its touch panels on the stage, showing a battle that is given as a picture.
#pragma once

#include <gtest/gtest.h>

#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/board_services.h"
#include "battle/rules/support/board_picture.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/input/block_input_board.h"
#include "engine/layout/layouts.h"
#include "engine/layout/template.h"
#include "engine/support/frames.h"
#include "support/log_expectations.h"

namespace Vantle {

// The constructor builds the tree and initializes the block board, the character board and the
// block input; Show then puts a battle on them. Other boards, such as the gimmick board and the
// enemy panels, are left for a test to find and initialize itself.
class FieldStage : public testing::Test {
 protected:
  using Cells = BoardPicture::Cells;

  FieldStage() {
    // The template is defined before it is looked up by name below. Tests count on these lengths,
    // for example 0.4 s for an attack, and the events tell the view that an attack or a defeat has
    // ended.
    Layouts::Define(R"xml(
      <template name="TestModel">
        <clips>
          <clip name="Idle" loop="true" length="1"/>
          <clip name="Move" loop="true" length="1"/>
          <clip name="Attack" length="0.4"><event call="OnAttackFinish"/></clip>
          <clip name="Damage" length="0.3"/>
          <clip name="Lose" length="0.5"><event call="OnLoseFinish"/></clip>
          <clip name="Launch" length="0.4"/>
          <clip name="Play" length="0.4"/>
        </clips>
      </template>)xml");
    root = Layouts::Build(R"xml(
      <group component="InGameResourceContainer">
        <group pos="-284 404">
          <FieldWall/><FieldBlockBoard/><FieldObjectBoards/><RangeFrames/><CharacterBoard/>
        </group>
        <BlockInputBoard/><EnemyInputBoard/>
        <group component="InitialPlacementBlockPayloadRenderer RemoveBlockPayloadRenderer"/>
      </group>)xml");
    root->AddComponent<TestSessionHolder>();
    const auto resources = Find<InGameResourceContainer>();
    const TemplatePtr model = Template::Named("TestModel");
    // The one model serves every kind of object, each registered under the id "0".
    resources->AddCharacter("0", model);
    resources->AddGimmick("0", model);
    resources->AddGimmickBreakEffect("0", model);
    resources->AddFieldItem("0", model);

    blocks = Find<FieldBlockBoard>();
    characters = Find<CharacterBoardView>();
    input = Find<BlockInputBoard>();
    blocks->Initialize();
    characters->Initialize();
    input->Initialize();
  }

  template <class T>
  Ref<T> Find() const {
    return root->GetComponentInChildren<T>();
  }

  CurrentBattle Show(BoardPicture::Rows rows) {
    CurrentBattle battle = BoardPicture::SetUpBattle(std::move(rows), TestSession().Battle);
    const PuzzleBoardPoint start = battle.Player->Position;
    int id = 0;
    // Ids run from 1 in the order of the battle's list, so tests can name an enemy by number.
    for (const CharacterPtr& enemy : battle.Field->Enemies) enemy->Id = ++id;
    blocks->SetBlock(battle.Board->Blocks, battle.Board->UnusedBlocks);
    blocks->SetStartPoint(start.X, start.Y);
    characters->SetPlayerCharacter(battle.Player);
    characters->SetEnemyCharacters(battle.Field->Enemies);
    input->SetStartPoint(start.X, start.Y);
    input->Enable();
    return battle;
  }

  // Cells are 95 units apart, and rows count downwards while screen y grows upwards. Cell (1, 1)
  // gives (-284, 404), the position of the field's group in the layout above, so both must move
  // together; cell (2, 2) gives (-189, 309).
  static Vec2 ScreenPointOf(PuzzleBoardPoint cell) {
    return {static_cast<float>(cell.X * 95 - 379), static_cast<float>(499 - cell.Y * 95)};
  }

  Ref<Node> root;
  Ref<FieldBlockBoard> blocks;
  Ref<CharacterBoardView> characters;
  Ref<BlockInputBoard> input;
};

}  // namespace Vantle
