/*
 * Exercises what a player is given: items, presents, shop packs, function unlocks, gacha draws,
 * mandates and login bonuses. The tests follow one path: master rows go into their repositories, a
 * factory joins a user record to them, and the finished record is read directly or through its own
 * repository. The master rows must therefore be in place before the factory runs. A record whose
 * master row is missing is left out, in some cases with a logged error that the test announces
 * beforehand. Daily rules turn on the local calendar day, so those tests fix both the clock and
 * its offset.
 */
#include <gtest/gtest.h>

#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/user_repositories.h"
#include "data/wire/reply_records.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/gacha/gacha_payloads.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/login_bonus_information.h"
#include "domain/reward/mandate_information.h"
#include "domain/shop/diamond_shop.h"
#include "domain/support/domain_fixtures.h"
#include "support/log_expectations.h"

namespace Vantle {

namespace {

int64_t SecondsAt(const char* localTime) { return DateTime::Parse(localTime).value().UnixSeconds(); }

void FreezeInJapanAt(const char* localTime) {
  // The offset goes first, because the next line turns local text into an instant. 2024-03-01
  // 00:10 in Japan is still 15:10 on 2024-02-29 in UTC, so a day counted in UTC would give other
  // results.
  Clock::SetUtcOffset(9 * 3600);
  Clock::Freeze(SecondsAt(localTime) * 1000);
}

TEST(ItemTest, MergesTotalsAndReceivedAmountsIntoOneStackAnItem) {
  LogInTestPlayer().Money = 500;
  MasterItemRepository().AddAll({{.id = 2}, {.id = 20}});
  const SetItemInformationService service;
  const GetItemCountService count;

  ExpectLoggedError("masterItemDto is null. itemId=99");
  // Two records of item 20 make one stack of 1 + 2 = 3. Item 99 has no master row and is logged
  // and skipped without stopping the records after it. Item 2 is counted from the player's Money,
  // so the amount of 7 does not replace the 500.
  service.Set({{.id = 1, .itemId = 20, .amount = 1},
               {.id = 2, .itemId = 99, .amount = 1},
               {.id = 3, .itemId = 20, .amount = 2},
               {.id = 4, .itemId = 2, .amount = 7}});
  EXPECT_EQ(count.Get(20), 3);
  EXPECT_EQ(count.Get(99), 0);
  EXPECT_EQ(count.Get(2), 500);

  service.Add({{.id = 1, .itemId = 20, .amount = 2}});
  EXPECT_EQ(count.Get(20), 5);
  // Set states a total and Add a gain: the same record that raised the stack from 3 to 5 now puts
  // it at 2.
  service.Set({{.id = 1, .itemId = 20, .amount = 2}});
  EXPECT_EQ(count.Get(20), 2);
}

TEST(PresentTest, LeavesOutUnknownMembersAndNeverListsPastTheEnd) {
  AddTestCharacter(3).itemId = 30;
  const PresentItemInformationRepository presents;
  const std::vector<UserMailDto> mails = {{.id = 1, .itemCategoryId = 8, .itemId = 30},
                                          {.id = 2, .itemCategoryId = 8, .itemId = 31},
                                          {.id = 3, .itemCategoryId = 2, .itemId = 30},
                                          {.id = 4}};
  // Mail 2 is dropped because no character has item 31. Mail 3 names item 30 as mail 1 does, but
  // under category 2, so it stays an ordinary item with CharacterId 0.
  for (const auto& mail : mails) presents.Set(PresentItemInformationFactory().Create(mail));
  EXPECT_EQ(FieldOfEach(presents.GetAll(), &PresentContent::CharacterId), (std::vector{3, 0, 0}));
  EXPECT_EQ(PresentReceiveHistoryInformationFactory().Create({.itemCategoryId = 8, .itemId = 31}), nullptr);

  // The index is a position in the stored list 1, 3, 4, not an Id. From position 1 a request for
  // 20 is cut to the two that remain, and a start past the end gives an empty list.
  const auto ids = [&](int index, int count) {
    return FieldOfEach(presents.GetList(index, count), &PresentItemInformation::Id);
  };
  EXPECT_EQ(ids(0, 2), (std::vector{1, 3}));
  EXPECT_EQ(ids(1, 20), (std::vector{3, 4}));
  EXPECT_TRUE(ids(5, 20).empty());

  // Found through an index, as a walk finds: the earliest of a value, and what was stored or taken out since.
  const auto third = presents.Find(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Id, 3);
  EXPECT_EQ(presents.Find(2), nullptr);
  presents.Remove(third);
  EXPECT_EQ(presents.Find(3), nullptr);
  // Set does not replace here: both records keep Id 3, and Find returns the one stored first.
  presents.Set(PresentItemInformationFactory().Create({.id = 3, .itemCategoryId = 2, .itemId = 31}));
  presents.Set(PresentItemInformationFactory().Create({.id = 3, .itemCategoryId = 2, .itemId = 32}));
  EXPECT_EQ(presents.Find(3)->ItemId, 31);
  presents.Find(4)->Id = 5;  // A record that a caller changes is found by its new value.
  EXPECT_EQ(presents.Find(4), nullptr);
  EXPECT_EQ(presents.Find(5)->Id, 5);
}

TEST(DiamondShopTest, OnlyALimitedPackSellsOut) {
  UserPaymentDtoRepository().Add({.paymentId = 1, .amount = 1});
  const auto available = [](int id, int displayType, int limit) {
    return DiamondShopSaleItemFactory()
        .Create({.id = id, .paymentDisplayTypeId = displayType, .value = limit})
        ->IsPurchasePossible;
  };
  // One purchase of pack 1 is on record. It uses up a limit of 1 but not of 2, and does not count
  // against pack 2. With display type 1 the limit is not applied.
  EXPECT_FALSE(available(1, 2, 1));
  EXPECT_TRUE(available(1, 2, 2));
  EXPECT_TRUE(available(2, 2, 1));
  EXPECT_TRUE(available(1, 1, 1));
}

TEST(FunctionLockTest, JoinsTheMasterRowAndKeepsOnlyTheImagesThatAreSet) {
  MasterFunctionLockRepository().Add({.id = 3, .functionId = 11, .dialogImageUrl1 = "a", .dialogImageUrl3 = "c"});
  ExpectLoggedError("Not Found FunctionLock:4");
  const FunctionLockInformationRepository unlocks;
  // The middle number is the master row's id and the last the status. Row 4 does not exist, so
  // that unlock is logged and left out. Master row 3 is named twice, and the status of the first,
  // 1, is the one found.
  for (const auto& unlock : FunctionLockInformationFactory().CreateList({{90, 3, 1}, {91, 4, 1}, {92, 3, 2}})) {
    unlocks.Set(unlock);
  }
  EXPECT_EQ(unlocks.Find(11)->DialogImageUrl, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(unlocks.FindById(3)->Status, 1);
  // Find goes by functionId, here 11, and FindById by the master row's id, here 3.
  EXPECT_EQ(unlocks.Find(3), nullptr);
}

TEST(GachaTest, ADailyGachaComesBackAtLocalMidnight) {
  FreezeInJapanAt("2024-03-01 00:10:00");
  GachaInformationRepository().Set(
      GachaInformationFactory().Create({.id = 1, .gachaCategoryId = 2, .gachaPageId = 5, .pageButtonId = 1}));
  GachaInformationRepository().Set(
      GachaInformationFactory().Create({.id = 2, .gachaCategoryId = 3, .gachaPageId = 5, .pageButtonId = 3}));
  // The payload is built anew at each call, because Executable is worked out from the draw history
  // at creation. A payload kept from before the loop would not follow the cases.
  const auto buttons = [] { return GachaButtonPayloadFactory().Create({.Id = 5}); };
  EXPECT_TRUE(buttons()->LeftButtonGacha->Executable);
  EXPECT_EQ(buttons()->CenterButtonGacha, nullptr);

  // The calendar day decides, not the hours passed: a draw at 23:59:59 is only 10 minutes and 1
  // second old but belongs to yesterday, so the gacha is open again. A draw dated tomorrow still
  // blocks it, and an empty time counts as no draw.
  const std::pair<const char*, bool> cases[] = {{"2024-02-29 23:59:59", true},
                                                {"2024-03-01 00:00:00", false},
                                                {"2024-02-28 18:10:00", true},
                                                {"2024-03-02 08:00:00", false},
                                                {"", true}};
  for (const auto& [lastDraw, drawable] : cases) {
    // Both gachas get the same draw time, so the differing result comes from their category: the
    // one of category 3 stays open throughout.
    for (const int id : {1, 2}) {
      GachaHistoryRepository().Set(GachaHistoryFactory().Create({.gachaId = id, .executeTime = lastDraw}));
    }
    EXPECT_EQ(buttons()->LeftButtonGacha->Executable, drawable) << lastDraw;
    EXPECT_TRUE(buttons()->RightButtonGacha->Executable);
  }
}

TEST(MandateTest, IsNewUntilItHasBeenRead) {
  FreezeInJapanAt("2024-03-01 00:10:00");
  const char* const start = "2024-02-01 12:00:00";
  using enum MandateCategory;
  using enum MandateStatus;
  // Reading times matter only for order status 1. A regular mandate is new if it has a start date
  // and was not read at or after it; one second earlier is too early. Daily work goes by the local
  // day: read at 23:59 yesterday it is new again, read at 00:05 today it is not. Statuses 2 and 3
  // give Completed and Received, and 4 gives None.
  const struct {
    MandateCategory category;
    int orderStatus;
    const char* startDate;
    const char* readAt;
    MandateStatus expected;
  } cases[] = {
      {Regular, 1, start, nullptr, New},
      {Regular, 1, start, "2024-02-01 11:59:59", New},
      {Regular, 1, start, start, InProgress},
      {Regular, 1, "", nullptr, InProgress},
      {DailyWork, 1, "", "2024-02-29 23:59:00", New},
      {DailyWork, 1, "", "2024-03-01 00:05:00", InProgress},
      {DailyWork, 1, "", "2024-03-02 00:05:00", InProgress},
      {Regular, 2, start, nullptr, Completed},
      {DailyWork, 3, "", nullptr, Received},
      {Regular, 4, start, nullptr, None},
  };
  for (const auto& c : cases) {
    // A fresh record for each case keeps one case's reading time from reaching the next.
    UserLocalData saved;
    // Regular mandates keep a reading time for each order, under the id 7 used below, while daily
    // work shares a single one. The conditional yields the chosen field itself, which is then
    // assigned.
    if (c.readAt) {
      (c.category == Regular ? saved.regularMandateReadingTime[7] : saved.dailyWorkMandateReadingTime) =
          SecondsAt(c.readAt);
    }
    LocalStorage::SaveToFile(saved);
    const OrderInformationDto order{.id = 7, .orderStatus = c.orderStatus, .startDate = c.startDate};
    EXPECT_EQ(MandateInformationFactory().Create(order, c.category)->Status, c.expected) << "case " << &c - cases;
  }
}

TEST(MandateTest, StaysChallengingUntilItsRewardsAreReceived) {
  AddTestCharacter(3).itemId = 30;
  MasterItemRepository().AddAll({{.id = 2, .itemCategoryId = 2}, {.id = 30, .itemCategoryId = 8}});
  MasterOrderItemRepository().AddAll({{1, 5, 2, 100}, {2, 5, 30, 1}});
  const OrderInformationDto order{
      .id = 7, .orderStatus = 2, .orderResult = 3, .orderResultGoal = 4, .orderItemGroupId = 5};
  const MandateInformationRepository mandates;
  // Both mandates have id 7, so the category is part of the key.
  mandates.Set(MandateInformationFactory().Create(order, MandateCategory::Regular));
  mandates.Set(MandateInformationFactory().Create(order, MandateCategory::DailyWork));

  const auto daily = mandates.Find(MandateCategory::DailyWork, 7);
  EXPECT_EQ(daily->Progress.Percentage(), 0.75f);
  EXPECT_EQ(FieldOfEach(daily->RewaordItems, &MandateRewardInformation::CharacterId), (std::vector{0, 3}));

  EXPECT_TRUE(mandates.FindByStatus(MandateStatus::Received).empty());
  // The change is made on the shared record, and the searches below see it without another Set.
  // The regular mandate, completed but not received, still counts as challenging.
  daily->SetRecevedStatus("now");
  EXPECT_EQ(mandates.FindByStatus(MandateStatus::Received), SharedList<MandateInformation>{daily});
  EXPECT_EQ(mandates.FindChallengingByCategory(MandateCategory::Regular).size(), 1U);
  EXPECT_TRUE(mandates.FindChallengingByCategory(MandateCategory::DailyWork).empty());
  EXPECT_EQ(mandates.FindAchievedByCategory(MandateCategory::DailyWork), SharedList<MandateInformation>{daily});
}

TEST(LoginBonusTest, TellsWhatWasReceivedAtThisLoginFromEarlierAndComingRewards) {
  using enum LoginBonusItemStatus;
  for (const int id : {1, 2, 3}) {
    MasterLoginBonusDetailRepository().Add({.id = id, .loginBonusInformationId = 9, .loginBonusItemGroupId = id});
    MasterLoginDailyBonusDayRepository().Add(
        {.id = id, .loginDailyBonusInformationId = 9, .loginBonusItemGroupId = id});
    MasterLoginBonusItemRepository().Add({id, id, 2, 100 * id});
  }
  // The second number names the reward and the third its state: 2 was received earlier, 1 at this
  // login. Reward 3 has no row and so is not received. The monthly bonus has its own table, where
  // only day 1 is entered, although both bonuses use id 9.
  UserLoginBonusDetailRepository().AddAll({{50, 1, 2}, {51, 2, 1}});
  UserLoginDailyBonusDayRepository().Add({50, 1, 2});
  const auto statusesOf = [](const LoginBonusInformationBase& bonus) {
    std::vector<LoginBonusItemStatus> statuses;
    for (const auto& reward : bonus.RewardInformations) statuses.push_back(reward->Status);
    return statuses;
  };

  LoginBonusInformationRepository().Set(LoginBonusInformationFactory().Create({.id = 9}));
  const auto campaign = LoginBonusInformationRepository().Find(9);
  EXPECT_EQ(statusesOf(*campaign), (std::vector{AlreadyReceived, Received, NotReceved}));
  EXPECT_EQ(campaign->RewardInformations[1]->Items.at(0)->ItemCount, 200);
  // Only a reward received at this login makes this true; the month, whose one reward was received
  // earlier, gives false.
  EXPECT_TRUE(campaign->ReceiveItemExists());

  const auto month = DailyLoginBonusInformationFactory().Create({.id = 9});
  EXPECT_EQ(statusesOf(*month), (std::vector{AlreadyReceived, NotReceved, NotReceved}));
  EXPECT_FALSE(month->ReceiveItemExists());
}

}  // namespace

}  // namespace Vantle
