/*
 * Covers the equipment screens from a single grid up to whole pages. Grid and panel tests build a
 * layout and hand it payloads; command tests script the server's answer and check the
 * repositories; page tests open a scene and tap it, so a sale runs from the button through the
 * service and back to the grid. Pieces, screen arguments and saved sort settings are shared state,
 * so they are put in place before the screen that reads them is opened.
 */
#include <gtest/gtest.h>

#include "base/codec/json.h"
#include "core/constants/game_color.h"
#include "core/constants/game_constant.h"
#include "core/storage/player_prefs_utils.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/result_code.h"
#include "domain/equipment/equipment_sorting.h"
#include "domain/organization/organization_information.h"
#include "domain/support/domain_fixtures.h"
#include "engine/input/input.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "net/support/network_fixture.h"
#include "outgame/equipment/equipment_list_screen.h"
#include "outgame/equipment/equipment_services.h"
#include "outgame/equipment/equipment_sort_screen.h"
#include "outgame/equipment/select_screen.h"
#include "support/log_expectations.h"
#include "ui/framework/sub_scene_manager.h"
#include "ui/support/main_scene_fixture.h"
#include "ui/widgets/card_grid_height.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/toggle_button.h"

namespace Vantle {
namespace {

// The item id is kept apart from the piece's own id, as with 1002 for piece 2, so that mixing them
// up would make a lookup miss.
std::shared_ptr<EquipmentInformation> Piece(int id, int reinforceCount = 0, bool maxLevel = false) {
  return Share(EquipmentInformation{
      .UserEquipmentId = id, .ItemId = 1000 + id, .MaxLevel = maxLevel, .ReinforceCount = reinforceCount});
}

// Numbers the pieces from 1, so a tile can be found by its position. All of them carry the same
// equipped flag, and a count of 0 gives an empty list.
SharedList<EquipmentPayload> Payloads(int count, bool equipped = false) {
  SharedList<EquipmentPayload> payloads;
  for (int id = 1; id <= count; ++id) payloads.push_back(Share(EquipmentPayload{Piece(id), equipped}));
  return payloads;
}

// The two strings are pasted into the markup as they are, which lets a test add attributes or an
// extra child. The grid is initialised here, before it is given any pieces.
Ref<EquipmentListView> BuildGrid(const std::string& attributes = "", const std::string& children = "") {
  const auto grid = Layouts::Build("<EquipmentGrid " + attributes + ">" + children + "</EquipmentGrid>")
                        ->GetComponent<EquipmentListView>();
  grid->Initialize();
  return grid;
}

std::string TextOf(const Ref<EquipmentListViewItem>& tile, const char* name) {
  return tile->GetNode()->Find(name)->GetComponent<Label>()->Text;
}

// The icons need the main scene's icon cache.
class EquipmentGrid : public testing::Test {
 protected:
  EquipmentGrid() { PlaceMainScene(); }
};
using RecipeGrid = EquipmentGrid;
using EquipmentPanel = EquipmentGrid;

TEST_F(EquipmentGrid, IsAsHighAsItsRowsOfFive) {
  const auto grid = BuildGrid();
  const auto& layout = *grid->GetNode()->GetComponentInChildren<GridLayout>();
  // Sizes are taken from the layout itself, so the expected heights follow a change of the tile or
  // the gap.
  const float cell = layout.CellSize.y, gap = layout.Spacing.y;
  // A started row counts in full, and gaps lie only between rows: 7 entries need two rows and one
  // gap, 11 need three rows and two gaps. Without entries the height is 0 and not a negative gap.
  for (const auto& [entries, height] : std::vector<std::pair<int, float>>{
           {0, 0}, {5, cell}, {7, 2 * cell + gap}, {10, 2 * cell + gap}, {11, 3 * cell + 2 * gap}}) {
    EXPECT_EQ(CardGridHeight(entries, cell, gap), height) << entries << " entries";
  }
  grid->CreateChilden(Payloads(11));
  // The same formula has to reach the real grid, whose node takes the height once its tiles exist.
  EXPECT_EQ(layout.GetNode()->Height(), 3 * cell + 2 * gap);
}

TEST_F(EquipmentGrid, ShowsTheCountOnlyOfAReinforcedPieceAndMarksItsState) {
  const auto grid = BuildGrid();
  // Reinforced twice and at its maximum, so its label must read MAX in place of +2.
  auto marked = Piece(3, 2, true);
  marked->IsProtected = marked->IsNew = true;
  grid->CreateChilden({Share(EquipmentPayload{Piece(1, 0, true)}), Share(EquipmentPayload{Piece(2, 4)}),
                       Share(EquipmentPayload{marked, true})});

  // This piece is at its maximum level as well, but a reinforcement count of 0 leaves the label
  // empty.
  EXPECT_EQ(TextOf(grid->Find(1), "reinforceCount"), "");
  EXPECT_EQ(TextOf(grid->Find(2), "reinforceCount"), "+4");
  EXPECT_EQ(grid->Find(2)->GetNode()->Find("reinforceCount")->GetComponent<Label>()->Color, GameColor::TextWhite);
  EXPECT_EQ(TextOf(grid->Find(3), "reinforceCount"), "MAX");
  EXPECT_EQ(grid->Find(3)->GetNode()->Find("reinforceCount")->GetComponent<Label>()->Color, GameColor::TextOrange);
  // Piece 1 has none of the three states and piece 3 has them all, so each mark is seen both off
  // and on.
  for (const char* mark : {"protectIcon", "labelNew", "labelEquip"}) {
    EXPECT_FALSE(grid->Find(1)->GetNode()->Find(mark)->IsActive()) << mark;
    EXPECT_TRUE(grid->Find(3)->GetNode()->Find(mark)->IsActive()) << mark;
  }
}

// The longest count, "MAX", and the tag of a carried piece share the tile's bottom edge without touching.
TEST_F(EquipmentGrid, ACarriedPieceAtItsMaximumShowsItsTagBesideTheCount) {
  const auto grid = BuildGrid();
  AllowLoggedError("アセットバンドルが存在しません");  // The piece's icon, which this grid has no bundle for.
  grid->CreateChilden({Share(EquipmentPayload{Piece(1, 10, true), true})});
  // One frame lets the layout settle, since the positions are compared in world space below.
  RunFrames(1);
  const Ref<Node> tile = grid->Find(1)->GetNode();
  const auto count = tile->Find("reinforceCount")->GetComponent<Label>();
  ASSERT_EQ(count->Text, "MAX");
  // Measures the text as drawn and not the label's box, which may be wider than its text.
  const Rect ink = count->GetNode()->WorldTransform().Bounds(count->TextRect());
  const Rect tag = tile->Find("labelEquip")->WorldRect();
  // The outline reaches beyond the text, so its width is taken off the left edge before the
  // comparison with the tag's right edge.
  EXPECT_GE(ink.x - count->OutlineWidth, tag.x + tag.width) << "the tag ends at " << tag.x + tag.width;
  EXPECT_LE(ink.x + ink.width, tile->WorldRect().x + tile->WorldRect().width);
}

TEST_F(EquipmentGrid, CanRefuseCarriedPiecesAndKeepsTheExpansionLast) {
  // The attribute makes the grid refuse carried pieces, and the bound image is the tile that has
  // to stay at the end.
  const auto grid = BuildGrid(R"(equipped="false")", R"(<image name="Expansion" bind="extensionButton" size="124"/>)");
  auto payloads = Payloads(2);
  payloads[1]->Equipped = true;
  grid->CreateChilden(payloads);
  int picked = 0;
  grid->OnSelectHandler = [&](const ListViewBase::Item&) { ++picked; };

  // Piece 2 is carried, so the grid swallows the selection and the handler is not called; piece 1
  // passes through the same call and is counted.
  grid->SelectItem(ListViewBase::Item(grid->Find(2).Get()));
  EXPECT_EQ(picked, 0);
  EXPECT_FALSE(grid->Find(2)->Selectable());
  grid->SelectItem(ListViewBase::Item(grid->Find(1).Get()));
  EXPECT_EQ(picked, 1);

  // A tile added later would naturally land behind the expansion tile, so the grid has to move
  // that one back to the end.
  grid->AddChild(Share(EquipmentPayload{Piece(3)}));
  const auto& tiles = grid->GetNode()->GetComponentInChildren<GridLayout>()->GetNode()->Children();
  EXPECT_EQ(tiles.back()->Name, "Expansion");
}

TEST_F(RecipeGrid, SaysSoWhenThereIsNoRecipe) {
  const auto grid = Layouts::Build("<RecipeGrid/>")->GetComponent<EquipmentRecipeListView>();
  grid->Initialize();
  const auto message = grid->GetNode()->Find("message")->GetComponent<Label>();
  // An empty list is passed on purpose: the message appears as a result of filling the grid, not
  // of building it.
  grid->CreateChilden({});
  EXPECT_TRUE(message->GetNode()->IsActive());
  EXPECT_EQ(message->Text, "所持しているアイテムがありません");
  // One recipe is enough to take the message away again, on the same grid.
  grid->CreateChilden({Share(EquipmentRecipePayload{Share(EquipmentRecipeInformation{.UserReceipeId = 1}), true})});
  EXPECT_FALSE(message->GetNode()->IsActive());
}

// The panel's sale button, after the page was rebuilt behind it: it follows the piece shown, not the last toggle.
TEST_F(EquipmentPanel, RefusesTheSaleOfTheShownPieceOnceProtectedOrCarried) {
  // Contains just the children that the panel binds, with the sale button named so that the test
  // can find it.
  const auto panel = Layouts::Build(R"(
    <group component="EquipmentItemInformation">
      <ItemIcon bind="itemIcon" rarityBind="rarityIcon"/>
      <text bind="reinforceCount"/><text bind="itemName"/><text bind="description"/><text bind="grade"/>
      <button name="Sale" style="secondary" bind="saleButton"/>
      <button style="primary" bind="reinforcementButton"/>
      <image bind="LockKey"/><text bind="ReleaseLevel"/>
    </group>)")
                         ->GetComponent<EquipmentItemInformation>();
  const auto sale = panel->GetNode()->Find("Sale")->GetComponent<ImageButton>();
  const auto shown = Piece(1);
  // The panel is reloaded from the same object that the test goes on changing.
  EquipmentInformationRepository().Set(shown);
  // The team starts without equipment, so the piece counts as not carried and the sale is open at
  // first.
  OrganizationInformationRepository().Set(Share(OrganizationInformation{.SetNumber = 1}));

  panel->Set(EquipmentPayloadFactory(false).Create(shown));
  EXPECT_FALSE(sale->Disabled());
  shown->SetProtect(true);
  // Changing the piece does not redraw the button; the reload does.
  panel->ReloadSelectItem();
  EXPECT_TRUE(sale->Disabled());

  // Protection is lifted before the piece is equipped, so the second refusal can come only from
  // its being carried.
  shown->SetProtect(false);
  panel->ReloadSelectItem();
  EXPECT_FALSE(sale->Disabled());
  // Equips the shown piece, whose id is 1, on the only team.
  OrganizationInformationRepository().GetAll().front()->SetUserEquipmentId(1);
  panel->ReloadSelectItem();
  EXPECT_TRUE(sale->Disabled());
}

class EquipmentSortPage : public EquipmentGrid {
 protected:
  Ref<EquipmentSortScreen> Open(EquipmentSortTarget target) {
    // The target travels in the screen arguments, so they have to be set before the scene changes;
    // the page picks its saved setting by them.
    ScreenManager::Instance()->SetArgments(EquipmentScreenArguments(target));
    SubSceneManager::Instance()->Change<EquipmentSortScene>();
    // Gives the change of scene time to finish before the screen is looked up.
    RunSeconds(0.5f);
    return Stage::Root().Find("EquipmentSortScene")->GetComponentInChildren<EquipmentSortScreen>();
  }
};

TEST_F(EquipmentSortPage, ReopensWithTheSavedChoiceOfItsOwnTarget) {
  // Saved for the equipment list only. The values differ from the defaults seen below, so finding
  // them again shows that they were loaded.
  SaveSortingEquipmentListService().Save(SortingOrderType::Ascending, EquipmentSortingType::GetDate,
                                         {Attribute::Spade, Attribute::Clubs}, {Rarity::Rarity2}, 8);
  const auto screen = Open(EquipmentSortTarget::Equipment);
  EXPECT_EQ(screen->GetSortingOrderType(), SortingOrderType::Ascending);
  EXPECT_EQ(screen->GetSortingType(), EquipmentSortingType::GetDate);
  EXPECT_EQ(screen->GetAttributeFilterCondition(), (std::vector{Attribute::Spade, Attribute::Clubs}));
  EXPECT_EQ(screen->GetRarityFilterCondition(), std::vector{Rarity::Rarity2});

  // Nothing was saved for recipes, so this page shows the defaults: descending by rarity, with all
  // four attributes and all six rarities ticked. The equipment's choice must not leak into it.
  const auto recipes = Open(EquipmentSortTarget::Recipe);
  EXPECT_EQ(recipes->GetSortingOrderType(), SortingOrderType::Descending);
  EXPECT_EQ(recipes->GetSortingType(), EquipmentSortingType::Rarity);
  EXPECT_EQ(recipes->GetAttributeFilterCondition().size(), 4);
  EXPECT_EQ(recipes->GetRarityFilterCondition().size(), 6);
}

class EquipmentCommands : public NetworkTest {
 protected:
  EquipmentCommands() {
    // Two pieces, so that after one is sold the other shows that nothing else was removed.
    for (const int id : {1, 2}) EquipmentInformationRepository().Set(Piece(id));
  }

  Player& player = LogInTestPlayer();
};

TEST_F(EquipmentCommands, ASaleTakesThePieceFromBothListsAndSetsTheGold) {
  server.Answer(SaveSaleEquipmentRequestDto::Path,
                ScriptedReply::Of(SaveSaleEquipmentResponseDto{.totalGameMoney = 700}));
  std::shared_ptr<SellEquipmentResultPayload> result;
  const auto service = std::make_shared<SellEquipmentService>();
  service->OnCompleteHandler = [&](const std::shared_ptr<SellEquipmentResultPayload>& payload) { result = payload; };
  service->Sell(2);
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(result->EquipmentInformation->UserEquipmentId, 2);
  // The reply's total becomes the balance; no price is added up locally.
  EXPECT_EQ(player.Money, 700);
  // The repository keeps a sorted list beside its main one. A piece left in either would still
  // turn up on some screen, so both are checked.
  EXPECT_EQ(FieldOfEach(EquipmentInformationRepository().GetAll(), &EquipmentInformation::UserEquipmentId),
            std::vector{1});
  EXPECT_EQ(FieldOfEach(EquipmentInformationRepository().SortList(), &EquipmentInformation::UserEquipmentId),
            std::vector{1});
}

TEST_F(EquipmentCommands, ARefusedSaleChangesNothing) {
  // A small amount of its own, so that any gold written by the refused sale would show.
  player.Money = 10;
  server.Answer(SaveSaleEquipmentRequestDto::Path, ScriptedReply::WithCode(ResultCode::ILLEGAL_REQUEST_PARAMETER));
  bool completed = false;
  const auto service = std::make_shared<SellEquipmentService>();
  service->OnCompleteHandler = [&](const auto&) { completed = true; };
  service->Sell(2);
  FinishExchanges();
  EXPECT_FALSE(completed);
  EXPECT_EQ(player.Money, 10);
  EXPECT_EQ(EquipmentInformationRepository().Count(), 2);
  // The player is told of the refusal by a popup, while the service's own handler stays silent.
  EXPECT_NE(ui->Shown, Popup::None);
}

TEST_F(EquipmentCommands, ProtectionIsSentOnlyWhenItChanges) {
  std::vector<bool> reports;
  // Makes a new service for each request and finishes its exchange at once, so the reports come in
  // the order of the calls.
  const auto protect = [&](int id, bool flag) {
    const auto service = std::make_shared<ProtectEquipmentService>();
    service->OnCompleteHandler = [&](bool changed) { reports.push_back(changed); };
    service->Protect(id, flag);
    FinishExchanges();
  };
  // Piece 1 is unprotected already and piece 9 does not exist. Neither leads to a request, yet
  // both report false, so a caller still hears that it is over.
  protect(1, false);
  protect(9, true);
  EXPECT_TRUE(server.ReceivedPaths().empty());
  protect(1, true);
  // Exactly one path after three calls: only the real change was sent.
  EXPECT_EQ(server.ReceivedPaths(), std::vector<std::string>{SaveEquipmentFavoriteRequestDto::Path});
  EXPECT_TRUE(EquipmentInformationRepository().Find(1)->IsProtected);
  EXPECT_EQ(reports, (std::vector{false, false, true}));
}

// The equipment page with its panel, where the piece shown need not be a tile that is still there.
class EquipmentPage : public EquipmentCommands {
 protected:
  EquipmentPage() {
    AllowLoggedError("アセットバンドルが存在しません");  // These pieces have no icons.
    PlaceMainScene();
    // The page offers an expansion of the equipment limit, whose amount and price come from this
    // shop row.
    MasterShopRepository().Add({.id = GameConstant::SHOP_ID_ITEM_LIMIT_EXPAND, .amount = 10, .chargeMoney = 5});
    player.MaxEquipmentCount = 30;
    // The default reply will do, since the page tests look at the pieces and not at the gold.
    server.Answer(SaveSaleEquipmentRequestDto::Path, ScriptedReply::Of(SaveSaleEquipmentResponseDto{}));
  }

  // Arguments first, then the change of scene, as the screen reads its tab and the unlock check
  // from them.
  Ref<EquipmentListScreen> Open(bool unLockCheck) {
    ScreenManager::Instance()->SetArgments(EquipmentListScreenArguments(EquipmentListTabIndex::Equipment, unLockCheck));
    SubSceneManager::Instance()->Change<EquipmentListScene>();
    RunSeconds(0.5f);
    return Stage::Root().Find("EquipmentListScene")->GetComponentInChildren<EquipmentListScreen>();
  }

  // Goes through the input at the node's centre and does not call the handler directly, so the
  // button must really be placed and reachable. The wait lets a popup open or close.
  static void Tap(const std::string& name) {
    Input::Tap(Stage::Root().Find(name)->WorldRect().Center());
    RunSeconds(0.7f);
  }

  // Sells what the panel shows, and tells which piece was sent.
  int SellShown() {
    // The first tap only asks for confirmation; the sale is sent after the yes in the popup.
    Tap("SaleButton");
    Tap("ConfirmPopup/ButtonImageYes");
    FinishExchanges();
    RunSeconds(0.5f);
    const auto received = server.Received();
    // Returns 0 when nothing was sent, an id that no piece here has. Otherwise the id is read from
    // the body of the latest request, so it tells what was sold and not what the screen claims.
    return received.empty() ? 0
                            : FromJson<SaveSaleEquipmentRequestDto>(received.back().Body).userEquipmentDtoList.at(0).id;
  }

  // Finds the grid anew at each call, so no reference is kept across a rebuild of the page.
  static Ref<EquipmentListView> Grid() {
    return Stage::Root().Find("EquipmentListScene")->GetComponentInChildren<EquipmentListView>();
  }
};

TEST_F(EquipmentPage, TheUnlockNoticeShowsTheFirstPieceAndItsSaleRemovesThatPiece) {
  // No tile is tapped in this test: the unlock check alone opens the panel, on piece 1.
  Open(true);
  EXPECT_TRUE(Stage::Root().Find("EquipmentListScene")->GetComponentInChildren<EquipmentItemInformation>()->IsActive());
  EXPECT_EQ(SellShown(), 1);
  EXPECT_FALSE(Grid()->Find(1));
  EXPECT_TRUE(Grid()->Find(2));
}

TEST_F(EquipmentPage, AfterARebuildTheSaleStillActsOnThePieceShown) {
  const auto screen = Open(false);
  // Piece 2 is chosen because the page would start with 1; a selection lost in the rebuild would
  // then show as the wrong id.
  Grid()->SelectItem(ListViewBase::Item(Grid()->Find(2).Get()));
  // Rebuilds the tiles while the panel stays open, so the sale must go by the piece and not by the
  // tile once tapped.
  screen->Relaod();
  RunFrames(2);
  EXPECT_EQ(SellShown(), 2);
  EXPECT_FALSE(Grid()->Find(2));
  EXPECT_EQ(Grid()->ChildCount(), 1);
}

// Arguments that the recipe tab left behind must not make the selection page's sort order the recipes.
TEST_F(EquipmentPage, TheSelectionPageSortsTheEquipmentWhateverArgumentsWereLeft) {
  // These are the arguments that the recipe tab leaves; the selection page is opened without
  // setting its own.
  ScreenManager::Instance()->SetArgments(EquipmentScreenArguments(EquipmentSortTarget::Recipe));
  SubSceneManager::Instance()->Change<EquipmentSelectScene>();
  RunSeconds(0.5f);
  Stage::Root().Find("EquipmentSelectScene")->GetComponentInChildren<EquipmentSelectScreen>()->OnSortButtonClick();
  RunSeconds(0.5f);
  const auto sort = Stage::Root().Find("EquipmentSortScene")->GetComponentInChildren<EquipmentSortScreen>();
  // Confirming saves the choice, and the key it is saved under tells which target the sort page
  // was opened for.
  sort->OnExecutionButtonClick();
  RunSeconds(0.5f);
  EXPECT_TRUE(PlayerPrefsUtils::GetObject<EquipmentSortSetting>("SortEquipmentList"));
  // The recipes' key must stay empty, or the sort page has followed the arguments left behind.
  EXPECT_FALSE(PlayerPrefsUtils::GetObject<EquipmentSortSetting>("SortEquipmentRecipeList"));
}

}  // namespace
}  // namespace Vantle
