/*
 * Drives a scrolling list of equal rows with taps, holds, drags and jumps, then reads back what
 * handlers, rows and icons did. ItemIconList fills a ListViewBase with numbered icons; the fixture
 * builds it from a layout, serves their pictures from one cached bundle, and collects handler
 * calls as text in notes. Tests call Render before touching a row, and let frames run after a
 * jump, because layout, icon loading and resting follow on later frames.
 */
#include <gmock/gmock.h>

#include "assets/support/asset_fixtures.h"
#include "engine/layout/binder.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/painter.h"
#include "ui/framework/list_view_base.h"
#include "ui/framework/screen_probes.h"
#include "ui/framework/ui_icon_base.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {

// Icon ids start at 1 and row indices at 0: row 0 shows id 1, and row 249 shows id 250.
class ItemIconList : public ListViewBase {
 public:
  void Render(int count) {
    // Without this a second Render would add to the rows of the first; going from 10 rows to 5
    // relies on it.
    Clear();
    for (int id = 1; id <= count; ++id) {
      const auto row = NewRow<ListViewItemBase>();
      const auto icon = row->GetNode()->GetComponentInChildren<UIIconBase>();
      icon->SetListMask(mask2D);
      icon->SetImage(id);
      AddChild(row);
    }
    // Lets the layout place the new rows, since callers ask for their centres straight away.
    RunFrames();
  }
};
VANTLE_COMPONENT(ItemIconList)

namespace {

using testing::ElementsAre;

// Five rows of 100 fit into the view.
struct ListViewTest : testing::Test {
  // All 250 items share bundle 1, whose sprite is 10 wide, so a width of 10 read from an icon
  // later shows that its picture has arrived.
  void SetUp() override {
    PlaceMainScene();
    AddCachedBundle(1, {{"sprite/file1.svg", SquareSvg(10)}});
    for (int id = 1; id <= 250; ++id) MasterItemRepository().Add(MasterItemDto{.id = id, .assetbundleId = 1});
    list = Layouts::Build(R"(
      <List component="ItemIconList" size="688 500" cell="688 100" gap="0">
        <template bind="listViewItemPrefab" is="ListRow" component="ListViewItemBase" height="100">
          <ItemIcon size="100"/>
        </template>
      </List>)")
               ->GetComponent<ItemIconList>();
    list->OnSelectHandler = Note("select");
    list->OnDeselectHandler = Note("deselect");
    list->OnLongPressHandler = Note("hold");
  }
  // The index is looked up when the handler runs, not when it is made. The text is captured by
  // value because the handlers outlive this call.
  ListViewItemBase::ItemHandler Note(const std::string& what) {
    return [this, what](const ListViewBase::Item& row) {
      notes.push_back(what + " " + std::to_string(list->IndexOf(row)));
    };
  }
  // World y grows upwards, so a row further down the list has the smaller y. The row must exist.
  Vec2 RowCentre(int index) const { return list->GetChildAt(index)->GetNode()->WorldRect().Center(); }
  static bool IsIconLoaded(int id) {
    return IconCacheManager::GetInstance()->IsCached(IconCacheManager::Type::Item, id);
  }

  Ref<ItemIconList> list;
  std::vector<std::string> notes;
};

TEST_F(ListViewTest, ClicksToggleAndAHoldIsCancelledByScrolling) {
  list->Render(10);
  Input::Tap(RowCentre(1));
  Input::Tap(RowCentre(1));
  Input::PointerDown(RowCentre(2));
  // Longer than a hold takes. The release that follows still selects the row, hence both "hold 2"
  // and "select 2".
  RunSeconds(1.1f);
  Input::PointerUp(RowCentre(2));
  Input::PointerDown(RowCentre(3));
  // Moving by 30 before the hold is due turns the touch into a scroll, so row 3 reports neither a
  // hold nor a selection.
  Input::PointerMove(RowCentre(3) + Vec2{0, 30});
  RunSeconds(2);
  Input::PointerUp(Input::PointerPosition());
  EXPECT_THAT(notes, ElementsAre("select 1", "deselect 1", "hold 2", "select 2"));
  // Row 2 is the one selected row by now; removing it must take it out of the selection as well.
  list->RemoveChild(list->GetChildAt(2));
  EXPECT_EQ(list->SelectedCount(), 0);
}

TEST_F(ListViewTest, AnAnimatedRowDeliversItsClickAfterTheSwell) {
  list->Render(1);
  // The tap is still reported, but the row does not stay selected, so the count ends at 0.
  list->retainedSelectItem = false;
  list->GetChildAt(0)->IsItemAnimation = true;
  Input::Tap(RowCentre(0));
  RunFrames(5);
  EXPECT_THAT(notes, ElementsAre());
  RunSeconds(2);
  EXPECT_THAT(notes, ElementsAre("select 0"));
  EXPECT_EQ(list->SelectedCount(), 0);
}

TEST_F(ListViewTest, OnlySixRowsSlideInAndAListThatFitsDoesNotScroll) {
  const auto scroll = list->GetComponent<ScrollView>();
  list->Render(10);
  // This mask takes touches. The tap on row 0 after the slide gets through, which shows that the
  // slide has lifted it.
  UIMaskManager::GetInstance()->UIFrontMask->ShowClear();
  list->SetStartItemPosition();
  list->MoveFedeIn([this] { notes.emplace_back("in"); });
  RunFrames(12);
  // Rows 0 to 5 start to the right of their places, and after 12 frames the sixth is still on its
  // way. Row 6 stays at x 0 throughout, and scrolling is off until the slide ends.
  EXPECT_GT(RowCentre(5).x, 0);
  EXPECT_EQ(RowCentre(6).x, 0);
  EXPECT_FALSE(scroll->IsEnabled());
  RunSeconds(0.5f);
  Input::Tap(RowCentre(0));
  EXPECT_THAT(notes, ElementsAre("in", "select 0"));
  EXPECT_TRUE(scroll->IsEnabled());

  // Five rows of 100 exactly fill the view of 500, so there is nothing to scroll.
  list->Render(5);
  RunFrames();
  EXPECT_FALSE(scroll->IsEnabled());
}

TEST_F(ListViewTest, OnlyIconsNearTheViewAreLoaded) {
  list->Render(250);
  RunFrames(10);
  // The view shows rows 0 to 4, that is ids 1 to 5. Id 6 is loaded a little ahead, while id 8 is
  // already too far down.
  EXPECT_TRUE(IsIconLoaded(6));
  EXPECT_FALSE(IsIconLoaded(8));

  // Far beyond the 250 * 100 = 25000 of content, so the list stops at its last row. Id 100, passed
  // over in the jump, must not be loaded.
  list->SetContentPositionY(1e6f);
  RunFrames(10);
  EXPECT_FALSE(IsIconLoaded(100));
  EXPECT_EQ(list->GetChildAt(249)->GetNode()->GetComponentInChildren<UIIconBase>()->Image()->Sprite->Width(), 10);
}

// Far rows keep their places, but neither draw nor update, so that a long list left alone costs by what it shows.
TEST_F(ListViewTest, RowsFarFromTheViewRestAndWakeWhenScrolledTo) {
  const auto isResting = [this](int index) { return list->GetChildAt(index)->GetNode()->IsResting(); };
  const auto drawnCount = [] { return PlaceGraphics(GraphicSet::All).size(); };
  list->Render(20);
  const size_t fewRows = drawnCount();
  list->Render(250);
  EXPECT_LE(drawnCount(), fewRows + 2);  // The scroll bar's handle may differ; each row draws two pictures.
  EXPECT_FALSE(isResting(9));            // Within a view's height of the view.
  // The view ends at 500 and rows stay awake for another 500. Row 9 ends at 1000 and is awake; row
  // 11 starts at 1100 and rests. Resting is not being inactive, as the next check shows.
  EXPECT_TRUE(isResting(11));
  EXPECT_TRUE(list->GetChildAt(11)->GetNode()->IsActive());

  // Measured while both rows are awake, to compare with the last two rows after the jump: resting
  // must not change the spacing.
  const float rowGap = RowCentre(0).y - RowCentre(1).y;
  list->SetContentPositionY(1e6f);
  RunFrames(10);
  EXPECT_TRUE(isResting(0));
  EXPECT_FALSE(isResting(249));
  EXPECT_FLOAT_EQ(RowCentre(248).y - RowCentre(249).y, rowGap);
  Input::Tap(RowCentre(249));
  EXPECT_THAT(notes, ElementsAre("select 249"));
  EXPECT_EQ(list->GetChildAt(249)->GetNode()->GetComponentInChildren<UIIconBase>()->Image()->Sprite->Width(), 10);
}

// A list left alone places no row again, but a row that goes, cells that grow and a scroll are followed at once.
TEST_F(ListViewTest, AListAtRestPlacesNothingAgainUntilARowChanges) {
  const auto isResting = [this](int index) { return list->GetChildAt(index)->GetNode()->IsResting(); };
  list->Render(250);
  const auto layout = list->GetNode()->GetComponentInChildren<LayoutGroup>();
  const uint64_t settled = layout->Arrangements();
  RunFrames(5);
  EXPECT_EQ(layout->Arrangements(), settled);

  const float firstRow = RowCentre(0).y;
  // The former second row becomes row 0 and must take over the top place within one frame.
  list->RemoveChild(list->GetChildAt(0));
  RunFrames(1);
  EXPECT_FLOAT_EQ(RowCentre(0).y, firstRow);
  layout->GetComponent<GridLayout>()->CellSize.y = 120;
  RunFrames(1);
  EXPECT_FLOAT_EQ(RowCentre(0).y - RowCentre(1).y, 120);
  // With cells of 120, row 8 spans 960 to 1080 and reaches into the awake range, which ends at
  // 1000; row 9 starts at 1080.
  EXPECT_FALSE(isResting(8));  // Within a view's height of the view, which is 500 high.
  EXPECT_TRUE(isResting(9));

  // The view now covers 1000 to 1500, and rows between 500 and 2000 are awake. Row 0 ends at 120,
  // row 11 spans 1320 to 1440, and row 30 starts at 3600.
  list->SetContentPositionY(1000);
  RunFrames(1);
  EXPECT_TRUE(isResting(0));
  EXPECT_FALSE(isResting(11));
  EXPECT_TRUE(isResting(30));
}

TEST_F(ListViewTest, ALongListIsDraggedSelectedAndHeldFarFromItsTop) {
  list->Render(250);
  // Puts row 120 at the top, so rows 120 to 124 are in view. Id 129 belongs to row 128, still
  // below them.
  list->SetContentPositionY(120 * 100);
  RunFrames(10);
  EXPECT_FALSE(IsIconLoaded(129));

  // Row 124 is the lowest in view. Dragging it up by 400 in steps of 20 brings the rows down to
  // about 128 into sight.
  const Vec2 start = RowCentre(124);
  Input::PointerDown(start);
  for (int distance = 20; distance <= 400; distance += 20) {
    Input::PointerMove(start + Vec2{0, static_cast<float>(distance)});
    RunFrames();
  }
  RunSeconds(1.5f);  // The finger rests, so that the list does not glide on.
  Input::PointerUp(Input::PointerPosition());
  RunFrames(10);
  EXPECT_TRUE(IsIconLoaded(129));
  for (const int farAway : {60, 115, 135, 250}) EXPECT_FALSE(IsIconLoaded(farAway)) << farAway;

  Input::Tap(RowCentre(126));
  Input::PointerDown(RowCentre(127));
  RunSeconds(1.1f);
  // The drag has left no note of its own, and the finger is still down on row 127, so no selection
  // follows the hold yet.
  EXPECT_THAT(notes, ElementsAre("select 126", "hold 127"));
}

}  // namespace
}  // namespace Vantle
