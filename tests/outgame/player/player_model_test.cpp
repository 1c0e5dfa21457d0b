#include <gtest/gtest.h>

#include "assets/support/asset_fixtures.h"
#include "data/master_repositories.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "outgame/player/player_detail_parts.h"

namespace Vantle {
namespace {

// A player who turns the model on, off and on again before it has arrived gets one model, and sees it.
TEST(PlayerDetailCharacterModel, ASecondRequestBeforeTheModelArrivesMakesNoSecondModel) {
  PlaceAssetManagers();
  MasterPlayerRepository().Add({.id = 7, .assetbundleId = 1});
  AddCachedBundle(1, {{"template/file1_3dmodel.xml", R"(<template name="file1_3dmodel"><group/></template>)"}});
  const auto page = Layouts::Build(R"(<group component="PlayerDetailCharacterModel">
                                        <group name="stand" bind="stand" active="false"/>
                                        <group name="content" bind="content"/>
                                      </group>)");
  const auto model = page->GetComponent<PlayerDetailCharacterModel>();
  model->Show(7);
  model->Hide();
  model->Show(7);
  RunSeconds(1);

  const auto content = page->Find("content");
  ASSERT_EQ(content->ChildNodes().size(), 1u);
  EXPECT_TRUE(content->ChildNodes().front()->IsActive());
  EXPECT_TRUE(page->Find("stand")->IsActive());
}

}  // namespace
}  // namespace Vantle
