/*
 * Checks the heights given to the mission pages' grids. Two tests call the height functions
 * directly on a bare GridLayout with a table of counts. The others build list views from markup,
 * fill them and let frames pass before they measure, so they also cover what the layout does to
 * the height afterwards. The last one looks at the scroll view, which has to stay disabled until
 * the rows have slid in.
 */
#include <gtest/gtest.h>

#include "data/master_repositories.h"
#include "domain/mission/mission_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "outgame/mission/area_detail_views.h"
#include "outgame/mission/grid_heights.h"
#include "outgame/mission/mission_list_views.h"
#include "support/log_expectations.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

// Only the row height and the vertical gap vary between tests. The width and the horizontal gap
// are fixed, as the tables below expect nothing but heights.
void Shape(GridLayout& grid, float cellHeight, float gap) {
  grid.CellSize = {100, cellHeight};
  grid.Spacing = {0, gap};
}

TEST(MissionGrids, TheMissionListsKeepAGapBelowTheirLastRowOnceTheyHoldTwo) {
  GridLayout grid;
  Shape(grid, 100, 10);
  // A single row is just its 100, but two rows make 2 * (100 + 10) = 220, so from two rows on the
  // last one brings its gap as well.
  for (const auto& [rows, height] : std::vector<std::pair<int, float>>{{0, 0}, {1, 100}, {2, 220}, {3, 330}}) {
    EXPECT_EQ(MissionListContentHeight(rows, grid), height) << rows << " rows";
  }
}

TEST(MissionGrids, TheMembersToBeFoundKeepRoomForOneMore) {
  GridLayout grid;
  Shape(grid, 110, 10);
  // The steps at 5 and 10 show the spare cell: five members already take a second row, 2 * 110 +
  // 10 = 230, and ten take a third, 3 * 110 + 2 * 10 = 350. No gap follows the last row here.
  for (const auto& [members, height] :
       std::vector<std::pair<int, float>>{{0, 110}, {4, 110}, {5, 230}, {9, 230}, {10, 350}}) {
    EXPECT_EQ(AreaDetailMemberGridHeight(members, grid), height) << members << " members";
  }
}

// The grids themselves would take the height of their rows again at the end of the frame.
class MissionGridViews : public testing::Test {
 protected:
  MissionGridViews() { PlaceMainScene(); }

  static float ContentHeight(const Component& list) {
    return list.GetNode()->GetComponentInChildren<GridLayout>()->GetNode()->Height();
  }

  // Fills the list with that many missions, as the page does.
  static void Fill(MissionListView& list, int count) {
    list.Initialize();
    SharedList<MissionInformation> missions;
    for (int id = 1; id <= count; ++id) missions.push_back(Share(MissionInformation{.MissionId = id}));
    list.CreateChildren(missions);
  }
};

TEST_F(MissionGridViews, TheMemberGridOfTheAreaDetailKeepsItsEmptyRow) {
  const auto root = Layouts::Build(R"(
    <AreaDetailSection heading="" icon="icon_member" height="236">
      <AreaDetailGrid component="MissionAreaDetailCharacterListView">
        <template name="DropMember" bind="listViewItemPrefab" is="image"
                  component="MissionAreaDetailCharacterListViewItem" size="120">
          <MemberIcon bind="icon" rarityBind="rarityIcon"/>
        </template>
      </AreaDetailGrid>
    </AreaDetailSection>)");
  AllowLoggedError("アセットバンドルが存在しません");  // The test members have no pictures.
  const auto list = root->GetComponentInChildren<MissionAreaDetailCharacterListView>();
  const auto& grid = *root->GetComponentInChildren<GridLayout>();
  list->Initialize();
  SharedList<MissionAreaDetailPayload> entries;
  for (int id = 1; id <= 10; ++id) {
    // A payload names its member by item id, so each character gets the id that its payload
    // carries: character 3 goes with item 503.
    AddTestCharacter(id).itemId = 500 + id;
    entries.push_back(Share(MissionAreaDetailPayload{.ItemId = 500 + id}));
  }
  const float pitch = grid.CellSize.y + grid.Spacing.y;
  // The full list comes before the empty one, so the second round also shows that the grid shrinks
  // back from three rows to one.
  for (const auto& [members, rows] : std::vector<std::pair<int, int>>{{10, 3}, {0, 1}}) {
    list->CreateChilden(SharedList<MissionAreaDetailPayload>(entries.begin(), entries.begin() + members));
    RunFrames(2);
    // Each pitch includes a gap, so one gap is taken off for the last row, and the grid's own
    // padding is added.
    EXPECT_EQ(ContentHeight(*list), rows * pitch - grid.Spacing.y + grid.Padding.Vertical()) << members << " members";
  }
}

TEST_F(MissionGridViews, AMissionListEndsWithAGap) {
  const auto root = Layouts::Build(
      R"(<SlidingList component="MissionListView" listViewItemPrefab="NormallMissionListViewItem" cell="688 100"
                      gap="10"/>)");
  const auto list = root->GetComponent<MissionListView>();
  Fill(*list, 3);
  RunFrames(2);
  // Three rows with gaps only between them would be 320; the expected 3 * 110 = 330 includes the
  // one below the last row.
  EXPECT_EQ(ContentHeight(*list), 330);
}

// Giving the content its height would let a long list scroll again, under rows that have not slid in yet.
TEST_F(MissionGridViews, ALongMissionListScrollsOnlyOnceItsRowsHaveSlidIn) {
  const auto root = Layouts::Build(R"(
    <group size="688 300">
      <SlidingList component="MissionListView" listViewItemPrefab="NormallMissionListViewItem" cell="688 100" gap="10"/>
    </group>)");
  const auto list = root->GetComponentInChildren<MissionListView>();
  const auto scroll = root->GetComponentInChildren<ScrollView>();
  // Eight rows need 8 * 110 = 880, far more than the 300 of the group, so the list does have
  // something to scroll.
  Fill(*list, 8);
  RunFrames(2);
  EXPECT_FALSE(scroll->IsEnabled());
  list->FadeIn();
  RunSeconds(2);
  EXPECT_TRUE(scroll->IsEnabled());
}

}  // namespace
}  // namespace Vantle
