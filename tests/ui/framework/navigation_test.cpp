/*
 * Walks SubSceneManager through changes, additions and returns, and checks the history, the loaded
 * scenes and what can be seen or touched, together with the footer, the back key, screen arguments
 * and the saving of teams. The fixture defines blank pages as small layouts and places the main
 * scene; pages, history and arguments live in shared singletons, and the stage is cleared after
 * each of its tests. Loading takes time, so a test lets frames run before it asks for the next
 * page or reads the result. The start scene is tested apart, without the fixture.
 */
#include <gmock/gmock.h>

#include <functional>

#include "core/application/application_status.h"
#include "core/texts/messages.h"
#include "data/wire/endpoints/character_dto.h"
#include "domain/organization/change_organization.h"
#include "domain/support/domain_fixtures.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/layout/binder.h"
#include "engine/layout/layouts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "net/support/scripted_server.h"
#include "support/log_expectations.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_probes.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/framework/team_save.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/confirm_popup.h"
#include "ui/popups/error_popup.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/transitions/transition_service.h"

namespace Vantle {

// The real pages lie in higher layers, which this program does not link.
class BlankScreen : public ScreenBase {
 public:
  void Initialize() override {}
  void Show() override {
    ScreenBase::Show();
    ShowFooter();
  }
  // Reads CurrentScene when the page is shown, so the manager must have set it by then.
  void ShowFooter() override { HomeFooter::Instance()->Open(SubSceneManager::Instance()->CurrentScene->SceneNam()); }
};
// These pages add nothing to StandardSubScene. They exist so that a layout can name each one as
// its component, which needs the registrations below.
class TitleScene : public StandardSubScene {};
class HomeScene : public StandardSubScene {};
class MenuScene : public StandardSubScene {};
class MemberScene : public StandardSubScene {};
class OrganizationScene : public StandardSubScene {};
class OrganizationRecommendScene : public StandardSubScene {};
VANTLE_COMPONENT(BlankScreen)
VANTLE_COMPONENT(TitleScene)
VANTLE_COMPONENT(HomeScene)
VANTLE_COMPONENT(MenuScene)
VANTLE_COMPONENT(MemberScene)
VANTLE_COMPONENT(OrganizationScene)
VANTLE_COMPONENT(OrganizationRecommendScene)

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct NavigationTest : testing::Test {
  void SetUp() override {
    for (const char* page : {"TitleScene", "HomeScene", "MenuScene", "MemberScene", "OrganizationScene"}) {
      // Every "@" becomes the page's name, so HomeScene gets a node "HomeSceneButton" to touch and
      // "HomeSceneContent" to look for.
      Layouts::Define(ReplaceAll(R"(<scene name="@" component="@"><button name="@Button" size="100"/>
                                    <group component="BlankScreen"><group name="@Content" bind="content"/></group>
                                    </scene>)",
                                 "@", page));
    }
    // keepsPageBelow makes this one a window: added on top, it leaves the page under it in sight.
    Layouts::Define(
        R"(<scene name="OrganizationRecommendScene" component="OrganizationRecommendScene" keepsPageBelow="true">
                         <group component="BlankScreen"><group bind="content"/></group></scene>)");
    PlaceMainScene();
    HomeFooter::Instance()->Show();
  }
  // Removes the pages that a test loaded, so that the next one starts from an empty stage.
  void TearDown() override { Stage::Clear(); }

  // Goes through the pages from left to right. The wait after each is needed because a change
  // asked for while another scene is loading is dropped.
  template <class... Pages>
  void Visit() {
    ((pages.Change<Pages>(), RunSeconds(0.4f)), ...);
  }
  // Empty when there is no current page, as after the current one has been unloaded.
  std::string Current() const { return pages.CurrentScene ? pages.CurrentScene->SceneNam() : ""; }
  static std::vector<std::string> History() { return SubSceneHistory::Instance()->Names(); }

  SubSceneManager& pages = *SubSceneManager::Instance();
};

TEST_F(NavigationTest, ChangeHidesThePageAndAddOnlyMakesItDeaf) {
  Visit<HomeScene>();
  const auto home = pages.CurrentScene;
  Visit<MemberScene>();
  EXPECT_FALSE(home->IsActive());
  // The second change leads to the page already shown and must neither hide nor replace it.
  Visit<HomeScene, HomeScene>();
  EXPECT_EQ(pages.CurrentScene, home);
  EXPECT_TRUE(home->IsActive());
  // Four visits leave two entries, since a page already in the history is not entered again.
  EXPECT_THAT(History(), ElementsAre("HomeScene", "MemberScene"));
  EXPECT_EQ(Time::TargetFrameRate(), 30);

  pages.Add<MenuScene>();
  RunSeconds(0.4f);
  EXPECT_TRUE(home->IsActive());
  // The buttons of both pages cover the same spot. With the menu's out of the way, a touch there
  // would reach the one on HomeScene, which is active but must not answer.
  Stage::Root().Find("MenuSceneButton")->SetActive(false);
  EXPECT_FALSE(HitTest({0, 0}).Pressed);
}

// A page added on top hides the one below; a window added on top leaves it in sight, though deaf to touches.
TEST_F(NavigationTest, AWindowAddedOnTopLeavesThePageBelowInSight) {
  const auto memberPage = [] { return Stage::Root().Find("MemberSceneContent"); };
  // Both cases run in one test, so the page under a window is checked after it has already been
  // hidden and shown again once.
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window);
    Visit<MemberScene>();
    ASSERT_TRUE(memberPage()->IsActive());
    if (window) {
      pages.Add<OrganizationRecommendScene>();
    } else {
      pages.Add<MenuScene>();
    }
    RunSeconds(0.4f);
    EXPECT_EQ(memberPage()->IsActive(), window);
    // With the upper scene hidden, the touch test can find only what lies below, and that must
    // stay deaf even while it is in sight.
    Stage::Root().Find(window ? "OrganizationRecommendScene" : "MenuScene")->SetActive(false);
    EXPECT_FALSE(HitTest(Vec2(0, 0)).Pressed);
    // Shown again first, so that Return takes down a page in its usual state.
    Stage::Root().Find(window ? "OrganizationRecommendScene" : "MenuScene")->SetActive(true);
    pages.Return();
    RunSeconds(0.4f);
    EXPECT_EQ(Current(), "MemberScene");
    EXPECT_TRUE(memberPage()->IsActive());
  }
}

TEST_F(NavigationTest, TheWaysBackFollowTheHistory) {
  Visit<TitleScene, MemberScene, OrganizationScene, MenuScene>();
  // HomeScene is not in the history, so there is no way back to it and the menu stays.
  pages.ReturnTo<HomeScene>();
  EXPECT_EQ(Current(), "MenuScene");
  // One step back: the menu leaves the history, which then ends with the page now shown.
  pages.ReturnLastAt(1);
  EXPECT_THAT(History(), ElementsAre("TitleScene", "MemberScene", "OrganizationScene"));

  // The unloaded page keeps its place in the history. Going back to it must load it again, which
  // is why frames run before the check.
  pages.UnloadScene<MemberScene>();
  pages.Return();
  RunFrames(2);
  EXPECT_EQ(Current(), "MemberScene");
  // TitleScene is still loaded, so it is current at once, without a frame in between.
  pages.ReturnTo<TitleScene>();
  EXPECT_EQ(Current(), "TitleScene");
  // Nothing comes before the title in the history, so going back falls to HomeScene, which becomes
  // the sole entry.
  pages.Return();
  RunFrames(2);
  EXPECT_THAT(History(), ElementsAre("HomeScene"));
}

TEST_F(NavigationTest, ASecondLoadIsDroppedAndAFailedOneBlocksNothingOrEndsTheGameBeforeAnyPage) {
  // Two kinds of failure: this scene is defined but names a component that nobody registered,
  // while AbsentScene has no definition at all.
  Layouts::Define(R"(<scene name="BrokenScene" component="Nobody"/>)");
  ExpectLoggedError("no scene named AbsentScene");
  ExpectLoggedError("unknown component 'Nobody'");
  // Before any page, the first one has failed and nothing else can run: the game says so and ends.
  pages.Change("BrokenScene");
  RunSeconds(0.3f);
  EXPECT_TRUE(IsTextOnScreen("ゲームを終了します"));
  TapNodeAndWait("AlertPopup/imageButton");
  EXPECT_TRUE(Stage::IsQuitting());

  // Gives the later failures a page to stay on; they then show another message, and its button
  // just closes it.
  Visit<TitleScene>();
  // The second failure, and the load after it, show that a failed load does not leave the manager
  // waiting.
  for (const char* page : {"AbsentScene", "BrokenScene"}) {
    pages.Change(page);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsTextOnScreen("エラーが発生しました"));
    TapNodeAndWait("AlertPopup/imageButton");
    EXPECT_FALSE(IsTextOnScreen("エラーが発生しました"));
  }
  // No frame runs after this change, so the load is still under way when OrganizationScene is
  // asked for, and that second request is dropped.
  pages.Change<MemberScene>();
  Visit<OrganizationScene>();
  EXPECT_THAT(Scenes::LoadedNames(), AllOf(Contains("MemberScene"), Not(Contains("OrganizationScene"))));
}

TEST_F(NavigationTest, TheTitleComesBackFreshWithEverythingElseGone) {
  Visit<TitleScene, HomeScene>();
  // This reference turns false once its scene is destroyed. The reloaded title has the same name,
  // so the reference is what tells a fresh page from the old one.
  const auto oldTitle = pages.GetLoadedScene<TitleScene>();
  pages.AddReserveUnloadScene<HomeScene>();
  // Reserving a page twice must be harmless: it is unloaded once. As it is the current page,
  // CurrentScene is empty afterwards.
  pages.AddReserveUnloadScene<HomeScene>();
  pages.UnloadReservedScenes();
  EXPECT_FALSE(pages.CurrentScene);

  const auto mask = UIMaskManager::GetInstance()->UIFrontMask;
  mask->ShowBlack();
  // A locked mask outlasts an ordinary hiding of the masks, but the way to the title has to lift
  // it too.
  mask->Lock = true;
  ApplicationStatus::SetLoginComplete();
  // A failure that waits behind a shown one would lead on from a page that is gone.
  ErrorPopup::Open(ErrorPopup::ButtonType::Retry, 0, "一つ目");
  ErrorPopup::Open(ErrorPopup::ButtonType::Retry, 0, "二つ目");
  TransitionService::TransitionToTitle();
  RunFrames(2);
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("TitleScene"));
  EXPECT_FALSE(oldTitle || mask->IsEnabled() || ApplicationStatus::IsLoginComplete());
  EXPECT_EQ(ErrorPopup::GetInstance()->WaitingCount(), 0u);
}

TEST_F(NavigationTest, ArgumentsAreTakenOnceAndThoseOfAnotherPageAreAnError) {
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(5));
  EXPECT_EQ(ScreenBase::GetArgments<MaterialAreaListScreenArguments>().ItemId, 5);
  ScreenManager::Instance()->SetArgments(MaterialAreaListScreenArguments(5));
  ExpectLoggedError("MaterialAreaListScreenArguments, not the");
  // Asking for another type logs the error and yields that type's defaults. The stored arguments
  // are used up by it as well, so the next request gets the default 10019 and not 5.
  EXPECT_EQ(ScreenBase::GetArgments<MemberScreenArguments>().BaseCharacterId, 0);
  EXPECT_EQ(ScreenBase::GetArgments<MaterialAreaListScreenArguments>().ItemId, 10019);
}

// A page may leave arguments for its own return (the mission list its tab): going on and back keeps them, a page
// opened afresh must not take them, and what a page stores for the next one outlives the cleared history.
TEST_F(NavigationTest, ArgumentsLeftForTheWayBackGoWithIt) {
  auto& screens = *ScreenManager::Instance();
  Visit<HomeScene, MemberScene>();
  // Left while MemberScene is current, so they belong to its place in the history and are handed
  // over when Return comes back to it.
  screens.SetReturnArgments(MaterialAreaListScreenArguments(5));
  Visit<OrganizationScene>();
  pages.Return();
  RunFrames(2);
  EXPECT_EQ(Current(), "MemberScene");
  EXPECT_EQ(ScreenBase::GetArgments<MaterialAreaListScreenArguments>().ItemId, 5);

  screens.SetReturnArgments(MaterialAreaListScreenArguments(5));
  // Starting over opens the page afresh, so the arguments left for a return must be gone.
  pages.StartOver<HomeScene>();
  EXPECT_FALSE(screens.Argments);

  screens.SetArgments(MaterialAreaListScreenArguments(6));
  // Arguments set for the next page are kept apart from the history and survive its clearing.
  SubSceneHistory::Instance()->Clear();
  EXPECT_EQ(ScreenBase::GetArgments<MaterialAreaListScreenArguments>().ItemId, 6);

  // A page opened on the way, with the history kept, takes its defaults, and that is no error.
  screens.SetReturnArgments(MaterialAreaListScreenArguments(7));
  EXPECT_EQ(ScreenBase::GetArgments<MissionListScreenArguments>().DisplayTabIndex, MissionListTabIndex::normalMission);
}

TEST_F(NavigationTest, TheFooterLeadsThroughPagesMenuAndReturnFunctions) {
  Visit<HomeScene>();
  TapNodeAndWait("MemberButton");
  // HomeScene is gone from the history: a footer button starts it anew with the page that it
  // opens.
  EXPECT_THAT(History(), ElementsAre("MemberScene"));
  TapNodeAndWait("MenuButton");
  EXPECT_EQ(Current(), "MenuScene");
  // Pressed while the menu is open, the same button closes it again.
  TapNodeAndWait("MenuButton");
  EXPECT_EQ(Current(), "MemberScene");

  std::string returns;
  // Return functions form a stack: each press runs the last one added and uses it up, and the page
  // stays until none is left. Hence "b" before "a", still on MemberScene.
  for (const char* name : {"a", "b"})
    ScreenManager::Instance()->Current->AddReturnFunction([&, name] { returns += name; });
  TapNodeAndWait("ReturnButton");
  TapNodeAndWait("ReturnButton");
  EXPECT_EQ(returns + Current(), "baMemberScene");
  // No return function is left, so this press leaves the page. MemberScene was the first in the
  // history, so it leads to HomeScene.
  TapNodeAndWait("ReturnButton");
  EXPECT_EQ(Current(), "HomeScene");
}

// The back key asks whether to quit; pressed on an open question, the quit question or another, it answers no.
TEST_F(NavigationTest, EscapeClosesWhatIsOnTopThenGoesBackAndAsksToQuitOnlyAtHome) {
  Visit<HomeScene, MemberScene>();
  const auto question = ConfirmPopup::GetInstance();
  const auto escape = [] {
    Input::KeyDown(KeyCode::Back);
    // Time for a page change or for a popup to open or close before the next check.
    RunSeconds(0.6f);
  };
  // There is still a page to go back to, so the first press returns to it and asks nothing.
  escape();
  EXPECT_FALSE(question->IsOpen());
  EXPECT_EQ(Current(), "HomeScene");

  escape();
  ASSERT_TRUE(question->IsOpen());
  EXPECT_THAT(VisibleTexts(), testing::Contains(testing::Field(
                                  &VisibleText::Text, std::string(GameString::ApplicationQuitConfirmMessage))));
  escape();
  EXPECT_FALSE(question->IsOpen());

  // Counts the refusals, so that a key press answered twice would show.
  int noes = 0;
  ConfirmPopup::Open(
      "売却しますか？", [] { FAIL() << "answered yes"; }, [&noes] { ++noes; });
  RunSeconds(0.4f);
  escape();
  EXPECT_EQ(noes, 1);
  EXPECT_FALSE(question->IsOpen());
  EXPECT_EQ(Current(), "HomeScene");
}

TEST_F(NavigationTest, ACloseDuringASlideIsRefusedAndHidesNothing) {
  Visit<MemberScene>();
  HomeFooter::Instance()->Open<MenuScene>();
  // The footer is still sliding from the call above, so this press is refused and logged, and
  // MemberScene must stay current and active.
  HomeFooter::Instance()->OnHomeButtonClick();
  RunSeconds(1);
  EXPECT_THAT(LoggedMessages(), testing::Contains("Failed HomeFooter.Close: HomeScene_True"));
  EXPECT_TRUE(pages.IsCurrent<MemberScene>() && pages.CurrentScene->IsActive());
}

// Leaving a team page by any way, closing the game included, sends its changes once; a page change used to keep them
// on the device, and closing the game then lost them.
TEST_F(NavigationTest, AChangedTeamIsSavedOnceWhenATeamPageIsLeft) {
  ScriptedServer server;
  LogInTestPlayer();
  MemberOrganizationInformationRepository().Set(MemberOrganizationInformationFactory().Create(1, 1, 11));
  OrganizationInformationRepository().SetSelect(Share(OrganizationInformation{.SetNumber = 1}));
  // Each round raises the flag at home, passes MemberScene, which must not send, and leaves the
  // team page in the given way. The exchange has to finish before the flag is checked.
  const auto leave = [&](const std::function<void()>& how) {
    Visit<HomeScene>();
    OrganizationChangeFlags::Get().Equipment = true;
    Visit<MemberScene>();
    EXPECT_TRUE(OrganizationChangeFlags::Get().Any()) << "only a team page sends";
    Visit<OrganizationScene>();
    how();
    RunSeconds(0.4f);
    FinishExchanges();
    EXPECT_FALSE(OrganizationChangeFlags::Get().Any());
  };
  leave([&] { pages.Add<MenuScene>(); });
  leave([&] { pages.Change<MenuScene>(); });
  leave([&] { pages.Return(); });
  // Closing the game saves without any page change.
  leave([&] { SaveOnClosing(); });
  // Four ways of leaving, four requests: none is missing and none is sent twice.
  EXPECT_THAT(server.ReceivedPaths(), ElementsAre(SavePartyRequestDto::Path, SavePartyRequestDto::Path,
                                                  SavePartyRequestDto::Path, SavePartyRequestDto::Path));
}

TEST(StartSceneTest, TheMainSceneComesAfterTheSplashOrAtATap) {
  Layouts::Define(R"(<scene name="MainScene"/>)");
  Scenes::LoadNow("StartScene");
  // The splash gives way between 3.4 and 3.7 seconds; the two waits enclose that moment.
  RunSeconds(3.4f);
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("StartScene"));
  RunSeconds(0.3f);
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene"));

  Stage::Clear();
  Scenes::LoadNow("StartScene");
  // Lets the scene start before the tap. A few frames are far less than 3.4 seconds, so the tap
  // alone explains the change.
  RunFrames(3);
  Input::Tap({0, 0});
  RunFrames();
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("MainScene"));
}

}  // namespace
}  // namespace Vantle
