#include <gtest/gtest.h>

#include "data/master_repositories.h"
#include "data/wire/endpoints/reward_dto.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/reward/present_services.h"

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

}  // namespace
}  // namespace Vantle
