#include <gtest/gtest.h>

#include "base/require.h"
#include "base/store_changes.h"
#include "data/master_repositories.h"
#include "data/wire/endpoints/reward_dto.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/reward/givings.h"
#include "services/reward/present_services.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

class Presents : public NetworkTest {
 protected:
  std::shared_ptr<PresentItemListPayload> Fetch(const GetPresentBoxListResponseDto& reply) {
    server.AnswerOnce(GetPresentBoxListRequestDto::Path, ScriptedReply::Of(reply));
    std::shared_ptr<PresentItemListPayload> payload;
    const auto service = std::make_shared<GetPresentBoxListService>();
    service->OnCompleteHandler = [&payload](std::shared_ptr<PresentItemListPayload> result) { payload = result; };
    service->Get();
    FinishExchanges();
    return payload;
  }

  Player& player = LogInTestPlayer();
};

TEST_F(Presents, AReplyWithoutTheListShowsNothingAndKeepsTheStore) {
  MasterItemRepository().AddAll({{.id = 2, .itemCategoryId = 2}});
  GetPresentBoxListResponseDto held;
  held.userMailDtoList = {{.id = 5, .itemCategoryId = 2, .itemId = 2, .amount = 3}};
  held.userMailTotalCount = 1;
  EXPECT_EQ(Fetch(held)->Items.size(), 1U);

  GetPresentBoxListResponseDto without;
  without.userMailTotalCount = 9;
  const auto payload = Fetch(without);
  ASSERT_TRUE(payload);
  EXPECT_TRUE(payload->IsEmpty);
  EXPECT_EQ(PresentItemInformationRepository().GetAll().size(), 1U);
  EXPECT_EQ(PresentItemInformationRepository::UserMailTotalCount(), 1);

  held.userMailDtoList->clear();
  held.userMailTotalCount = 0;
  EXPECT_TRUE(Fetch(held)->IsEmpty);
  EXPECT_TRUE(PresentItemInformationRepository().GetAll().empty());
}

// A member that cannot be built stops the take-in before anything is credited, and the player goes to the title, whose
// login reads the gift from the server; a page that fails to show it after it was credited is offered again, and the
// retry credits nothing more. Before, the gold and diamonds were added, then the member threw, and the retry added
// them again.
TEST_F(Presents, AReplyThatFailsToBeTakenInOrShownIsCreditedOnce) {
  constexpr int Unknown = 901;
  for (const bool failsInThePage : {false, true}) {
    SCOPED_TRACE(failsInThePage);
    player.ChargePoint = 110;
    player.Money = 10000;
    MemberInformationRepository().Clear();
    SavePresentReceivedResponseDto gift;
    gift.givingChargeMoney = 60;
    gift.givingGameMoney = 5000;
    gift.givingUserCharacterDtoList = {
        {.id = 70, .characterId = failsInThePage ? 1 : Unknown, .characterLevelNumber = 1}};
    server.Answer(SavePresentReceivedRequestDto::Path, ScriptedReply::Of(gift));
    int calls = 0;
    const auto service = std::make_shared<ReceivePresentItemService>();
    service->OnCompleteHandler = [&](auto) {
      if (++calls == 1 && failsInThePage) Fail("the page cannot show the gift");
    };

    if (failsInThePage) {
      AddTestCharacter(1);
      ExpectLoggedError("Exception: the page cannot show the gift");
    } else {
      ExpectLoggedError("Not Found master_characters id:901");
      ExpectLoggedError("Exception: the master character is missing");
    }
    service->Receive(ReceivePresentItemService::All, 0);
    FinishExchanges();
    if (!failsInThePage) {
      ASSERT_EQ(ui->Shown, Popup::Title);
      EXPECT_EQ(calls, 0);
      EXPECT_EQ(player.ChargePoint, 110);
      EXPECT_EQ(player.Money, 10000);
      EXPECT_EQ(MemberInformationRepository().Count(), 0);
      ui->PressLeft();
      EXPECT_EQ(ui->Transitions.back(), ErrorTransition::ToTitle);
      continue;
    }
    ASSERT_EQ(ui->Shown, Popup::TitleOrRetry);
    EXPECT_EQ(player.ChargePoint, 170);
    ui->PressRight();
    FinishExchanges();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(player.ChargePoint, 170);
    EXPECT_EQ(player.Money, 15000);
    EXPECT_EQ(MemberInformationRepository().Count(), 1);
    ui->Close();
  }
}

// Members are credited before items: a store that refuses its change after the first one has the member and no item.
TEST_F(Presents, AGiftCreditsItsMembersBeforeItsItems) {
  AddTestCharacter(1);
  MasterItemRepository().AddAll({{.id = 20, .itemCategoryId = 2}});
  SavePresentReceivedResponseDto gift;
  gift.givingUserCharacterDtoList = {{.id = 70, .characterId = 1, .characterLevelNumber = 1}};
  gift.givingUserItemDtoList = {{.id = 1, .itemId = 20, .amount = 7}};
  const Givings givings(gift);
  {
    const StoreChanges::Watch watch([](uint64_t count, uint64_t since) {
      if (count - since > 1) throw std::runtime_error("the store refuses a second change");
    });
    EXPECT_THROW(givings.Credit(), std::runtime_error);
  }
  EXPECT_EQ(MemberInformationRepository().Count(), 1);
  EXPECT_EQ(GetItemCountService().Get(20), 0);
}

}  // namespace
}  // namespace Vantle
