#include <algorithm>

#include "data/wire/endpoints/debug_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "server/game/progress.h"
#include "server/game/rows.h"
#include "server/test_client.h"

namespace Vantle::Server {
namespace {

Settings DebugSettings(bool debugEndpoints) {
  Settings settings = TestSettings(AccountKind::Ready);
  settings.debugEndpoints = debugEndpoints;
  return settings;
}

TEST(DebugEndpoints, AreNoEndpointsUnlessTheServerWasStartedForThem) {
  Api api(DebugSettings(false));
  for (const char* path : {SetDebugAreaMoveRequestDto::Path, SendDebugPresentBoxRequestDto::Path,
                           TestPresentBoxRequestDto::Path, GetToolMasterRequestDto::Path}) {
    EXPECT_FALSE(api.Handle(path, "", "{}", "127.0.0.1").has_value()) << path;
  }
  // The game's own endpoints are still there.
  EXPECT_TRUE(api.Handle(GetMyOrdersRequestDto::Path, "", "{}", "127.0.0.1").has_value());
}

class DebugEndpointsTest : public testing::Test {
 protected:
  Api api{DebugSettings(true)};
  TestClient client{api};
  const GameData game = GameData::Load(Files::ShareDirectory() + "/served");
};

TEST_F(DebugEndpointsTest, NeedASession) {
  const auto reply =
      FromJson<CommonResponseDto>(api.Handle(TestPresentBoxRequestDto::Path, "", "{}", "127.0.0.1").value());
  EXPECT_NE(reply.resultCode, 0);
  EXPECT_EQ(client.Ok(TestPresentBoxRequestDto{}).resultCode, 0);
}

TEST_F(DebugEndpointsTest, SendAPresentToTheCallersOwnBox) {
  const int itemId = game.master.masterItemDtoList.front().id;
  const auto sent = client.Ok(SendDebugPresentBoxRequestDto{{}, itemId, 3});
  EXPECT_EQ(sent.userMailDto.itemId, itemId);
  EXPECT_EQ(sent.userMailDto.amount, 3);
  const auto box = client.Ok(GetPresentBoxListRequestDto{});
  ASSERT_TRUE(box.userMailDtoList.has_value());
  EXPECT_TRUE(std::ranges::any_of(*box.userMailDtoList, [&](const UserMailDto& mail) {
    return mail.id == sent.userMailDto.id && mail.amount == 3;
  }));

  for (const auto& [id, amount] :
       std::vector<std::pair<int, int>>{{itemId, 0}, {itemId, -5}, {-1, 1}, {itemId, 10000}}) {
    EXPECT_NE(client.Send(SendDebugPresentBoxRequestDto{{}, id, amount}).resultCode, 0) << id << " " << amount;
  }
}

TEST_F(DebugEndpointsTest, MoveTheProgressToAnArea) {
  std::vector<const Area*> sameKind;
  for (const Area& area : game.areas) {
    if (area.kind == "normal") sameKind.push_back(&area);
  }
  ASSERT_GE(sameKind.size(), 4u);
  const Area& target = *sameKind[3];

  const auto reply = client.Ok(SetDebugAreaMoveRequestDto{{}, target.id});
  const auto statusOf = [&](int areaId) {
    const auto* row = FindBy(reply.userAreaDtoList, &UserAreaDto::areaId, areaId);
    return row ? row->status : 0;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(statusOf(sameKind[i]->id), Status::Clear) << sameKind[i]->id;
  EXPECT_EQ(statusOf(target.id), Status::Active);
  EXPECT_TRUE(FindBy(reply.userMissionDtoList, &UserMissionDto::missionId, target.missionId));

  EXPECT_NE(client.Send(SetDebugAreaMoveRequestDto{{}, -1}).resultCode, 0);
}

TEST_F(DebugEndpointsTest, ToolMasterIsPlainJsonOfTheTables) {
  const auto reply = client.Ok(GetToolMasterRequestDto{});
  EXPECT_EQ(reply.masterItemDtoList.size(), game.master.masterItemDtoList.size());
  EXPECT_EQ(reply.masterAreaDtoList.size(), game.master.masterAreaDtoList.size());
  EXPECT_FALSE(reply.masterCharacterDtoList.empty());
}

}  // namespace
}  // namespace Vantle::Server
