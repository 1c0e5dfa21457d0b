#include <gtest/gtest.h>

#include <algorithm>

#include "base/codec/json.h"
#include "battle/flow/support/sortie.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "domain/mission/mission_information.h"
#include "domain/organization/change_organization.h"
#include "domain/player/player.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "net/support/network_fixture.h"
#include "outgame/mission/area_list_views.h"
#include "outgame/mission/mission_area_list_screen.h"
#include "outgame/mission/mission_widgets.h"
#include "outgame/mission/support_player_list_screen.h"
#include "outgame/mission/support_player_list_view.h"
#include "support/log_expectations.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {

namespace {

// A mission without areas has nothing to list, but the page must still lift the mask that it put up.
TEST(MissionAreaList, AMissionWithoutAreasShowsNoListAndLeavesThePageUsable) {
  LogInTestPlayer();
  PlaceMainScene();
  auto mission = std::make_shared<MissionInformation>();
  mission->MissionId = 7;
  mission->MissionName = "からっぽの章";
  MissionInformationRepository().Set(mission);
  SelectMissionInformationRepository().SetSelectMission(mission);

  const auto root = Scenes::LoadNow("MissionAreaListScene");
  RunFrames(5);
  EXPECT_FALSE(UIMaskManager::GetInstance()->UIFrontMask->IsEnabled());
  const auto lists = root->GetComponentsInChildren<MissionAreaListView>();
  EXPECT_EQ(lists.size(), 3u);
  for (const auto& list : lists) EXPECT_FALSE(list->GetNode()->IsActiveInHierarchy());
}

// The detail page can be left through the menu, which shows the list again without bringing it to the front: the next
// return to it must rebuild the list, or its rows would stay where the choice of an area slid them.
TEST(MissionAreaList, ADetailLeftThroughTheMenuDoesNotKeepTheListForever) {
  LogInTestPlayer();
  PlaceMainScene();
  auto mission = std::make_shared<MissionInformation>();
  mission->MissionId = 7;
  MissionInformationRepository().Set(mission);
  SelectMissionInformationRepository().SetSelectMission(mission);
  MissionAreaInformationRepository().Set(Share(MissionAreaInformation{.AreaId = 70, .MissionId = 7}));

  const auto root = Scenes::LoadNow("MissionAreaListScene");
  RunFrames(5);
  const auto screen = root->GetComponentInChildren<MissionAreaListScreen>();
  const auto firstRow = root->GetComponentInChildren<MissionAreaListViewItem>();
  ASSERT_TRUE(firstRow);
  firstRow->OnClickDetailButton();
  screen->Show();  // What the menu's way back to this page does.
  RunFrames(5);
  const auto shownAgain = root->GetComponentInChildren<MissionAreaListViewItem>();
  ASSERT_TRUE(shownAgain);
  screen->OnFront();
  RunFrames(5);
  EXPECT_FALSE(shownAgain) << "the list was kept";
}

// The tutorial's area has no conditions and no prize: its frame has nothing to say and stays out of sight.
TEST(EvaluationFrame, StaysOutOfSightWithoutConditions) {
  const auto node = Layouts::Build("<EvaluationFrame/>");
  const auto frame = node->GetComponent<MissionAreaEvaluationFrame>();
  const auto shown = [&](const MissionAreaInformation& area) {
    frame->Hide();
    frame->SetParameter(area);
    frame->Show();
    return node->Children().front()->IsActive();
  };
  MissionAreaInformation area;
  EXPECT_FALSE(shown(area));
  area.EvaluationInformations.push_back(Share(MissionEvaluationInformation{.Name = "HP50%以上でクリア"}));
  EXPECT_TRUE(shown(area));
}

// The play-again question shows any area in the row of a normal one, which takes the area's plate: its notes must
// take the colour that reads on that plate, not the normal row's.
TEST(MissionAreaList, ARowColoursItsPreferredLevelForThePlateItShows) {
  LogInTestPlayer();
  const auto row = Layouts::Build("<NormalMissionAreaListViewItem/>")->GetComponent<MissionAreaListViewItem>();
  const auto preferredLevel = row->GetNode()->Find("preferredLevel")->GetComponent<Label>();
  const auto colourFor = [&](MissionType type) {
    row->SetParams(MissionAreaInformation{.AreaId = 70, .Type = type, .PreferredLevel = 9});
    return preferredLevel->Color;
  };
  EXPECT_EQ(colourFor(MissionType::Event), Color::Parse("#fffaf0"));
  EXPECT_EQ(colourFor(MissionType::Elite), Color::Parse("#fffaf0"));
  EXPECT_EQ(colourFor(MissionType::Nomal), Color::Parse("#7a6038"));
}

// The same for the support players: after the offered member's page was left through the menu, coming back from the
// team page asks for a new list.
class SupportList : public NetworkTest {
 protected:
  SupportList() { AllowLoggedError("アセットバンドルが存在しません"); }
};

TEST_F(SupportList, AMemberPageLeftThroughTheMenuDoesNotKeepTheListForever) {
  PlaceMainScene();
  Sortie sortie;
  AddTestCharacter(5);
  SupportUserListResponseDto reply;
  reply.helpUserInformationDtoList.push_back({.userId = 99, .characterId = 5, .characterLevelNumber = 1});
  server.Answer(SupportUserListRequestDto::Path, ScriptedReply::Of(reply));
  const auto requests = [&] {
    FinishExchanges();
    RunFrames(5);
    return std::ranges::count(server.ReceivedPaths(), std::string(SupportUserListRequestDto::Path));
  };

  const auto root = Scenes::LoadNow("SupportPlayerListScene");
  EXPECT_EQ(requests(), 1);
  const auto screen = root->GetComponentInChildren<SupportPlayerListScreen>();
  const auto row = root->GetComponentInChildren<SupportPlayerListViewItem>();
  ASSERT_TRUE(row);
  row->OnCharacterIconClickHandler(row);
  screen->Show();  // What the menu's way back to this page does.
  EXPECT_EQ(requests(), 2);
  screen->OnFront();
  EXPECT_EQ(requests(), 3);
}

// Only the team on show is sent at the start, so a team that was changed must be sent before another tab replaces it.
class TeamSelect : public NetworkTest {
 protected:
  TeamSelect() { AllowLoggedError("アセットバンドルが存在しません"); }  // The test members have no pictures.
};

TEST_F(TeamSelect, AnotherTabSendsTheChangedTeamFirst) {
  PlaceMainScene();
  Sortie sortie;
  PlayerRepository::LoggedInPlayer().SetPartySetNumber(1);
  OrganizationInformationRepository().Set(sortie.Team);
  OrganizationInformationRepository().Set(
      Share(OrganizationInformation{.SetNumber = 2, .CharacteristicType = sortie.Team->CharacteristicType}));
  const auto root = Scenes::LoadNow("MissionTeamSelectScene");
  RunSeconds(1);
  const auto tapTab = [&](int number) {
    root->Find("TeamTab" + std::to_string(number))->GetComponent<RadioButton>()->OnClick();
  };

  tapTab(2);
  FinishExchanges();
  EXPECT_TRUE(server.Received().empty());

  tapTab(1);
  OrganizationChangeFlags::Get().Member = true;
  tapTab(2);
  FinishExchanges();
  ASSERT_EQ(server.ReceivedPaths(), std::vector<std::string>{SavePartyRequestDto::Path});
  EXPECT_EQ(FromJson<SavePartyRequestDto>(server.Received().back().Body).userCharacterPartyDtoList.front().setNumber,
            1);
  EXPECT_FALSE(OrganizationChangeFlags::Get().Any());
  EXPECT_EQ(OrganizationInformationRepository::SelectedOrganization()->SetNumber, 2);
}

}  // namespace

}  // namespace Vantle
