// The title's question about a checkpoint, and where the result's question leads.
#include <gtest/gtest.h>

#include "battle/flow/checkpoint/confirm_resume_in_game_service.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/after_result_services.h"
#include "battle/flow/outcome/in_game_result_payload.h"
#include "battle/flow/support/sortie.h"
#include "engine/input/hit_test.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/popups/alert_popup.h"
#include "ui/popups/confirm_popup.h"

namespace Vantle {
namespace {

// Starts from a battle of two waves under way, whose checkpoint the question is about. The popups
// must be in the layout first, since the tests press their buttons through GetInstance.
class ResumeQuestion : public testing::Test {
 protected:
  ResumeQuestion() {
    Layouts::Build("<group><AlertPopup/><ConfirmPopup/></group>");
    Sortie().Wave({4, 8}).Start();
  }

  // Clears the last answer before asking, so that a second Ask in one test can't pass on the
  // answer of the first.
  void Ask() {
    answer.reset();
    auto service = std::make_shared<ConfirmResumeInGameService>();
    service->OnComplete = [this](bool resume) { answer = resume; };
    service->Start();
    RunSeconds(1);
  }

  static void Reply(bool yes) {
    yes ? ConfirmPopup::GetInstance()->OnYesButtonClick() : ConfirmPopup::GetInstance()->OnNoButtonClick();
    RunSeconds(1);
  }

  static bool Shows(std::string_view start) {
    return std::ranges::any_of(VisibleTexts(), [&](const VisibleText& shown) { return shown.Text.starts_with(start); });
  }

  // Empty until OnComplete runs, so comparing it with false also proves that an answer came: an
  // empty optional equals neither true nor false.
  std::optional<bool> answer;
};

TEST_F(ResumeQuestion, GoesBackAndForthAndDeletesOnlyAfterTheSecondConfirmation) {
  Ask();
  Reply(false);
  EXPECT_TRUE(Shows("中断データは消えてしまいます"));
  Reply(false);
  EXPECT_TRUE(Shows("中断データがあります"));
  Reply(true);
  EXPECT_EQ(answer, true);
  // Resuming keeps the checkpoint, which the second Ask below needs.
  EXPECT_TRUE(InGameSuspendData::Exists());

  Ask();
  Reply(false);
  // Yes here agrees to the loss of the data, so the answer is false although the last button was
  // yes.
  Reply(true);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(InGameSuspendData::Exists());
}

TEST_F(ResumeQuestion, OnlyInformsWhenTheServerHasDroppedTheBattle) {
  PlayerRepository::LoggedInPlayer().DeleteIngameSessionFlag = true;
  Ask();
  EXPECT_TRUE(Shows("ゲームデータが更新された"));
  // The flag is used up while the notice still shows, before anyone presses its button.
  EXPECT_FALSE(PlayerRepository::LoggedInPlayer().DeleteIngameSessionFlag);
  AlertPopup::GetInstance()->OnYesButtonClick();
  RunSeconds(1);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(InGameSuspendData::Exists());

  // With the checkpoint gone the service answers false by itself; no button is pressed here.
  Ask();
  EXPECT_EQ(answer, false);
}

TEST(PlayAgain, PlantsTheWayBackThatFitsTheAnswer) {
  using Names = std::vector<std::string>;
  // Kept for the whole test, as its Area is changed further down.
  const Sortie sortie;
  const auto historyAfter = [](bool again, bool openedMission = false) {
    Layouts::Build("<HomeFooter/>");
    RunFrames();
    SubSceneHistory* history = SubSceneHistory::Instance();
    history->Clear();
    history->Add<ResultScene>();
    const auto service = std::make_shared<PlayAgainConfirmChangeSceneService>();
    again ? service->OnYesButtonChangeSceneClick()
          : service->OnNoButtonChangeSceneClick(Share(InGameResultPayload{.NewUserMission = openedMission}));
    // Leaves once the change of scene has dropped the planted ResultScene; the bound makes a
    // change that never comes fail on the names instead of hanging.
    for (int frame = 0; frame < 100 && history->LastIndexOf<ResultScene>() >= 0; ++frame) RunFrames();
    Stage::Clear();  // Before the page itself opens.
    return history->Names();
  };
  EXPECT_EQ(historyAfter(true), (Names{"MissionListScene", "MissionAreaListScene"}));
  EXPECT_EQ(historyAfter(false), Names{"MissionListScene"});
  EXPECT_EQ(historyAfter(false, true), Names{});

  // The cases from here on share the selected mission, so their order matters. With an end still
  // ahead, declining after opening a mission plants the list, where the same answer planted
  // nothing above.
  SelectMissionInformationRepository::SelectedMission()->EndTime = "2999-01-01 00:00:00";
  EXPECT_EQ(historyAfter(false, true), Names{"MissionListScene"});
  // Once the end has passed, even playing again plants nothing.
  SelectMissionInformationRepository::SelectedMission()->EndTime = "2001-01-01 00:00:00";
  EXPECT_EQ(historyAfter(true), Names{});

  // The end time is still the past one. With an elite area and no area information, playing again
  // plants the list alone, and its arguments must choose the elite tab.
  sortie.Area->Type = MissionType::Elite;
  MissionAreaInformationRepository().Clear();
  EXPECT_EQ(historyAfter(true), Names{"MissionListScene"});
  EXPECT_EQ(ScreenManager::Instance()->PeekArgments<MissionListScreenArguments>().DisplayTabIndex,
            MissionListTabIndex::eliteMission);
}

}  // namespace
}  // namespace Vantle
