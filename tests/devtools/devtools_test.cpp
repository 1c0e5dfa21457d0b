/*
 * Exercises the developer tools: reading typed request input, masking the login reply for the log,
 * the request buttons, the debug enemy placement, the debug area move and the template store.
 * Tests that need a screen load its scene, act on the component found on the stage, then unload
 * the scene and run a frame. The enemy placement is reached through static calls and outlives its
 * scene, so its test depends on the screen not having been opened before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/application/build_settings.h"
#include "data/master/item_repositories.h"
#include "data/wire/endpoints/login_dto.h"
#include "devtools/api_test_form.h"
#include "devtools/api_test_lists.h"
#include "devtools/debug_services.h"
#include "devtools/in_game_debug.h"
#include "devtools/sandboxes.h"
#include "domain/mission/mission_area_information.h"
#include "domain/mission/mission_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "engine/widgets/text_field.h"
#include "net/support/network_fixture.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

TEST(ApiTestInput, ReadsWholeNumbersAndCommaLists) {
  EXPECT_EQ(ParseApiNumber(" -12 "), -12);
  EXPECT_EQ(ParseApiNumber("+7"), 7);
  // The last text is a whole number but exceeds a 32-bit int, so it must be refused rather than
  // wrapped.
  for (const char* text : {"", "1.5", "abc", "1 2", "99999999999"}) {
    EXPECT_THROW(ParseApiNumber(text), ApiTestInputError) << text;
  }

  // Empty text means no list at all here, whereas the same text is an error where a single number
  // is read.
  EXPECT_EQ(ParseApiList(""), std::nullopt);
  EXPECT_EQ(ParseApiList("5, 7"), (std::vector{5, 7}));
  EXPECT_EQ(ParseApiList("12"), (std::vector{12}));
  // An empty piece between two commas, or after the last, is no number.
  EXPECT_THROW(ParseApiList("5,,7"), ApiTestInputError);
  EXPECT_THROW(ParseApiList("5,"), ApiTestInputError);
}

TEST(ApiTestInput, TheLoggedLoginReplyHidesItsKeys) {
  LoginResponseDto reply;
  reply.sessionKey = "session-secret";
  reply.userBackupDto->backupKey = "backup-secret";
  reply.userDto->serviceKey = "service-secret";
  reply.userDto->name = "ミナ";
  const std::string logged = MaskedLoginJson(reply);
  // All three key values contain "secret", so one search covers them. The name must still appear,
  // unescaped, which shows that only the keys are masked.
  EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
  EXPECT_NE(logged.find("ミナ"), std::string::npos);
}

// The test scene, pointed at the scripted server as the scene's own start does.
class ApiTestButtons : public NetworkTest {
 protected:
  ApiTestButtons() {
    server.Answer(ScriptedServer::DomainFile, {.Body = "local2:" + BuildSettings::DevelopmentHost() + ",\n"});
    Scenes::LoadNow("TestApiScene");
    FinishExchanges();
  }
  // This runs before the destructor of NetworkTest, so the scene goes while the scripted server
  // still exists.
  ~ApiTestButtons() override {
    Scenes::Unload("TestApiScene");
    RunFrames(1);
  }
};

TEST_F(ApiTestButtons, TheMissionFormSendsEachRequestWithoutFieldsToItsOwnPath) {
  // Loading the scene has already sent requests. Their number is noted here and as many paths are
  // dropped from the front later, which leaves only what the buttons sent.
  const std::vector<std::string> before = server.ReceivedPaths();
  const Ref<TestMissionApiList> form = Stage::FindFirst<TestMissionApiList>();
  for (const char* button : {"GetEventAreas", "AreaClearFailed", "SaveAreaContinue"}) form->Tap(button);
  FinishExchanges();
  std::vector<std::string> sent = server.ReceivedPaths();
  sent.erase(sent.begin(), sent.begin() + std::ssize(before));
  // The three exchanges run at once, so they may arrive in any order.
  EXPECT_THAT(sent, testing::UnorderedElementsAre("/mission/getEventAreas", "/mission/areaClearFailed",
                                                  "/mission/saveAreaContinue"));
}

class DebugBattleSetupTest : public testing::Test {
 protected:
  // Each call finds the screen of a newly loaded scene, so whatever a second call still shows was
  // kept outside the scene.
  Ref<InGameStartDebugScreen> Open() {
    Scenes::LoadNow("DebugBattleSetupScene");
    auto screen = Stage::FindFirst<InGameStartDebugScreen>();
    screen->Open();
    return screen;
  }
  void Close() {
    Scenes::Unload("DebugBattleSetupScene");
    RunFrames(1);
  }
};

TEST_F(DebugBattleSetupTest, ThePlacementIsMadeOnceAndKeptWithItsEditsForTheRun) {
  // Until a screen has been opened there is no placement: one wave is answered with null and the
  // whole with nullopt.
  EXPECT_EQ(InGameStartDebugScreen::GetEnemyList(1), nullptr);
  EXPECT_EQ(InGameStartDebugScreen::GetAllEnemies(), std::nullopt);

  auto screen = Open();
  EXPECT_FALSE(InGameStartDebugScreen::IsEnableDebugEnemy());
  screen->OnSwitchClick();
  screen->OnWaveButtonClick(3);
  // This refers to the stored wave itself, not to a copy, so the edits typed below can be read
  // through it.
  const auto& wave = *InGameStartDebugScreen::GetEnemyList(3);
  ASSERT_EQ(wave.size(), 10U);
  // Despite its name, waveNumber holds the enemy's place within the wave, counted from 1: index 9
  // of wave 3 has 10.
  EXPECT_EQ(wave[9].waveNumber, 10);

  // Edit enemy 2 of wave 3 through its row, as a developer types.
  const Ref<Node> row = screen->GetNode()->Find("enemyRows")->Child(1);
  row->Find("EnemyId")->GetComponent<TextField>()->SetText("105");
  // Text that is no number is stored as 0; it neither throws nor keeps the earlier level.
  row->Find("Level")->GetComponent<TextField>()->SetText("x");
  EXPECT_EQ(wave[1].enemyId, 105);
  EXPECT_EQ(wave[1].level, 0);
  // Entry counts from 0 within the wave chosen last, so this is the enemy of wave 3 whose row was
  // edited above.
  screen->Entry(1).boss = true;
  Close();

  screen = Open();
  // The chosen wave starts again at 1, while the switch and the edits are kept.
  EXPECT_EQ(screen->CurrentWaveNumber(), 1);
  EXPECT_TRUE(InGameStartDebugScreen::IsEnableDebugEnemy());
  const auto all = *InGameStartDebugScreen::GetAllEnemies();
  ASSERT_EQ(all.size(), 60U);
  // The waves lie end to end, ten enemies each: wave 3 starts at index 20, so its second enemy is
  // at 21.
  EXPECT_EQ(all[21].enemyId, 105);
  EXPECT_TRUE(all[21].boss);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& enemy) { return enemy.enemyId != 0; }), 1);

  // The entry is reset in place. Its level returns to 1, not 0, and waveNumber stays 2 because it
  // is the entry's place, not an edit.
  InGameStartDebugScreen::ResetEntry(InGameStartDebugScreen::GetEnemyList(3)->at(1));
  const InGameDebugAreaWaveEnemy& reset = InGameStartDebugScreen::GetEnemyList(3)->at(1);
  EXPECT_EQ(std::tie(reset.enemyId, reset.level, reset.x, reset.y, reset.targetTypeId, reset.boss, reset.waveNumber),
            std::tuple(0, 1, 1, 1, 0, false, 2));
  Close();
}

TEST_F(DebugBattleSetupTest, TheDebugButtonsAreMeasuredOnTheBaseAreaScaledToTheScreenHeight) {
  InGameDebugScreen base;
  // The scale is the height over 1280: 1920 / 1280 = 1.5. The base width of 720 then becomes 1080
  // and fills the screen, so the left edge is 0. The button is 200 base units wide, 300 here, and
  // ends at that edge.
  base.Measure(1080, 1920);
  EXPECT_FLOAT_EQ(base.mScale, 1.5f);
  EXPECT_FLOAT_EQ(base.mLefPositionX, 0);
  EXPECT_FLOAT_EQ(base.mRightPositionX, 1080);
  EXPECT_FLOAT_EQ(base.DebugButtonRect()[0], -300);
  EXPECT_FLOAT_EQ(base.DebugButtonRect()[0] + base.DebugButtonRect()[2], 0);

  // A wider screen leaves margins: 2048 / 1280 = 1.6 and 720 * 1.6 = 1152, so (1536 - 1152) / 2 =
  // 192 remains on each side. The button is now 320 wide and runs from -128 to 192.
  base.Measure(1536, 2048);
  EXPECT_FLOAT_EQ(base.mScale, 1.6f);
  EXPECT_FLOAT_EQ(base.mScreenWidth, 1152);
  EXPECT_FLOAT_EQ(base.mLefPositionX, 192);
  EXPECT_FLOAT_EQ(base.DebugButtonRect()[0], -128);
  EXPECT_FLOAT_EQ(base.DebugButtonRect()[0] + base.DebugButtonRect()[2], 192);
}

TEST(DebugAreaMove, TheReplyReplacesTheStoresAndFillsInFirstAndNextAreas) {
  MasterMissionRepository().AddAll({{.id = 1, .missionGroupId = 1, .orderNum = 1},
                                    {.id = 2, .missionGroupId = 1, .orderNum = 2},
                                    {.id = 3, .missionGroupId = 1, .orderNum = 3}});
  MasterAreaRepository().AddAll({{.id = 1, .missionId = 1, .orderNum = 1, .nextAreaId = 2},
                                 {.id = 2, .missionId = 1, .orderNum = 2, .nextAreaId = 3},
                                 {.id = 3, .missionId = 2, .orderNum = 1, .nextAreaId = 4},
                                 {.id = 4, .missionId = 2, .orderNum = 2},
                                 {.id = 5, .missionId = 3, .orderNum = 1}});
  const MissionAreaInformationRepository areas;
  areas.Set(MissionAreaInformationFactory().Create(UserAreaDto{.areaId = 4, .status = 1}));  // Stale: replaced.

  ReplaceMissionsAndAreas({{.missionId = 1, .status = 1}, {.missionId = 2, .status = 1}, {.missionId = 3, .status = 1}},
                          {{.areaId = 1, .status = static_cast<int>(AreaStatus::Clear)},
                           {.areaId = 3, .status = static_cast<int>(AreaStatus::Active)}});
  // A cleared area opens its successor; an active one does not; a mission without areas gets its first.
  EXPECT_NE(areas.Find(2), nullptr);
  // Area 4 was stored beforehand and also follows the active area 3, so its absence shows both
  // that the old record went and that an active area opens nothing.
  EXPECT_EQ(areas.Find(4), nullptr);
  // The reply has no area for mission 3, so area 5, the first in that mission's order, is added as
  // active.
  ASSERT_NE(areas.Find(5), nullptr);
  EXPECT_EQ(areas.Find(5)->Status, AreaStatus::Active);
  EXPECT_EQ(MissionInformationRepository().GetAllNomalMission().size(), 3U);
}

TEST(ObjectTemplateStore, AnswersTheFixedNamesThenItsTableAndNamesAMissingKey) {
  const TemplatePtr popup = Template::Named("AlertPopup");
  const TemplatePtr managers = Template::Named("AssetManagers");
  const Ref<ObjectTemplateStore> store = Node::Create("Templates")->AddComponent<ObjectTemplateStore>();
  EXPECT_EQ(ObjectTemplateStore::Instance(), store);

  store->templates = {popup, managers};
  store->Initialize();
  // The field is set after Initialize and is still answered, so fixed names are read when asked
  // for, not gathered beforehand.
  store->ActiveSkill = managers;
  EXPECT_EQ(store->Get("AlertPopup"), popup);
  EXPECT_EQ(store->Get("ActiveSkill"), managers);
  // A fixed name is answered from its field even when the table holds one of the same name.
  store->Register("CBall", popup);
  EXPECT_EQ(store->Get("CBall"), nullptr);
  // Registering a name that the table already holds replaces the earlier template.
  store->Register("AlertPopup", managers);
  EXPECT_EQ(store->Get("AlertPopup"), managers);

  // The expectation has to stand before the call that logs. A key that cannot be answered gives
  // null and an error naming it.
  ExpectLoggedError("RiverBarricade");
  store->RiverBarricade = popup;
  EXPECT_EQ(store->Get("RiverBarricade"), nullptr);

  store->GetNode()->Destroy();
  RunFrames(1);
  EXPECT_FALSE(ObjectTemplateStore::Instance());
}

}  // namespace
}  // namespace Vantle
