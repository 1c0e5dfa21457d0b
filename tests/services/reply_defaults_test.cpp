// Lists whose success may leave them out: the page goes on with what a missing member stands for, and no popup opens.
#include <gtest/gtest.h>

#include "data/master_repositories.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "domain/mission/mission_area_information.h"
#include "domain/presentbox/present_information.h"
#include "domain/reward/mandate_information.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/mission/area_services.h"
#include "services/reward/mandate_services.h"
#include "services/reward/present_services.h"

namespace Vantle {
namespace {

template <class Handler>
struct CompletedWith;
template <class Payload>
struct CompletedWith<Handler<void(Payload)>> {
  using Type = Payload;
};

class ReplyDefaults : public NetworkTest {
 protected:
  // Runs `service` on the reply `body`, and answers what it completed with.
  template <class Service, class... Args>
  auto Run(const char* path, const char* body, Args... arguments) {
    server.AnswerOnce(path, {.Body = body});
    typename CompletedWith<decltype(Service::OnCompleteHandler)>::Type payload;
    const auto service = std::make_shared<Service>();
    service->OnCompleteHandler = [&payload](auto result) { payload = result; };
    service->Get(arguments...);
    FinishExchanges();
    EXPECT_EQ(ui->Shown, Popup::None) << path;
    return payload;
  }

  Player& player = LogInTestPlayer();
};

TEST_F(ReplyDefaults, AMissingListIsAnEmptyOne) {
  // The mandates (a missing list is empty) and the history of presents (a missing history is empty).
  const auto mandates = Run<GetMandateService>(GetMyOrdersRequestDto::Path, R"({"resultCode":0})");
  ASSERT_TRUE(mandates);
  EXPECT_TRUE(MandateInformationRepository().GetAll().empty());
  const auto history = Run<GetPresentReceiveHistoryListService>(GetLogPresentBoxListRequestDto::Path,
                                                                R"({"resultCode":0,"logUserMailDtoList":null})");
  ASSERT_TRUE(history);
  EXPECT_TRUE(history->IsEmpty);

  // The present box: an omitted total is 0.
  PresentItemInformationRepository().SetUserMailTotalCount(4);
  ASSERT_TRUE(
      Run<GetPresentBoxListService>(GetPresentBoxListRequestDto::Path, R"({"resultCode":0,"userMailDtoList":[]})"));
  EXPECT_EQ(PresentItemInformationRepository::UserMailTotalCount(), 0);

  // The material areas: no event open, and the normal area that drops the item is listed all the same.
  MasterMissionRepository().AddAll({{.id = 3}});
  MasterAreaRepository().AddAll({{.id = 31, .missionId = 3}});
  MasterItemDropAreaRepository().AddAll({{.id = 1, .itemId = 10019, .missionId = 3, .areaId = 31}});
  const auto areas = Run<GetMaterialAreaListService>(GetEventAreasRequestDto::Path, R"({"resultCode":0})", 10019);
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->MissionAreas.size(), 1U);
  EXPECT_EQ(areas->MissionAreas[0]->AreaId, 31);
}

}  // namespace
}  // namespace Vantle
