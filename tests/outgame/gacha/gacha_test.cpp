#include <gtest/gtest.h>

#include "domain/player/player.h"
#include "domain/support/domain_fixtures.h"
#include "engine/scene/scenes.h"
#include "engine/support/frames.h"
#include "outgame/gacha/gacha_screen.h"
#include "outgame/gacha/gacha_services.h"
#include "outgame/gacha/gacha_view_item.h"
#include "outgame/gacha/pick_up_member.h"

namespace Vantle {
namespace {

Ref<Node> LoadIdleGachaScene() {
  const auto root = Scenes::LoadNow("GachaScene");
  root->GetComponent<GachaScene>()->SetEnabled(false);  // Or it would ask for the schedule.
  return root;
}

TEST(GachaTest, AFriendDrawRunsAsOftenAsTheBalanceAndTheGachaAllow) {
  struct Case {
    int balance, price, most, executions;
  };
  Player& player = LogInTestPlayer();
  for (const Case& row : {Case{25, 10, 10, 2}, {5, 10, 10, 1}, {250, 10, 10, 10}, {250, 10, 1, 1}, {250, 0, 10, 1}}) {
    player.GachaPoint = row.balance;
    GachaInformationRepository().Clear();
    GachaInformationRepository().Set(
        Share(GachaInformation{.GachaId = 3, .UseItemId = 3, .Amount = row.price, .MaxDrawCount = row.most}));
    EXPECT_EQ(GetFriendGachaAmountService().Get(3), row.executions) << row.balance << " for " << row.price;
  }
}

TEST(GachaTest, APageWithoutPickupsShowsNobodyAndStandsStill) {
  const auto root = LoadIdleGachaScene();
  root->GetComponentInChildren<PickUpMember>()->Show(PickUpMember::State::eventScout);
  RunSeconds(5);
  EXPECT_EQ(root->Find("PickUp1")->LocalPosition().x, 0);
}

TEST(GachaTest, AnAddressThatEndsInNoFileNameCompletesWithoutAPicture) {
  const auto title = Node::Create("Title")->AddComponent<GachaTitleImage>();
  bool completed = false;
  title->OnLoadCompleteHandler = [&completed] { completed = true; };
  title->LoadImage("http://example.invalid/gacha/..");
  EXPECT_TRUE(completed);
  EXPECT_EQ(title->GetTexture(), nullptr);
}

}  // namespace
}  // namespace Vantle
