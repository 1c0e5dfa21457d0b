/*
 * Checks the header's action point countdown, its rotating banner window and the banner ticker on
 * the main scene. Each banner's picture has a width equal to its order, so a hit test at a point
 * tells which banner is there, and sampling that point over simulated time gives the sequence.
 */
#include <gmock/gmock.h>

#include "assets/support/asset_fixtures.h"
#include "base/clock.h"
#include "base/files.h"
#include "core/storage/local_storage_manager.h"
#include "domain/support/domain_fixtures.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/image.h"
#include "engine/window/desktop.h"
#include "ui/banners/banner_ticker.h"
#include "ui/framework/screen_probes.h"
#include "ui/header/common_header.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

using testing::ElementsAre;

struct HeaderTest : testing::Test {
  static constexpr Vec2 BannerCentre{0, 460};

  void SetUp() override {
    PlaceMainScene();
    header = CommonHeader::GetInstance();
    header->Show();
  }

  // A banner's picture is as wide as its place in the order, counted from 1.
  static void AddBanners(int count) {
    // Added from last to first, so a sequence that follows the order cannot come from insertion.
    for (int order = count; order >= 1; --order) {
      const std::string address = "http://example.test/" + std::to_string(order);
      Files::Write(LocalStorageManager::GetDirPathBannerImage() + std::to_string(order) + ".svg", SquareSvg(order));
      MasterBannerRepository().Add(MasterBannerDto{order, 3, address + ".svg", address, 0, order});
    }
  }
  // Gives 0 where nothing can be pressed.
  static int BannerAt(Vec2 point) {
    const auto node = HitTest(point).Pressed;
    return node ? static_cast<int>(node->GetComponent<Image>()->Sprite->Width()) : 0;
  }
  // Samples first and waits afterwards, so one more period has passed when it returns.
  static std::vector<int> WatchBanners(Vec2 point, int count, float period) {
    std::vector<int> seen;
    for (int i = 0; i < count; ++i, RunSeconds(period)) seen.push_back(BannerAt(point));
    return seen;
  }
  // The half second lets the banners settle before the next look.
  static void Swipe(float distance) {
    Input::PointerDown(BannerCentre);
    Input::PointerMove(BannerCentre + Vec2{distance, 0});
    Input::PointerUp(Input::PointerPosition());
    RunSeconds(0.5f);
  }

  Ref<CommonHeader> header;
};

// The 200 seconds gone by are enough for one point but not two: 48 becomes 49, and the countdown
// starts again for the last one.
TEST_F(HeaderTest, TheCountdownCreditsActionPointsAndStopsWhenTheyAreFull) {
  LogInTestPlayer().ActionPoint = ActionPoint(50, 48, Clock::UnixSeconds() - 200);
  header->SetActionPointRecoverRemainingTime(1);
  RunFrames();
  EXPECT_TRUE(IsTextOnScreen("49/50"));
  EXPECT_TRUE(IsTextOnScreen("02:"));

  PlayerRepository::LoggedInPlayer().ActionPoint.Value = 50;
  RunFrames();
  // Once full, the countdown has stopped, so this drop is not picked up and the header still shows
  // 50/50.
  PlayerRepository::LoggedInPlayer().ActionPoint.Value = 1;
  RunFrames();
  EXPECT_TRUE(IsTextOnScreen("50/50") && IsTextOnScreen("00:00"));
}

TEST_F(HeaderTest, BannersTakeTurnsInOrderAndASwipeEndsThat) {
  AddBanners(5);
  header->ShowBannerWindow();
  RunSeconds(1);
  EXPECT_THAT(WatchBanners(BannerCentre, 6, 4), ElementsAre(2, 3, 4, 5, 1, 2));

  // Too short to turn a banner: 3 is followed by 4, and the rotation goes on.
  Swipe(100);
  EXPECT_THAT(WatchBanners(BannerCentre, 2, 4), ElementsAre(3, 4));
  // Each long swipe to the right goes back one banner, from 5 to 3 in two. After that 3 stays,
  // even over nine seconds.
  Swipe(330);
  Swipe(330);
  EXPECT_THAT(WatchBanners(BannerCentre, 2, 9), ElementsAre(3, 3));
  Input::Tap(BannerCentre);
  EXPECT_EQ(Desktop::LastOpenedUrl(), "http://example.test/3");

  header->ShowSubHeader("title");
  RunSeconds(0.3f);
  EXPECT_EQ(BannerAt(BannerCentre), 0);
}

TEST_F(HeaderTest, OneBannerFillsEverySlot) {
  AddBanners(1);
  header->ShowBannerWindow();
  RunSeconds(1);
  EXPECT_THAT(WatchBanners(BannerCentre, 3, 4), ElementsAre(1, 1, 1));
}

TEST_F(HeaderTest, WithoutBannersTheWindowStaysHidden) {
  header->ShowBannerWindow();
  RunSeconds(5);
  EXPECT_FALSE(HitTest(BannerCentre).Target);
}

TEST_F(HeaderTest, TheTickerChangesItsBannerEveryTenSeconds) {
  AddBanners(3);
  Layouts::Build("<SubHeaderHome/>")->GetComponent<SubHeaderHome>()->Show();
  RunSeconds(1);
  EXPECT_THAT(WatchBanners({0, 0}, 5, 10), ElementsAre(1, 2, 3, 1, 2));
}

}  // namespace
}  // namespace Vantle
