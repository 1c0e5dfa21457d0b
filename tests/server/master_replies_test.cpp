#include <gtest/gtest.h>

#include <thread>

#include "base/codec/message_pack.h"
#include "base/files.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "server/game/game_data.h"
#include "server/game/master_replies.h"

namespace Vantle::Server {
namespace {

// The MessagePack of the master at `now`, with `now` as its time, as each download once encoded it whole.
std::string Packed(const GameData& game, DateTime now) {
  GetMasterResponseDto reply = game.MasterAt(now);
  reply.serverTime = now.ToString();
  return PackPositional(reply);
}

class MasterRepliesTest : public testing::Test {
 protected:
  const GameData game = GameData::Load(Files::ShareDirectory() + "/served");
  MasterReplies replies{game};
};

// Over the seconds, the turn of a month with days of another count, a clock moved back, a third month after the two
// that are kept, a leap day and the turn of a year.
TEST_F(MasterRepliesTest, EachBodyHoldsTheTablesAndTheTimeOfItsMoment) {
  const DateTime lastOfJanuary = DateTime::FromLocal(2027, 1, 31, 23, 59, 58);
  const DateTime firstOfFebruary = DateTime::FromLocal(2027, 2, 1);
  replies.Prepare(lastOfJanuary);
  for (const DateTime now : {lastOfJanuary, lastOfJanuary.AddSeconds(1), firstOfFebruary, firstOfFebruary.AddSeconds(1),
                             lastOfJanuary, DateTime::FromLocal(2027, 3, 15, 12), firstOfFebruary, lastOfJanuary,
                             DateTime::FromLocal(2028, 2, 29, 23, 59, 59), DateTime::FromLocal(2028, 3, 1),
                             DateTime::FromLocal(2027, 12, 31, 23, 59, 59), DateTime::FromLocal(2028, 1, 1)}) {
    EXPECT_TRUE(UnwrapMessagePack(replies.BodyAt(now)).View() == Packed(game, now)) << now.ToString();
  }
  // Its daily bonus is January's until four.
  const auto february = DecodeMasterReply(replies.BodyAt(firstOfFebruary.AddHours(4)));
  EXPECT_EQ(february.masterLoginDailyBonusDayDtoList.size(), 28u);
  EXPECT_EQ(february.serverTime, firstOfFebruary.AddHours(4).ToString());
}

// Until 04:00 on the first of a month the daily bonus is still the previous month's, which the client looks for.
TEST_F(MasterRepliesTest, TheDailyBonusMonthTurnsAtFourOnTheFirst) {
  const struct {
    DateTime now;
    int year, month;
    size_t days;
  } cases[] = {
      {DateTime::FromLocal(2027, 1, 1, 2), 2026, 12, 31},
      {DateTime::FromLocal(2027, 1, 1, 4), 2027, 1, 31},
      {DateTime::FromLocal(2027, 3, 1, 3, 59, 59), 2027, 2, 28},
      {DateTime::FromLocal(2027, 3, 2, 1), 2027, 3, 31},
  };
  for (const auto& c : cases) {
    const GetMasterResponseDto tables = game.MasterAt(c.now);
    ASSERT_EQ(tables.masterLoginDailyBonusInformationDtoList.size(), 1u);
    const auto& month = tables.masterLoginDailyBonusInformationDtoList.front();
    EXPECT_EQ((std::vector{month.year, month.month}), (std::vector{c.year, c.month})) << c.now.ToString();
    EXPECT_EQ(tables.masterLoginDailyBonusDayDtoList.size(), c.days) << c.now.ToString();
    EXPECT_EQ(GameData::DailyBonusDayId(c.now) / 100, month.id) << c.now.ToString();
  }
}

// Downloads side by side, of a month that none has encoded yet and of one that another has.
TEST_F(MasterRepliesTest, DownloadsSideBySideEachGetTheirOwnMoment) {
  const DateTime march = DateTime::FromLocal(2027, 3, 15, 12);
  replies.Prepare(march);
  std::vector<DateTime> moments;
  for (int second = 0; second < 4; ++second) {
    moments.push_back(march.AddSeconds(second));
    moments.push_back(DateTime::FromLocal(2027, 4, 2, 8, 0, second));
  }
  std::vector<std::string> packs(moments.size());
  {
    std::vector<std::jthread> downloads;
    for (size_t index = 0; index < moments.size(); ++index)
      downloads.emplace_back([&, index] { packs[index] = UnwrapMessagePack(replies.BodyAt(moments[index])).View(); });
  }
  for (size_t index = 0; index < moments.size(); ++index)
    EXPECT_TRUE(packs[index] == Packed(game, moments[index])) << moments[index].ToString();
}

}  // namespace
}  // namespace Vantle::Server
