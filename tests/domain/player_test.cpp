/*
 * Checks how player state changes with time and use: action points recovering against a frozen
 * clock, money and experience meeting their bounds, friend and support records, and saved volume
 * options. Repository objects are made on the spot and thrown away, so the records live behind
 * them and the next temporary finds them. The level-up service takes no player argument, so
 * LogInTestPlayer has to store one before it runs. The clock is set in milliseconds, while action
 * points are stamped in seconds.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/clock.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "domain/friend/friend_information.h"
#include "domain/option/option_setting_service.h"
#include "domain/player/player_services.h"
#include "domain/support/domain_fixtures.h"

namespace Vantle {

namespace {

constexpr int64_t NowSeconds = 1'700'000'000;

TEST(ActionPointTest, RecoversOnePointEveryThreeMinutesUpToTheMaximum) {
  Clock::Freeze(NowSeconds * 1000);
  // A point takes 180 s. 1000 s give 5 points with 100 s over, so 40 becomes 45 and the next is
  // due in 80 s. Recovery stops at 50, but 60 points are not cut down to it. A stamp 400 s ahead
  // of the clock takes nothing away; its wait is 180 - (-400 % 180) = 220.
  const struct {
    int value, secondsAgo, expectedValue, expectedWait;
  } cases[] = {
      {40, 1000, 45, 80}, {40, 0, 40, 180},  {40, 180, 41, 180},  {40, 179, 40, 1},
      {49, 9999, 50, 0},  {60, 9999, 60, 0}, {40, -400, 40, 220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " points, " << c.secondsAgo << " s ago");
    const ActionPoint points(50, c.value, NowSeconds - c.secondsAgo);
    EXPECT_EQ(points.Value, c.expectedValue);
    EXPECT_EQ(points.RecoveryNextRemainingTime(), c.expectedWait);
  }
}

TEST(ActionPointTest, CarriesThePartOfAnIntervalOverToTheNextQuery) {
  Clock::Freeze(NowSeconds * 1000);
  LogInTestPlayer().ActionPoint = {50, 40, NowSeconds - 1000};
  Clock::Advance(79'000);
  EXPECT_EQ(GetPlayerService().Get()->Player->ActionPoint.Value, 45);
  // 1079 s had passed at the first query; now it is 1080 s, six full intervals. Had that query
  // restamped the points with the current time, the 179 s already waited would be lost.
  Clock::Advance(1'000);
  EXPECT_EQ(GetPlayerService().Get()->Player->ActionPoint.Value, 46);
}

// The tutorial's result sets full points of long ago to 20: they come back one by one from then on.
TEST(ActionPointTest, PointsSpentWhenFullComeBackFromTheMomentTheyWereSpent) {
  Clock::Freeze(NowSeconds * 1000);
  ActionPoint points(30, 30, NowSeconds - 86'400);
  // Spending from full restarts the interval now. With the day-old stamp kept, 86,400 / 180 = 480
  // points would be due and the next update would refill the gauge.
  points.SetCurrentActionPoint(20);
  points.UpdateElapsedTimeRecovery();
  EXPECT_EQ(points.Value, 20);
  EXPECT_EQ(points.RecoveryNextRemainingTime(), 180);
  Clock::Advance(200'000);
  points.UpdateElapsedTimeRecovery();
  EXPECT_EQ(points.Value, 21);
  EXPECT_EQ(points.RecoveryNextRemainingTime(), 160);
}

TEST(PlayerTest, BoundsMoneyAndActionPointsAndKeepsTheSupportFixed) {
  Player player{.ActionPoint = {50, 980, 0}, .Money = 99'999'995};
  player.AddMoney(INT_MAX);
  EXPECT_EQ(player.Money, 99'999'999);

  // 980 is far above the recovery maximum of 50, yet IsMax is false: it tests the ceiling of 999,
  // where 980 + 50 stops.
  EXPECT_FALSE(player.ActionPoint.IsMax());
  player.ActionPoint.AddValue(50, 0);
  EXPECT_EQ(player.ActionPoint.Value, 999);
  EXPECT_TRUE(player.ActionPoint.IsMax());

  player.SetSupportFixedFlag(true);
  player.SetSupportFixedFlag(false);
  EXPECT_TRUE(player.SupportFixedFlag);
}

TEST(PlayerTest, ANewUserStartsAtTheFirstLevelWithFullActionPoints) {
  MasterLevelRepository().Add({.id = 1, .levelNumber = 1, .experience = 30, .maxFriend = 20, .maxStamina = 25});
  const auto player = PlayerFactory().Create({.id = 5, .stamina = 3, .levelExperience = 12}, {.comment = "hello"});
  EXPECT_EQ(player->Level, 1);
  // The record's stamina of 3 gives way to the level row's maxStamina, while its 12 experience
  // counts: 30 - 12 = 18 remain.
  EXPECT_EQ(player->ActionPoint.Value, 25);
  EXPECT_EQ(player->ExperiencePoint.Difference(), 18);
  EXPECT_EQ(player->MaxFriendCount, 20);
  EXPECT_EQ(player->Comment, "hello");

  PlayerRepository().Set(player);
  EXPECT_EQ(MessageThrownBy([&] { PlayerRepository().Set(player); }), "player exist.");
}

TEST(PlayerTest, ExperienceRunsOverSeveralLevelsAndStopsAtTheCap) {
  MasterLevelRepository().AddAll({{.levelNumber = 11, .experience = 150, .maxStamina = 31},
                                  {.levelNumber = 12, .experience = 300, .maxStamina = 32},
                                  {.levelNumber = 60, .experience = 5000, .maxStamina = 80}});
  // Level 10 with 100 of 200 earns 350: 450 - 200 leaves 250 at level 11, and 250 - 150 leaves 100
  // of 300 at level 12. Reaching 60 sets the gauge to 0 of 0 despite the 5000 in its row. A player
  // already at 60 gains no level, so the stamina maximum stays 30.
  const struct {
    int level, max, value, earned;
    std::vector<int> levelGaugeAndStamina;
  } cases[] = {
      {10, 200, 100, 99, {10, 200, 199, 30}},  {10, 200, 100, 100, {11, 150, 0, 31}},
      {10, 200, 100, 350, {12, 300, 100, 32}}, {59, 1000, 900, 250, {60, 0, 0, 80}},
      {60, 0, 0, 250, {60, 0, 0, 30}},
  };
  Player& player = LogInTestPlayer();
  for (const auto& c : cases) {
    player = {.Level = c.level, .ExperiencePoint = {c.max, c.value}, .ActionPoint = {30, 30, 0}};
    PlayerLevelUpService().AddExperiencePoint(c.earned);
    const ExperiencePoint& gauge = player.ExperiencePoint;
    EXPECT_EQ((std::vector{player.Level, gauge.Max, gauge.Value, player.ActionPoint.Max}), c.levelGaugeAndStamina);
    EXPECT_EQ(player.ActionPoint.Value, 30);
  }
}

TEST(FriendTest, KeepsOneRecordAUserInEachTable) {
  AddTestCharacter(4).characterRarityId = 5;
  const std::vector<UserInformationDto> users = {
      {.userId = 1, .userName = "old", .characterId = 4},
      {.userId = 2, .characterId = 999, .lastPlayedUnixTime = "yesterday"},
      {.userId = 1, .userName = "new", .characterId = 4},
  };
  const FriendInformationRepository friends;
  // User 1 comes twice, and the later record takes the earlier one's place. An unknown character
  // or an unreadable play time does not keep user 2 out.
  for (const auto& record : FriendInformationFactory().CreateList(users)) friends.Set(record);
  friends.Remove(3);

  EXPECT_EQ(FieldOfEach(friends.FindAll(), &FriendInformation::UserId), (std::vector{1, 2}));
  EXPECT_EQ(friends.Find(1)->Name, "new");
  EXPECT_EQ(friends.Find(1)->Rarity, Rarity::Rarity5);
  EXPECT_EQ(friends.Find(2)->LastPlayTime, friends.Find(1)->LastPlayTime);
  EXPECT_TRUE(FriendRequestInformationRepository().FindAll().empty());
}

TEST(FriendTest, TheChosenSupportOutlivesItsList) {
  const SupportPlayerInformationRepository supports;
  // Both records belong to user 9, so the running Id, 1 and then 2, is what tells them apart.
  for (int i = 0; i < 2; ++i)
    supports.Set(SupportPlayerInformationFactory().Create(supports.Count() + 1, {.userId = 9}));
  supports.SetSelectSupportPlayer(supports.Find(2));
  supports.Clear();
  EXPECT_EQ(supports.Count(), 0);
  EXPECT_EQ(supports.SelectedSupportPlayer()->Id, 2);
}

TEST(OptionSettingTest, SavesBesideTheRestOfTheUserRecordAndAppliesTheVolumes) {
  struct Mixer : VolumeControl {
    std::vector<float> volumes = {0, 0, 0};
    void SetBgmVolume(float volume) override { volumes[0] = volume; }
    void SetSeVolume(float volume) override { volumes[1] = volume; }
    void SetVoiceVolume(float volume) override { volumes[2] = volume; }
  } mixer;
  // The key is stored first, so a Save that wrote a fresh record instead of updating this one
  // would lose it.
  const auto user = LocalStorage::LoadFromFile<UserLocalData>();
  user->uuId = "key";
  LocalStorage::SaveToFile(user);

  const OptionSettingService service(mixer);
  service.Reflection();
  EXPECT_EQ(mixer.volumes, (std::vector{0.5f, 0.5f, 0.5f}));

  const OptionPayload changed(0.1f, 0.2f, 0.3f, false, 2);
  EXPECT_FALSE(service.Equals(service.Load(), changed));
  service.Save(changed);
  service.Reflection();
  EXPECT_TRUE(service.Equals(service.Load(), changed));
  EXPECT_EQ(mixer.volumes, (std::vector{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "key");
}

}  // namespace

}  // namespace Vantle
