// The heads-up display over the board, as the battle screen sets it up.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "assets/support/asset_fixtures.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/start/in_game_start_payload.h"
#include "battle/flow/support/sortie.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/drop_item_object.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/hud/in_game_navigation.h"
#include "battle/view/hud/windows/in_game_enemy_infomation.h"
#include "battle/view/hud/windows/in_player_skill_infomation.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/support/recording_screen.h"
#include "engine/input/hit_test.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "net/support/network_fixture.h"
#include "support/log_expectations.h"

namespace Vantle {

// The constructor only builds the tree and finds the main parts; the boards and windows are
// initialized and filled in Show. A test therefore calls ShowSmallBattle, or Show with its own
// payload, before it uses the display. All parts read the battle of the test session.
class HudStage : public NetworkTest {
 protected:
  HudStage() {
    ShowNoLoading();
    // No character models are registered with the resources here, so placing a character logs this
    // error, which would otherwise count against the test.
    AllowLoggedError("Not Found Model:");
    // The field and its input boards are laid out by hand around the included display, because the
    // display's parts work with them: frames, range marks and input locks.
    root = Layouts::Build(R"xml(
      <group component="RecordingScreen InGameResourceContainer" style="status-icons">
        <group bind="RecordingScreen:content">
          <group pos="-284 404">
            <FieldWall/><FieldBlockBoard/><CBallActiveBoard/><RangeFrames/>
            <group component="CharacterBoardView" size="0">
              <group bind="eightDirection" component="FieldEightDirection"><group repeat="8" bind="arrows[$n]"/></group>
              <FieldCharacter repeat="6" component="FieldEnemyCharacter" bind="fieldEnemies"><group bind="well"/></FieldCharacter>
              <FieldCharacter component="FieldNonPlayerCharacter" bind="fieldNonPlayerCharacters"/>
              <FieldCharacter component="FieldPlayerCharacter" bind="fieldPlayerCharacter"/>
            </group>
          </group>
          <BlockInputBoard/><EnemyInputBoard/>
          <include file="battle/hud/hud.xml"/>
          <group component="ContinueBonusEffect"/>
          <group component="GameOverEffect"/>
        </group>
      </group>)xml");
    screen = Find<RecordingScreen>();
    header = Find<InGameHeader>();
    footer = Find<InGameFooter>();
    gauges = Find<HitpointGauges>();
  }

  template <class T>
  Ref<T> Find() const {
    // The whole tree is searched on each call, so parts without a member of their own can be
    // reached too.
    return root->GetComponentInChildren<T>();
  }

  // A small enemy, a large one and an NPC.
  CurrentBattle ShowSmallBattle() {
    // The sortie is kept in a member, so it lives as long as the fixture and not just for this
    // call; a second call replaces it.
    sortie.emplace().Wave({4, 8}).Enemy(Sortie::Brawler, {2, 5}).Enemy(Sortie::Giant, {5, 1}).Npc({4, 9});
    return Show(*sortie->Start());
  }

  // Each part is initialized before it receives data, and the gauges get their characters before
  // AllShow. Of the characters, just the player is placed on the field's board; enemies and NPCs
  // appear here through their gauges.
  CurrentBattle Show(const InGameStartPayload& payload) {
    Find<FieldBlockBoard>()->Initialize();
    Find<FieldBlockBoard>()->SetBlock(payload.Blocks, payload.UnusedBlocks);
    Find<CharacterBoardView>()->Initialize();
    Find<CharacterBoardView>()->SetPlayerCharacter(payload.PlayerCharacter);
    Find<CharacterInfomationRangeFrames>()->Initialize();
    Find<BlockInputBoard>()->Initialize();
    Find<InGameEnemyInfomation>()->Initilaize();
    Find<InPlayerSkillInfomation>()->Initilaize();
    Find<DropItemObjectContainer>()->Initilaize();
    Find<InGameNavigation>()->Initialize();
    header->Initialize();
    header->SetAcquiredItems();
    gauges->Initilaize();
    gauges->EnemyHitpoint()->SetParameter(payload.Enemies);
    gauges->NpcHitpont()->SetParameter(payload.NonPlayerCharacters);
    gauges->AllShow();
    footer->Initialize();
    footer->SetParamater(payload);
    // One frame passes so that the display has been updated once before a test reads it.
    RunFrames();
    // The result refers to the session's battle, so what a test changes through it is what the
    // services and views work on.
    return CurrentBattle(TestSession().Battle);
  }

  // The whole text of a visible label has to match: "+40" is not found inside a longer text, and a
  // hidden label does not count.
  static bool Shows(std::string_view text) {
    const std::vector<VisibleText> texts = VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const VisibleText& visible) { return visible.Text == text; });
  }

  Ref<Node> root;
  Ref<RecordingScreen> screen;
  Ref<InGameHeader> header;
  Ref<InGameFooter> footer;
  Ref<HitpointGauges> gauges;
  // Empty until ShowSmallBattle is called.
  std::optional<Sortie> sortie;
};

}  // namespace Vantle
