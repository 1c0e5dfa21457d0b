/*
 * Runs the services that list mandates and collect their rewards against a scripted server, with
 * the clock frozen at noon. A reply is built from orders, served once, and checked through the
 * payload handed to the completion handler, the repository that the services fill, and the
 * player's balances. Listing has a lasting effect: a mandate shown once is no longer new, so the
 * order of fetches inside a test is part of what it checks. The reward tests list a mandate first
 * and then collect it, with replies that succeed, are refused, or fail at different points of the
 * take-in.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/files.h"
#include "base/text.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/texts/mandates.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/reward_dto.h"
#include "domain/member/member_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/reward/mandate_services.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {
namespace VANTLE_UNITY_ID {  // This file's own enumerators and helpers, apart from its batch's other files.

using enum MandateCategory;
using enum MandateStatus;

constexpr int Open = 1, Achieved = 2, Taken = 3;  // The wire's order statuses.
using Orders = std::vector<OrderInformationDto>;

// Every one of the four lists is assigned, so an argument left out reaches the service as an empty
// list.
GetMyOrdersResponseDto Reply(Orders regular, Orders daily = {}, Orders regularTaken = {}, Orders dailyTaken = {}) {
  GetMyOrdersResponseDto reply;
  reply.orderInformationDtoList = std::move(regular);
  reply.dailyOrderInformationDtoList = std::move(daily);
  reply.receivedOrderInformationDtoList = std::move(regularTaken);
  reply.receivedDailyOrderInformationDtoList = std::move(dailyTaken);
  return reply;
}

// The default start lies twelve hours before the frozen noon. Most daily orders below pass an
// empty start instead.
OrderInformationDto Order(int id, int status, std::string startDate = "2024-03-01 00:00:00") {
  return {.id = id, .name = "order " + std::to_string(id), .orderStatus = status, .startDate = std::move(startDate)};
}

class Mandates : public NetworkTest {
 protected:
  // The player member is initialised before this body runs, so the login comes before the freeze.
  // Freeze takes milliseconds, hence the factor of 1000 on the parsed seconds.
  Mandates() {
    Clock::SetUtcOffset(9 * 3600);
    Clock::Freeze(DateTime::Parse("2024-03-01 12:00:00").value().UnixSeconds() * 1000);
  }

  // The handler writes to a local by reference, so the exchange has to finish before this returns.
  // The result stays null if the service did not complete. A completed fetch also counts as a
  // showing: the next one finds the same regular mandates in progress.
  std::shared_ptr<MandateListPayload> Fetch(const GetMyOrdersResponseDto& reply) {
    server.AnswerOnce(GetMyOrdersRequestDto::Path, ScriptedReply::Of(reply));
    std::shared_ptr<MandateListPayload> payload;
    const auto service = std::make_shared<GetMandateService>();
    service->OnCompleteHandler = [&payload](std::shared_ptr<MandateListPayload> result) { payload = result; };
    service->Get();
    FinishExchanges();
    return payload;
  }

  Player& player = LogInTestPlayer();
};

// Keeps the order of the list, so a comparison checks the sorting together with the statuses.
std::vector<MandateStatus> StatusOfEach(const SharedList<MandateInformation>& mandates) {
  std::vector<MandateStatus> statuses;
  for (const auto& mandate : mandates) statuses.push_back(mandate->Status);
  return statuses;
}

// The cases run in one test and share what has been listed, so their order matters: the third
// finds regular order 1 in progress because the first has shown it. In the fourth a reward waiting
// to be collected outweighs a mandate still under way.
TEST_F(Mandates, TheBalloonTellsWhetherAnythingIsDoneOrUnderWay) {
  const struct {
    Orders regular, daily;
    const char* balloon;
  } cases[] = {
      // Seen for the first time, hence New, which counts as nothing yet.
      {{Order(1, Open)}, {}, GameString::MandateBalloonMessageAllCompletedAndAllRewardReceived},
      {{}, {}, GameString::MandateBalloonMessageAllCompletedAndAllRewardReceived},
      // Both have been listed before, today: they are now in progress.
      {{Order(1, Open)}, {Order(1, Open)}, GameString::MandateBalloonMessageNotAchievedAndNotReceivableReward},
      {{Order(1, Open)}, {Order(2, Achieved)}, GameString::MandateBalloonMessageReceivableReward},
  };
  for (const auto& c : cases) {
    const auto payload = Fetch(Reply(c.regular, c.daily));
    ASSERT_TRUE(payload);
    // The index comes from pointer arithmetic, which works only because the loop takes each case
    // by reference.
    EXPECT_EQ(payload->BalloonMessage, c.balloon) << "case " << &c - cases;
  }
}

// Id 3 is used twice, for an achieved regular order and a received daily one, so the store has to
// tell mandates apart by category as well as by id.
TEST_F(Mandates, CompletedComeFirstAndReceivedAreStoredButNotListed) {
  const auto payload =
      Fetch(Reply({Order(1, Open), Order(2, Achieved), Order(3, Achieved)},
                  {Order(1, Open, ""), Order(2, Achieved, "")}, {Order(4, Taken)}, {Order(3, Taken, "")}));
  // The completed 2 and 3 keep the order of the reply and move ahead of the open 1.
  EXPECT_EQ(FieldOfEach(payload->RegularMandate, &MandateInformation::Id), (std::vector{2, 3, 1}));
  EXPECT_EQ(StatusOfEach(payload->DailyWorkMandate), (std::vector{Completed, New}));
  EXPECT_EQ(payload->RegularAchievementCount, 2);
  EXPECT_EQ(payload->DailyWorkAchievementCount, 1);

  // A repository object made here sees what the service stored, since the instances share one
  // store. It holds 3 regular, 2 daily and 2 received orders, 7 in all.
  const MandateInformationRepository store;
  EXPECT_EQ(store.Count(), 7);
  EXPECT_EQ(store.GetAll().front()->Status, Completed);
  EXPECT_EQ(store.Find(Regular, 4)->Status, Received);
  // Achieved here means already received: the daily list has order 3 alone, without the completed
  // order 2.
  EXPECT_EQ(FieldOfEach(GetAchievedMandateService().Get()->DailyWorkMandate, &MandateInformation::Id),
            (std::vector{3}));
  // The challenging list still includes completed mandates whose reward waits, and leaves out the
  // received order 4.
  EXPECT_EQ(FieldOfEach(GetChallengingMandateService().Get()->RegularMandate, &MandateInformation::Id),
            (std::vector{2, 3, 1}));
}

// One reply is served three times, so a change of status can come only from the earlier listings
// and the clock.
TEST_F(Mandates, ARegularMandateIsNewOnceAndADailyOneOnceADay) {
  const GetMyOrdersResponseDto reply = Reply({Order(1, Open)}, {Order(5, Open, "")});
  const auto statuses = [&] {
    const auto payload = Fetch(reply);
    return std::pair{payload->RegularMandate.front()->Status, payload->DailyWorkMandate.front()->Status};
  };
  EXPECT_EQ(statuses(), std::pair(New, New));
  EXPECT_EQ(statuses(), std::pair(InProgress, InProgress));
  // A full day in milliseconds, which leads from noon to noon of the next day.
  Clock::Advance(24 * 3600 * 1000);
  EXPECT_EQ(statuses(), std::pair(InProgress, New));
}

TEST_F(Mandates, CollectingCreditsTheRewardAndOffersTheNextOfTheChainAsRead) {
  MasterItemRepository().AddAll({{.id = 20, .itemCategoryId = 2}});
  player.ChargePoint = 10;
  // The mandate must be in the store before its reward can be collected, so it is listed first.
  Fetch(Reply({Order(1, Achieved)}));

  SaveClearOrderResponseDto reward;
  reward.serverTime = "2024-03-01 12:00:00";
  reward.givingChargeMoney = 5;
  reward.givingUserItemDtoList = {{.id = 1, .itemId = 20, .amount = 7}};
  reward.nextOrderInformationDto = Order(2, Open, "2024-03-01 11:59:00");
  server.AnswerOnce(SaveClearOrderRequestDto::Path, ScriptedReply::Of(reward));
  std::shared_ptr<ReceiveMandateRewardResultPayload> result;
  const auto service = std::make_shared<ReceiveMandateRewardService>();
  service->OnCompleteHandler = [&result](std::shared_ptr<ReceiveMandateRewardResultPayload> payload) {
    result = payload;
  };
  service->Receive(1, Regular);
  FinishExchanges();

  ASSERT_TRUE(result);
  EXPECT_EQ(player.ChargePoint, 15);
  EXPECT_EQ(GetItemCountService().Get(20), 7);
  // The received date equals the reply's serverTime, which is also the frozen noon.
  EXPECT_EQ(result->MandateInformation->Status, Received);
  EXPECT_EQ(result->MandateInformation->ReceivedDate, "2024-03-01 12:00:00");
  ASSERT_TRUE(result->NextMandate);
  // Compares pointers: the payload offers the very object that the store holds, not a copy with
  // equal values.
  EXPECT_EQ(MandateInformationRepository().Find(Regular, 2), result->NextMandate);
  // Read before the next Fetch, whose request would then be the latest. The body has to carry the
  // mandate's id, and a false daily flag for the regular category.
  const auto sent = server.Received().back();
  EXPECT_NE(sent.Body.find("\"userOrderInformationId\":1"), std::string::npos);
  EXPECT_NE(sent.Body.find("\"dailyFlag\":false"), std::string::npos);

  // Order 2 appears in a listing for the first time here, yet it is in progress: being offered
  // with the reward has already counted as its showing.
  const auto next = Fetch(Reply({Order(2, Open, "2024-03-01 11:59:00")}));
  EXPECT_EQ(next->RegularMandate.front()->Status, InProgress);
}

// The device refuses the user file once the reward is credited and the mandate received: the player is told of the
// device and goes to the title, whose login reads the reward and the chain from the server.
TEST_F(Mandates, ARewardWhoseUserFileTheDeviceRefusesIsCreditedFirstAndLeadsToTheTitle) {
  player.ChargePoint = 10;
  Fetch(Reply({Order(1, Achieved)}));
  SaveClearOrderResponseDto reward;
  reward.givingChargeMoney = 5;
  reward.nextOrderInformationDto = Order(2, Open);
  server.AnswerOnce(SaveClearOrderRequestDto::Path, ScriptedReply::Of(reward));
  int completions = 0;
  const auto service = std::make_shared<ReceiveMandateRewardService>();
  service->OnCompleteHandler = [&completions](auto) { ++completions; };

  ExpectLoggedError("No space left on device");
  // Set after the listing, so that only the reward's take-in meets the full device.
  Files::SetWriteFault(ENOSPC);
  service->Receive(1, Regular);
  FinishExchanges();
  Files::SetWriteFault(0);
  ASSERT_EQ(ui->Shown, Popup::Title);
  EXPECT_TRUE(Contains(ui->Message, "空き容量")) << ui->Message;
  // The handler does not run although the 5 diamonds are in: crediting precedes the write, and
  // completion would follow it.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(player.ChargePoint, 15);
  EXPECT_EQ(MandateInformationRepository().Find(Regular, 1)->Status, Received);
  ui->PressLeft();
  EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
}

// A listing that the page failed to show has not been seen: its new mandates are still new at the next listing.
TEST_F(Mandates, AListingThatCouldNotBeShownMarksNothingRead) {
  server.AnswerOnce(GetMyOrdersRequestDto::Path, ScriptedReply::Of(Reply({Order(1, Open)})));
  const auto service = std::make_shared<GetMandateService>();
  // The throw comes from the page's own handler, after the service has built its payload. Marks
  // written before the handler returned would make the last check find InProgress.
  service->OnCompleteHandler = [](auto) { throw std::runtime_error("a page that cannot be drawn"); };
  ExpectLoggedError("Exception: a page that cannot be drawn");
  service->Get();
  FinishExchanges();
  ui->Close();

  EXPECT_EQ(StatusOfEach(Fetch(Reply({Order(1, Open)}))->RegularMandate), std::vector{New});
}

// A member that cannot be built stops the reward before anything is credited, the user file included, and the player
// goes to the title.
TEST_F(Mandates, ARewardThatFailsHalfWayCreditsNothingAndLeadsToTheTitle) {
  // No master character has this id, so building the member throws.
  constexpr int Unknown = 902;
  player.ChargePoint = 110;
  player.Money = 10000;
  Fetch(Reply({Order(1, Achieved)}));
  SaveClearOrderResponseDto reward;
  reward.givingChargeMoney = 60;
  reward.givingGameMoney = 5000;
  reward.givingUserCharacterDtoList = {{.id = 71, .characterId = Unknown, .characterLevelNumber = 1}};
  reward.nextOrderInformationDto = Order(2, Open);
  server.Answer(SaveClearOrderRequestDto::Path, ScriptedReply::Of(reward));
  int completions = 0;
  const auto service = std::make_shared<ReceiveMandateRewardService>();
  service->OnCompleteHandler = [&completions](auto) { ++completions; };

  ExpectLoggedError("Not Found master_characters id:902");
  ExpectLoggedError("Exception: the master character is missing");
  service->Receive(1, Regular);
  FinishExchanges();
  ASSERT_EQ(ui->Shown, Popup::Title);
  EXPECT_EQ(completions, 0);
  // Had the money been credited before the member was built, these would read 170 and 15000.
  EXPECT_EQ(player.ChargePoint, 110);
  EXPECT_EQ(player.Money, 10000);
  // Only order 1 is stored: the next mandate is not added either.
  EXPECT_EQ(MandateInformationRepository().Count(), 1);
  ui->PressLeft();
  EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
}

// A refusal by result code shows the matching alert and leaves the mandate completed, so its
// reward can still be collected later.
TEST_F(Mandates, ARefusedRewardRunsNoCallback) {
  Fetch(Reply({}, {Order(1, Achieved, "")}));
  server.AnswerOnce(SaveClearOrderRequestDto::Path, ScriptedReply::WithCode(39));
  bool completed = false;
  const auto service = std::make_shared<ReceiveMandateRewardService>();
  service->OnCompleteHandler = [&completed](auto) { completed = true; };
  service->Receive(1, DailyWork);
  FinishExchanges();
  EXPECT_FALSE(completed);
  EXPECT_EQ(ui->Shown, Popup::Alert);
  EXPECT_EQ(ui->Message, "アイテムの所持数が上限に達しているため受け取れません");
  EXPECT_EQ(MandateInformationRepository().Find(DailyWork, 1)->Status, Completed);
}

}  // namespace VANTLE_UNITY_ID
}  // namespace
}  // namespace Vantle
