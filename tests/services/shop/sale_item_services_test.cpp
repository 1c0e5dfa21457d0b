/*
 * Checks what a sale item reports for a given box limit and diamond balance, and what an equipment
 * box expansion changes when the server refuses or accepts it. Both items cost 5 diamonds and add
 * 10 places. The tests set the player's fields directly and read them back after the services have
 * run.
 */
#include <gtest/gtest.h>

#include "data/master_repositories.h"
#include "data/wire/endpoints/item_dto.h"
#include "data/wire/master/item_records.h"
#include "data/wire/result_code.h"
#include "domain/shop/sale_item.h"
#include "domain/support/domain_fixtures.h"
#include "net/support/network_fixture.h"
#include "services/shop/sale_item_services.h"

namespace Vantle {

namespace {

class SaleItems : public NetworkTest {
 protected:
  SaleItems() {
    for (const int id : {2, 3}) {
      MasterShopDto row;
      row.id = id;
      row.chargeMoney = 5;
      row.amount = 10;
      MasterShopRepository().Add(row);
    }
  }

  Player& player = LogInTestPlayer();
};

TEST_F(SaleItems, AFullBoxWinsOverLackingDiamonds) {
  const auto status = [&](int limit, int diamonds) {
    player.MaxCharacterCount = limit;
    player.ChargePoint = diamonds;
    return GetSaleItemService().Get(2)->Status;
  };
  EXPECT_EQ(status(249, 5), SaleItemStatus::Purchasable);
  EXPECT_EQ(status(249, 4), SaleItemStatus::LackMoney);
  EXPECT_EQ(status(250, 4), SaleItemStatus::LimitOver);
}

// The scripted refusal serves the first round only: the limit stays 50 and nothing is paid. The
// second round adds 10 places and takes 5 diamonds, so 20 become 15.
TEST_F(SaleItems, AnExpansionIsPaidForOnlyIfTheBoxGrew) {
  player.ChargePoint = 20;
  player.MaxEquipmentCount = 50;
  server.AnswerOnce(SavePlayerEquipmentBoxExtensionRequestDto::Path,
                    ScriptedReply::WithCode(ResultCode::EQUIPMENT_BOX_MAX_AMOUNT));
  for (const int limit : {50, 60}) {
    std::make_shared<ExpandEquipmentLimitService>()->Expand();
    FinishExchanges();
    EXPECT_EQ(player.MaxEquipmentCount, limit);
  }
  EXPECT_EQ(player.ChargePoint, 15);
}

}  // namespace

}  // namespace Vantle
