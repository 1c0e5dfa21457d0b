/*
 * Covers the result pages after a battle: the notice of unlocked functions, the reward slots, the
 * experience step, the step for items and members, and the loading of the scene's resources. Most
 * tests build a small layout whose bind names supply the nodes a component needs, hand it a
 * payload or repository data, and let time run before they read nodes, labels and the status. The
 * experience and reward tests depend on that timing, since they look at states in the middle of an
 * animation as well as at its end.
 */
#include <gtest/gtest.h>

#include "battle/flow/outcome/in_game_result_payload.h"
#include "core/enums/shared_enums.h"
#include "data/master_repositories.h"
#include "domain/characteristic/player_characteristic.h"
#include "domain/functionlock/function_lock_information.h"
#include "engine/layout/layouts.h"
#include "engine/scene/canvas_group.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "outgame/result/result_exp_and_money_renderer.h"
#include "outgame/result/result_popups.h"
#include "outgame/result/result_reward_renderers.h"
#include "outgame/result/result_screen.h"
#include "outgame/result/result_unlock_notice_service.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/horizon_gauge.h"

namespace Vantle {
namespace {

// The two states in which the tests register a function. One that is already announced must not be
// shown again, however low its level.
constexpr int Pending = 1, Announced = 2;

class ResultUnLockNotice : public testing::Test {
 protected:
  void SetUp() override {
    PlaceMainScene();
    // One popup serves all notices of a test, so its title keeps the text of the last one shown.
    page = Layouts::Build(R"(<Popup component="ResultUnLockNoticePopup" titleBind="dialogTitle">
                               <text bind="dialogBody"/>
                             </Popup>)");
    RunFrames(2);
  }

  static void Unlock(int functionId, int level, int status) {
    auto function = std::make_shared<FunctionLockInformation>();
    function->FunctionId = functionId;
    function->LevelNumber = level;
    function->Status = status;
    // The title is the function's id, so the text read from the popup tells which function was
    // chosen.
    function->NoticeDialogTitle = std::to_string(functionId);
    FunctionLockInformationRepository().Set(function);
  }

  static void SetRank(CharacteristicType type, int rank) {
    auto characteristic = std::make_shared<PlayerCharacteristic>();
    characteristic->Type = type;
    characteristic->Rank = rank;
    PlayerCharacteristicRepository().Set(characteristic);
  }

  static bool AnyCounts() {
    const auto functions = FunctionLockInformationRepository().GetAll();
    return std::ranges::any_of(functions,
                               [](const auto& function) { return ResultUnLockNoticeService::Counts(*function); });
  }

  // The title of the notice that leaving the result shows, or "" for none.
  std::string Shown() {
    // Without this return the label would still hold the title of an earlier notice, and the
    // service would be asked to show one when no function counts.
    if (!AnyCounts()) return "";
    const auto popup = page->GetComponent<ResultUnLockNoticePopup>();
    // The payload is empty, so the choice of the notice has to come from the repositories.
    std::make_shared<ResultUnLockNoticeService>(popup)->Show(std::make_shared<InGameResultPayload>());
    RunFrames(2);
    return page->Find("dialogTitle")->GetComponent<Label>()->Text;
  }

  Ref<Node> page;
};

TEST_F(ResultUnLockNotice, TheLowestPendingLevelWinsAndTheLimitBreakComesLast) {
  // Level 1 is the lowest in the whole test, so this function would win every comparison below if
  // announced ones still counted.
  Unlock(11, 1, Announced);
  Unlock(8, 3, Pending);
  // Function 8 is the limit break, which depends on a characteristic's rank as well as on its own
  // status: rank 8 is not enough, and rank 9 below is.
  SetRank(CharacteristicType::Sniper, 8);
  EXPECT_EQ(Shown(), "") << "a limit that no characteristic can break yet";

  SetRank(CharacteristicType::Sniper, 9);
  EXPECT_EQ(Shown(), "8");

  // Level 20 against the limit break's 3: by level alone, 8 would still be shown.
  Unlock(9, 20, Pending);
  EXPECT_EQ(Shown(), "9") << "any other pending function goes before the limit break, whatever its level";
  Unlock(10, 10, Pending);
  // Registered last but with the lowest level of the ordinary functions, 5 against 10 and 20, so
  // neither the order of registration nor the id decides.
  Unlock(12, 5, Pending);
  EXPECT_EQ(Shown(), "12");
}

// A slot of a rarity that the frames do not know still opens, only without a burst; the others burst in their colour.
TEST(ResultRewardSlot, OpensInTheColourOfItsRarity) {
  PlaceMainScene();
  AllowLoggedError("アセットバンドルが存在しません");  // The item's picture is not what this is about.
  int itemId = 10;                                     // A new one each time: the master keeps the first row of an id.
  // Rarities 3 and 4 share the gold burst, while 7 and 0 have none.
  const struct {
    int dropRarityId;
    const char* effect;  // "" for none.
  } cases[] = {{1, "bronze"}, {2, "silver"}, {3, "gold"}, {4, "gold"}, {7, ""}, {0, ""}};
  for (const auto& c : cases) {
    MasterItemRepository().AddAll({{.id = ++itemId, .dropRarityId = c.dropRarityId}});
    const auto slot = Layouts::Build("<ResultRewardPartsSlot/>");
    const auto icon = slot->GetComponent<ResultRewardPartsIcon>();
    // Starts from 0 for each slot, so the check at the end of the loop counts the calls of this
    // slot alone.
    int completed = 0;
    // Set before the animation starts, so that a completion cannot be missed.
    icon->CompleteHandler = [&completed] { ++completed; };
    icon->SetParameter({.ItemsId = itemId, .IsNewItem = true, .Amount = 3});
    icon->Show();
    icon->StartShowAnimation();
    RunFrames(2);
    // All three bursts are checked each time. With "" no name matches, so all of them must be
    // inactive.
    for (const char* effect : {"bronze", "silver", "gold"}) {
      EXPECT_EQ(slot->Find(effect)->IsActive(), std::string_view(effect) == c.effect) << c.dropRarityId << effect;
    }
    // Long enough for the reveal to end. The burst had to be read earlier, while the animation was
    // still running.
    RunSeconds(1.5f);
    EXPECT_TRUE(slot->Find("itemIcon")->IsActive()) << c.dropRarityId;
    EXPECT_FALSE(slot->Find("icon")->IsActive()) << c.dropRarityId;
    EXPECT_TRUE(slot->Find("newIcon")->IsActive()) << c.dropRarityId;
    EXPECT_EQ(slot->Find("Amount")->GetComponent<Label>()->Text, "x3");
    EXPECT_EQ(completed, 1) << "the next slot starts once, after the reveal: " << c.dropRarityId;
  }
}

// The first step, laid out as the page has it but without the page around it.
class ResultExpAndMoney : public testing::Test {
 protected:
  using Status = ResultExpAndMoneyRenderer::Status;

  void SetUp() override {
    PlaceMainScene();
    // Each level takes 100 experience and adds one action point and one friend: level 1 has 30 and
    // 10, level 4 has 33 and 13. The payload made by Gained follows the same formulas.
    for (int level = 1; level <= 4; ++level) {
      MasterLevelRepository().AddAll(
          {{.id = level, .levelNumber = level, .experience = 100, .maxFriend = 9 + level, .maxStamina = 29 + level}});
    }
    // The panels and the marker start inactive, so finding one active later means that the
    // renderer turned it on.
    step = Layouts::Build(R"(<group component="ResultExpAndMoneyRenderer">
        <text bind="money"/>
        <group bind="expSet"><text bind="rewardExperiencePoint"/><Gauge bind="experienceGauge"/><text bind="toNextLevel"/></group>
        <group bind="evaluationAchieveEffect" active="false"><image bind="protagonist"/><text bind="nextTapText"/></group>
        <group bind="playerLevelUpEffect" active="false">
          <text bind="levelUpMessage" component="CustomText" format="{0}"/>
          <text bind="labelLevel"/><text bind="labelActionPoint"/><text bind="LabelFriendCount"/>
          <text bind="beforeLevel"/><text bind="beforeActionPoint"/><text bind="beforeFriendCount"/>
          <image bind="allow" src="arrow_right"/>
          <text bind="afterLevel"/><text bind="afterActionPoint"/><text bind="afterFriendCount"/>
        </group>
        <group bind="levelUpInfo" active="false"><text bind="messageActionPointRecover"/></group>
        <group bind="next" active="false"/>
      </group>)");
    renderer = step->GetComponent<ResultExpAndMoneyRenderer>();
  }

  // From level 1 with 20 of 100 to `level` with `experience` of 100.
  std::shared_ptr<InGameResultPayload> Gained(int level, int experience) const {
    auto payload = std::make_shared<InGameResultPayload>();
    payload->Player = std::make_shared<Player>();
    payload->Player->Name = "ミナ";
    payload->Player->Level = level;
    // The first number is what the level needs, the second what the player has of it.
    payload->Player->ExperiencePoint = {100, experience};
    payload->Player->ActionPoint.Max = 29 + level;
    payload->Player->MaxFriendCount = 9 + level;
    payload->BeforeLevel = 1;
    payload->BeforeExperiencePoint = {100, 20};
    payload->BeforeActionPoint.Max = 30;
    payload->BeforeMaxFriendCount = 10;
    // The gain that leads from the old state to the new one: level 3 with 0 gives 100 * 2 + 0 - 20
    // = 180, which is 80 to finish level 1 and 100 for level 2. Level 1 with 20 gives 0.
    payload->ExperiencePoint = 100 * (level - 1) + experience - 20;
    return payload;
  }

  // Before and after, level, action points and friends.
  std::string Panel() const {
    std::string shown;
    for (const char* name : {"beforeLevel", "afterLevel", "beforeActionPoint", "afterActionPoint", "beforeFriendCount",
                             "afterFriendCount"}) {
      // A space follows each value, the last one too, so the expected strings end with one.
      shown += step->Find(name)->GetComponent<Label>()->Text + " ";
    }
    return shown;
  }

  Ref<Node> step;
  Ref<ResultExpAndMoneyRenderer> renderer;
};

TEST_F(ResultExpAndMoney, WalksThroughEachLevelAndThenWaitsForTheTap) {
  renderer->Render(Gained(3, 0));
  // One second passes before the gauge moves and about 2.1 go to each level; the last 0.2 lets the
  // panel of the first level appear.
  RunSeconds(1 + 2.1f + 0.2f);
  EXPECT_EQ(Panel(), "1 2 30 31 10 11 ") << "the first level, from the master table";
  EXPECT_FALSE(step->Find("levelUpInfo")->IsActive()) << "the panel of the whole step comes last";
  RunSeconds(2.1f);
  EXPECT_EQ(Panel(), "2 3 31 32 11 12 ");
  // Both levels have been shown, yet the step is not ready for a tap until the count to the next
  // level is done.
  EXPECT_EQ(renderer->status, Status::Start);
  RunSeconds(1.2f);  // A final fill of 0 needs no third fill: only the count to the next level.
  EXPECT_EQ(renderer->status, Status::Ready);
  EXPECT_TRUE(step->Find("levelUpInfo")->IsActive());
  EXPECT_TRUE(step->Find("next")->IsActive());
  EXPECT_FALSE(step->Find("evaluationAchieveEffect")->IsActive());
}

// A tap, as the page hands it on: the gauge's running fill stops, and the skip form takes over.
TEST_F(ResultExpAndMoney, ATapDuringTheWalkShowsEveryLevelInOnePanel) {
  renderer->Render(Gained(4, 50));
  RunSeconds(1 + 2.1f + 1);  // Into the second of three fills.
  // The fill is stopped before the animation is started again, so that the old walk does not go on
  // beside the skip form.
  step->Find("experienceGauge")->GetComponent<HorizonGauge>()->Kill();
  // Set before the call below, which takes no argument to tell it that the skip form is wanted.
  renderer->status = Status::Skip;
  renderer->StartExperienceGaugeAnimation();
  RunFrames(5);
  EXPECT_EQ(Panel(), "1 4 30 33 10 13 ") << "from the payload, not the master table";
  // The gauge ends at the payload's 50 of 100, although it was stopped in the middle of an earlier
  // level.
  EXPECT_FLOAT_EQ(step->Find("experienceGauge")->GetComponent<HorizonGauge>()->Value(), 0.5f);
  RunSeconds(1.1f);
  EXPECT_EQ(renderer->status, Status::Ready);

  renderer->status = Status::Complete;
  renderer->Complete();
  for (const char* name : {"next", "levelUpInfo", "playerLevelUpEffect"}) EXPECT_FALSE(step->Find(name)->IsActive());
}

// At the level cap the fill is the same before and after, so the fill reports nothing: the first tap completes the
// step in its skip form, and the marker then fades in.
TEST_F(ResultExpAndMoney, AFillThatCannotMoveWaitsForTheTap) {
  // Level 1 with 20 is exactly the state before the battle, so nothing is gained and the gauge has
  // no way to go.
  renderer->Render(Gained(1, 20));
  // Well past the time that a moving fill would need, so a status still at Start means that the
  // step is waiting, not that it is slow.
  RunSeconds(1 + 2.1f + 1.5f);
  EXPECT_EQ(renderer->status, Status::Start);
  EXPECT_FALSE(step->Find("next")->IsActive());
  EXPECT_FALSE(step->Find("evaluationAchieveEffect")->IsActive());

  step->Find("experienceGauge")->GetComponent<HorizonGauge>()->Kill();
  renderer->status = Status::Skip;
  renderer->StartExperienceGaugeAnimation();
  RunFrames(2);
  EXPECT_TRUE(step->Find("evaluationAchieveEffect")->IsActive());
  // Goes frame by frame and stops at the first one that is ready, because a longer wait could pass
  // the early part of the fade. The limit of 45 frames ends the loop if the status never changes,
  // and the assertion after it then fails.
  for (int frame = 0; frame < 45 && renderer->status != Status::Ready; ++frame) RunFrames();
  ASSERT_EQ(renderer->status, Status::Ready);
  Node& next = *step->Find("next");
  EXPECT_TRUE(next.IsActive());
  EXPECT_LT(AlphaOf(next), 0.5f) << "the marker fades in";
  RunSeconds(1.3f);
  EXPECT_FLOAT_EQ(AlphaOf(next), 1);
}

// Nothing won and nobody rescued: both notices, and the marker at once.
TEST(ResultItemAndCharacter, WithNothingToRevealTheStepWaitsForTheTapAtOnce) {
  PlaceMainScene();
  const auto step = Layouts::Build(R"(<group component="ResultItemAndCharacterRenderer" partsIconList="ItemRow"
                                             characterIconList="CharacterRow">
      <group bind="expAndMoney"/>
      <group bind="itemAndCharacter" active="false">
        <text bind="rewardAcquisition"/>
        <group name="ItemRow" component="ResultRewardPartsIconList">
          <ResultRewardPartsSlot repeat="2" bind="ResultRewardPartsIconList:icons"/>
        </group>
        <text bind="noRewardAcquisition" active="false"/>
        <text bind="rewardCharacter"/>
        <group name="CharacterRow" component="ResultRewardCharacterIconList">
          <ResultRewardCharacterSlot repeat="2" bind="ResultRewardCharacterIconList:icons"/>
        </group>
        <text bind="noRewardCharacter" active="false"/>
      </group>
      <group bind="next" active="false"/>
    </group>)");
  const auto renderer = step->GetComponent<ResultItemAndCharacterRenderer>();
  int completed = 0;
  renderer->OnCompleteHandler = [&completed] { ++completed; };
  // An empty payload has neither items nor members, so the two slots in each row have nothing to
  // reveal.
  renderer->Render(std::make_shared<InGameResultPayload>());
  RunFrames(2);
  EXPECT_EQ(renderer->status, ResultItemAndCharacterRenderer::Status::Ready);
  for (const char* name : {"itemAndCharacter", "noRewardAcquisition", "noRewardCharacter", "next"}) {
    EXPECT_TRUE(step->Find(name)->IsActive()) << name;
  }
  EXPECT_EQ(step->Find("noRewardAcquisition")->GetComponent<Label>()->Text, "獲得したアイテムはありません");
  EXPECT_EQ(step->Find("noRewardCharacter")->GetComponent<Label>()->Text, "救出したメンバーはいません");
  // Fully opaque after two frames, so here the marker must appear without a fade.
  EXPECT_FLOAT_EQ(AlphaOf(*step->Find("next")), 1);

  renderer->Complete();
  EXPECT_EQ(completed, 1);
  // The group expAndMoney was active from the start. Completing the step hides it along with the
  // step's own nodes.
  for (const char* name : {"next", "itemAndCharacter", "expAndMoney"}) EXPECT_FALSE(step->Find(name)->IsActive());
}

// The result of a battle that somehow lost its area still loads what it has, and says what is missing.
TEST(InGameResultSceneLoad, AResultWithoutItsAreaStillLoads) {
  PlaceMainScene();
  auto payload = std::make_shared<InGameResultPayload>();
  // The payload has an item but no area, so the loader has something left to load.
  payload->Items = {{.ItemsId = 99, .IsNewItem = false, .Amount = 1}};
  bool loaded = false;
  const auto loader = std::make_shared<InGameResultSceneLoadResourceService>();
  // Set before Load, so that the completion is noticed however early it comes.
  loader->OnCompleteHander = [&loaded] { loaded = true; };
  loader->Load(payload);
  RunFrames(3);
  EXPECT_TRUE(loaded);
  const auto messages = LoggedMessages();
  // Looks for the text anywhere in any message, so other messages and added details do not matter.
  EXPECT_TRUE(std::ranges::any_of(messages, [](const std::string& message) {
    return message.find("MissionAreaInformation Data Null") != std::string::npos;
  }));
}

}  // namespace
}  // namespace Vantle
