// The turns of fate that the played scripts cannot bring about at will.
#include "battle/screen/in_game_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "assets/sound/sound_manager.h"
#include "base/files.h"
#include "base/format.h"
#include "battle/flow/commands/battle_input_log.h"
#include "battle/flow/resources/in_game_resource_container.h"
#include "battle/flow/support/sortie.h"
#include "battle/flow/turn/turn_services.h"
#include "battle/rules/battle_phase.h"
#include "battle/rules/board/block_selection_rules.h"
#include "battle/rules/board/puzzle_block.h"
#include "battle/rules/field/barricade_data.h"
#include "battle/rules/field/puzzle_field.h"
#include "battle/rules/field/puzzle_field_item_data.h"
#include "battle/rules/gimmicks/gimmick_data.h"
#include "battle/view/effects/equipment_passive_skill_information_effect.h"
#include "battle/view/effects/member_attack_ball.h"
#include "battle/view/field/character_board_view.h"
#include "battle/view/field/field.h"
#include "battle/view/field/field_block.h"
#include "battle/view/field/field_block_board.h"
#include "battle/view/field/field_object_boards.h"
#include "battle/view/field/range_frames.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/in_game_header.h"
#include "battle/view/input/block_input_board.h"
#include "battle/view/renderers/board/in_game_start_payload_renderer.h"
#include "core/board/puzzle_utility.h"
#include "core/random/math_util.h"
#include "domain/tutorial/tutorial_state.h"
#include "engine/input/input.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "net/requests/server_request.h"
#include "net/support/test_reply.h"
#include "support/log_expectations.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/popups/error_popup.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

using Phase = BattleConductor::Status;

// Holds the screen with its field, input, HUD and renderers, but no scene that would start it, so
// Open takes the steps of starting it one by one.
constexpr const char* ScreenWithoutItsScene = R"(
  <group component="InGameScreen InGameResourceContainer">
    <group bind="InGameScreen:content">
      <include file="battle/field/field.xml"/>
      <include file="battle/field/input.xml"/>
      <group bind="eUIFrontCanvasGroup">
        <include file="battle/hud/hud.xml"/>
        <include file="battle/effects/overlays.xml"/>
      </group>
    </group>
    <group component="PayloadRendererContainer">
      <include file="battle/field/renderers.xml"/>
      <include file="battle/renderers/renderers.xml"/>
    </group>
  </group>)";

template <class... View>
void InitializeViews() {
  (Stage::FindFirst<View>()->Initialize(), ...);
}

// A test first adds to the sortie what it needs, then calls Start, which sets up the session's
// battle and gives the payload, and then Open. From there on time passes only when the test steps
// the stage, so it can look at the screen or change the battle between two frames.
class BattleScreen : public testing::Test {
 protected:
  static constexpr PuzzleBoardPoint Start{4, 8};

  BattleScreen() {
    // The test battles have no models, pictures or sounds.
    for (const char* text : {"Not Found Model:", "Not Found Gimmick ", "アセットバンドルが存在しません", "Miss!!"})
      AllowLoggedError(text);
    MathUtil::Seed(1);
    PlaceMainScene();
    Node::Create("Sound")->AddComponent<SoundManager>();
    // The wave that every test starts from: the player on (4, 8) and one enemy. Tests may add more
    // to it until they call Start.
    sortie.Wave(Start).Enemy(Sortie::Giant, {1, 1});
  }

  void Open(const std::shared_ptr<InGameStartPayload>& payload) {
    const Ref<Node> root = Layouts::Build(ScreenWithoutItsScene);
    root->AddComponent<TestSessionHolder>();
    screen = root->GetComponent<InGameScreen>();
    InitializeViews<InGameResourceContainer, ChargeSkillAttackRangeFrames, MemberAttackBallContainer,
                    CharacterInfomationRangeFrames, SkillRangeFrames, InGameHeader>();
    Stage::FindFirst<EquipmentPassiveSkillInformationEffect>()->Initilaize();
    Stage::FindFirst<HitpointGauges>()->Initilaize();
    // The screen gets its payload before Initialize, and the field is rendered from the same
    // payload before Show.
    screen->SetPayload(payload);
    screen->Initialize();
    Stage::FindFirst<InGameStartPayloadRenderer>()->Render(payload);
    screen->Show();
  }

  bool Reaches(Phase phase) const {
    // Gives up after 400 frames of 0.1 seconds, which is 40 seconds of play. It returns at once if
    // the screen is already in the phase, so a test that waits for the next input has to see the
    // screen leave PlayerInputWait first.
    for (int frame = 0; frame < 400 && screen->GetStatus() != phase; ++frame) Stage::Step(0.1f);
    return screen->GetStatus() == phase;
  }

  // Sends the whole gesture without a frame in between, so the status can be checked right after
  // the call. The route needs at least one cell. The positions come from the panels themselves and
  // so follow the layout.
  static void Drag(const std::vector<PuzzleBoardPoint>& route) {
    const auto middleOf = [](PuzzleBoardPoint cell) {
      const Vec3 middle = Stage::FindFirst<BlockInputBoard>()->GetPanel(cell.X, cell.Y)->GetNode()->WorldPosition();
      return Vec2{middle.x, middle.y};
    };
    Input::PointerDown(middleOf(route.front()));
    for (const PuzzleBoardPoint cell : route) Input::PointerMove(middleOf(cell));
    Input::PointerUp(middleOf(route.back()));
  }

  static void ChargeAndFlick(std::initializer_list<int> memberIds) {
    for (const int id : memberIds) {
      // Charged just before the flick, so that an empty gauge is no reason for refusal. An id that
      // is listed twice is charged and flicked twice.
      CurrentBattle(TestSession().Battle).Team->GetMember(id)->ActiveSkillPower.AddPercentage(1);
      Stage::FindFirst<InGameFooter>()->OnFlickMemberHandler(id);
    }
  }

  Sortie sortie;
  Ref<InGameScreen> screen;
};

// What the field draws that is not what the rules hold: the blocks, the characters and their gauges.
std::vector<std::string> Disagreements() {
  std::vector<std::string> found;
  // Looked up anew on each call, because a battle that was put back holds other objects than
  // before.
  const CurrentBattle battle(TestSession().Battle);
  const Ref<Field> field = Field::Instance();
  for (const BlockPtr& block : battle.Board->Blocks) {
    const Ref<FieldBlock> view = field->blockBoard->GetBlock(block->Position.X, block->Position.Y);
    const Vec3 place = view ? view->GetNode()->LocalPosition() : Vec3();
    // The view is looked up by cell and then compared by id, so a block drawn in another's place
    // is found. A missing view ends the test before the empty place is compared. The position may
    // be off by 1, so a block still on its way is reported.
    if (!view || view->Id() != block->Id || view->Attribute != block->Attribute ||
        std::abs(place.x - PuzzleUtility::PointToVector3(block->Position).x) > 1 ||
        std::abs(place.y - PuzzleUtility::PointToVector3(block->Position).y) > 1)
      found.push_back(Format("block {0},{1}", block->Position.X, block->Position.Y));
  }
  for (const CharacterPtr& character : battle.Field->Characters) {
    const auto view = field->characterBoard->GetCharacter(character);
    if (!view || view->GetPuzzleBoardPosition() != character->Position)
      found.push_back(Format("character {0}", character->Id));
    // The player is checked for its place but not for a gauge.
    if (character->IsPlayer()) continue;
    const auto gauge = Stage::FindFirst<HitpointGauges>()->PoolOf(character)->GetGauge(character);
    if (!gauge || std::abs(gauge->Value() - character->Hitpoint.Percentage()) > 0.002f)
      found.push_back(Format("gauge of {0}", character->Id));
  }
  return found;
}

// A phase that breaks off: the battle is put back, every object of it a copy of the one that the views were given.
template <class Error = std::runtime_error>
void BreakOffAPhase(const Error& error = Error("broke off")) {
  // Run puts the battle back and lets the error go on to its caller, so each case decides where it
  // is caught. The hit points are changed first, so that the phase leaves something to undo.
  BattlePhase::Run(TestSession().Battle, [&] {
    CurrentBattle(TestSession().Battle).Player->Hitpoint.Value = 1;
    // The template keeps the type: a FileError is thrown as a FileError and not cut down to its
    // base, so handlers can tell the two apart.
    throw error;
  });
}

// The error goes no further than RunGuarded, so the case that calls this carries on with its next
// line.
void FromACallback(const std::function<void()>& phase) { RunGuarded(phase); }

void Answer(bool retry) {
  const auto popup = Stage::FindFirst<ErrorPopup>();
  // Without an open popup there is nothing to answer, and the test's own checks decide.
  if (!popup || !popup->IsOpen()) return;
  // The right button is the retry. Declining only hides the popup.
  if (retry) return popup->OnRightButtonClick();
  popup->Hide();
}

TEST_F(BattleScreen, TakesANewRouteAfterOneThatWasCutAtItsFirstStep) {
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  Drag({Start, {4, 7}});
  ASSERT_EQ(screen->GetStatus(), Phase::PlayerInAction);
  CurrentBattle(TestSession().Battle).Board->ReleaseSelectedBlocks(0);  // What a trap under the player's feet leaves.

  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  const PuzzleBoardPoint cell = CurrentBattle(TestSession().Battle).Player->Position;
  EXPECT_TRUE(Stage::FindFirst<BlockInputBoard>()->GetPanel(cell.X, cell.Y)->IsArmed());
}

// One way for a phase to break off and for the failure to be answered. The undo function has to
// put the battle back exactly once, as the test counts. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct WayOfUndoing {
  const char* name;
  std::function<void()> undo;

  // GoogleTest finds this through the type and prints the name where it would otherwise print the
  // bytes of the struct.
  friend void PrintTo(const WayOfUndoing& way, std::ostream* out) { *out << way.name; }
};

const WayOfUndoing WaysOfUndoing[] = {
    {"ClaimDeclinedForAnExchangeInFlight",
     [] {
       // The animation stands for an exchange in flight while the phase breaks off, and is stopped
       // before the popup is answered.
       LoadingAnimationManager::Instance()->PlayLoadingAnimation();
       FromACallback([] { BreakOffAPhase(); });
       LoadingAnimationManager::Instance()->ForceStopLoadingAnimation();
       Answer(false);
     }},
    {"ClaimDeclinedForAFileError",
     [] {
       FromACallback([] { BreakOffAPhase(FileError("the disk is full")); });
       Answer(false);
     }},
    {"ReplysTakeIn",
     [] {
       const auto reply = std::make_shared<TestReply>();
       // The first function breaks off, the one that takes the reply in; the second has nothing to
       // show. Neither runs before Arrive.
       reply->OnSuccess([] { BreakOffAPhase(); }, [] {});
       reply->Arrive();
       Answer(false);
     }},
    {"ReplysShowAndItsRetry",
     [] {
       const auto reply = std::make_shared<TestReply>();
       // The function counts its own runs: the first finds 0 and breaks off, the retry finds 1 and
       // passes, so the battle is put back once.
       reply->OnSuccess(NothingToTakeIn, [tries = 0]() mutable {
         if (tries++ == 0) BreakOffAPhase();
       });
       reply->Arrive();
       Answer(true);
     }},
    // No frame comes between the retry and the input that it goes on with.
    {"ReplysShowWhoseRetryTakesAnInputAtOnce",
     [] {
       const auto reply = std::make_shared<TestReply>();
       reply->OnSuccess(NothingToTakeIn, [tries = 0]() mutable {
         if (tries++ == 0) return BreakOffAPhase();
         TurnStartActService(TestSession()).Act();
         // Checked inside the retry, because a frame later the views could have caught up. They
         // have to match the battle by the time the input is taken.
         EXPECT_EQ(Disagreements(), std::vector<std::string>()) << "as the input is taken";
       });
       reply->Arrive();
       Answer(true);
     }},
};

class PhaseTakenBack : public BattleScreen, public testing::WithParamInterface<WayOfUndoing> {};

// Whoever answers the failure, once nothing holds the screen the views stand on the battle's objects again, and what
// the next turn does to them is drawn where the rules have it.
TEST_P(PhaseTakenBack, LeavesTheBattleDrawnAsTheRulesHoldIt) {
  AllowLoggedError("broke off");
  AllowLoggedError("the disk is full");
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  // Compared with the count from before, so undos during the start do not matter. One more shows
  // that the phase was put back and that a retry did not break off again.
  const int undos = TestSession().Battle.Undos;
  GetParam().undo();
  ASSERT_EQ(TestSession().Battle.Undos, undos + 1);
  for (int frame = 0; frame < 10; ++frame) Stage::Step(0.1f);  // The busy indicator fades out.
  EXPECT_EQ(Disagreements(), std::vector<std::string>());

  // A whole turn on the battle that was put back. A view still tied to one of the old objects
  // would miss what this turn changes in the copies.
  Drag({Start, {4, 7}, {4, 6}});
  ASSERT_EQ(screen->GetStatus(), Phase::PlayerInAction);
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  EXPECT_EQ(Disagreements(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PhaseTakenBack, testing::ValuesIn(WaysOfUndoing),
                         [](const auto& way) { return std::string(way.param.name); });

// The views name the battle's objects by the ids that the copies keep: before anything is drawn again, each object of a
// battle put back is found on the view that showed its original, and each block goes to the cell where the battle has
// it, not where the phase that broke off had moved the original.
TEST_F(BattleScreen, FindsTheViewsOfABattlePutBackByItsObjectsIds) {
  for (const char* text : {"Not Found FieldItem Model:", "Not Found Barricade Model:"}) AllowLoggedError(text);
  // Adds a gimmick, a barricade, an item and an NPC, so that each loop below has something to
  // check. The assertions before the loops fail if one of them did not reach the field.
  sortie.Gimmick(Sortie::Tower, {6, 3}).Barricade(Sortie::Rock, {2, 5}).Item(Sortie::Potion, {4, 4}).Npc({5, 8});
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  const auto gauges = Stage::FindFirst<HitpointGauges>();
  // Notes for each gimmick whether it has a gauge, since not each of them needs one. The field is
  // read anew on each call, so the second call asks with the copies.
  const auto gaugedGimmicks = [&] {
    std::vector<bool> gauged;
    for (const GimmickPtr& gimmick : TestSession().Battle.Field->GetAllGimmick())
      gauged.push_back(static_cast<bool>(gauges->GimmickHitpoint()->GetGauge(gimmick)));
    return gauged;
  };
  const std::vector<bool> gaugedBefore = gaugedGimmicks();
  const auto moveAndBreakOff = [] {
    const CurrentBattle battle(TestSession().Battle);
    // Both blocks are fetched before either moves, because after the first SetPosition two blocks
    // claim cell (2, 9).
    const BlockPtr first = battle.Board->GetBlock(1, 9);
    const BlockPtr second = battle.Board->GetBlock(2, 9);
    first->SetPosition(2, 9);
    second->SetPosition(1, 9);
    for (const GimmickPtr& gimmick : battle.Field->GetAllGimmick()) gimmick->Hitpoint.Value = 0;
    throw std::runtime_error("broke off");
  };
  // Run is called without a guard, so the error reaches the assertion, with no popup and no frame
  // before the views are searched.
  ASSERT_THROW(BattlePhase::Run(TestSession().Battle, moveAndBreakOff), std::runtime_error);

  // Taken after the battle was put back, so everything below is looked up with the copies.
  const CurrentBattle battle(TestSession().Battle);
  const Ref<Field> field = Field::Instance();
  ASSERT_FALSE(battle.Field->GetAllGimmick().empty());
  for (const GimmickPtr& gimmick : battle.Field->GetAllGimmick()) EXPECT_TRUE(field->gimmickBoard->GetGimmick(gimmick));
  EXPECT_EQ(gaugedGimmicks(), gaugedBefore);
  ASSERT_FALSE(battle.Field->Barricades.empty());
  for (const BarricadePtr& barricade : battle.Field->Barricades)
    EXPECT_TRUE(field->barricadeBoardView->GetBarricade(barricade));
  ASSERT_FALSE(battle.Field->Items.empty());
  for (const FieldItemPtr& item : battle.Field->Items) EXPECT_TRUE(field->fieldItemBoard->GetFieldItem(item));
  ASSERT_FALSE(battle.Field->NonPlayerCharacters.empty());
  for (const CharacterPtr& character : battle.Field->Characters) {
    EXPECT_TRUE(field->characterBoard->GetCharacter(character)) << "character " << character->Id;
  }
  // Has the board sort its views by cell again before GetBlock is asked.
  field->blockBoard->UpdateTable();
  for (const BlockPtr& block : battle.Board->Blocks) {
    const Ref<FieldBlock> view = field->blockBoard->GetBlock(block->Position.X, block->Position.Y);
    // If the views had followed the moved originals, the blocks of (1, 9) and (2, 9) would be
    // found in each other's place and both ids would differ.
    EXPECT_TRUE(view && view->Id() == block->Id) << "block " << block->Id;
  }
}

// As a finger's route, an auto-played one runs with the C-Ball flag of its selection, which took any attribute.
TEST_F(BattleScreen, RunsAnAutoPlayedRouteInCBallTimeAsItsSelectionWasMade) {
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  TestSession().CBallTimeToBring = 10.0f;  // As the timer counts it down.
  screen->OnAutoButtonClick();
  ASSERT_TRUE(Reaches(Phase::PlayerInAction));

  const auto& inputs = InputLogOf(TestSession().Battle)->Inputs();
  // The log holds inputs of several kinds, and get_if gives null for the others, so this finds the
  // first selection and the next line the first route. Both are checked against the end before
  // they are read.
  const auto select = std::ranges::find_if(inputs, [](const auto& one) { return std::get_if<SelectBlock>(&one); });
  const auto route = std::ranges::find_if(inputs, [](const auto& one) { return std::get_if<WalkRoute>(&one); });
  ASSERT_NE(select, inputs.end());
  ASSERT_NE(route, inputs.end());
  EXPECT_TRUE(std::get<SelectBlock>(*select).IsUseCBall);
  EXPECT_TRUE(std::get<WalkRoute>(*route).IsUseCBall);
}

TEST_F(BattleScreen, QueuesEachSkillOnceAndWaitsForInputOnlyAfterTheLast) {
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  Stage::FindFirst<InGameFooter>()->OnFlickPlayerActiveSkillHandler();
  EXPECT_FALSE(screen->IsInActiveSkill()) << "its gauge is empty";

  // Five flicks leave three skills waiting: member 1's starts at once, those of 2, 3 and 4 queue
  // up, and the second flick of 2 is dropped.
  ChargeAndFlick({1, 2, 2, 3, 4});
  EXPECT_EQ(screen->GetReserveActiveSkillCount(), 3);
  // Member 3 loses its charge while its skill is waiting. The chain has to get past it and still
  // reach member 4.
  CurrentBattle(TestSession().Battle).Team->GetMember(3)->ActiveSkillPower.Clear();

  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  // An empty gauge shows that the skill was used. Member 3 is left out, because its gauge was
  // emptied by hand.
  for (const int id : {1, 2, 4})
    EXPECT_EQ(CurrentBattle(TestSession().Battle).Team->GetMember(id)->ActiveSkillPower.Value, 0) << id;
}

TEST_F(BattleScreen, ForgetsASkillChainThatEndsInDefeat) {
  Open(sortie.Start());
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  // With no hit points left, the battle is lost once the first skill is over, while the second is
  // still waiting.
  CurrentBattle(TestSession().Battle).Player->Hitpoint.Value = 0;
  ChargeAndFlick({1, 2});
  // Member 1's skill is already running, so only member 2's is counted.
  ASSERT_EQ(screen->GetReserveActiveSkillCount(), 1);

  ASSERT_TRUE(Reaches(Phase::FailedMission));
  EXPECT_EQ(screen->GetReserveActiveSkillCount(), 0);
}

TEST_F(BattleScreen, ShowsTheFieldOfADefeatThatIsResumedInPlaceOfTheOpeningStory) {
  // The story is set before Start, so that the payload belongs to an area that opens with one.
  sortie.Area->StartStoryId = 1;
  const auto payload = sortie.Start();
  payload->Resume = true;
  // The defeat is entered between Start, which makes the status, and Open, so the screen finds it
  // as it starts.
  CurrentBattle(TestSession().Battle).Status->MissionFailed();
  Open(payload);

  ASSERT_TRUE(Reaches(Phase::FailedMission));
  EXPECT_TRUE(Field::Instance()->IsActive());
}

TEST_F(BattleScreen, RefusesAnyRouteButTheOneThatTheTutorialForces) {
  const auto payload = sortie.Start();
  // With one attribute everywhere, no route is refused for its blocks, which leaves the tutorial
  // as the reason. It is done before Open, so the views are built with it.
  for (const BlockPtr& block : CurrentBattle(TestSession().Battle).Board->Blocks) block->SetAttribute(Attribute::Heart);
  TutorialScriptParam force;
  force.Step = force.Wave = force.Turn = 1;
  force.NextStep = 2;
  force.Scene = "InGameScene";
  force.Timing = PlayTiming::InGamePlayerTurnStart;
  force.Command = TutorialScriptParam::CommandType::ForceMoveRoot;
  force.ValueList = {2, 5, 3};
  TutorialState().SetScriptData(TutorialScriptData{.TutorialId = 1, .List = {force}});
  // Moves the tutorial to the step that the script above is written for, before the screen opens
  // and its first turn starts.
  TutorialState().ChangeStep(1);
  Open(payload);
  // Pressed before the first input is awaited; auto play still has to be off when the turn comes.
  screen->OnAutoButtonClick();
  ASSERT_TRUE(Reaches(Phase::PlayerInputWait));
  EXPECT_FALSE(screen->IsAutoPlaying());

  ExpectLoggedError("PlayerTurnPayload null");
  // Stops one cell short of the forced route, so it is refused with the error expected above and
  // the screen goes on waiting.
  Drag({Start, {4, 7}});
  ASSERT_EQ(screen->GetStatus(), Phase::PlayerInputWait);
  Drag({Start, {4, 7}, {5, 6}});
  // No frame is stepped after the drag: the rules have moved the player to the end of the route by
  // the time the finger is lifted.
  EXPECT_EQ(CurrentBattle(TestSession().Battle).Player->Position, PuzzleBoardPoint(5, 6));
}

}  // namespace
}  // namespace Vantle
