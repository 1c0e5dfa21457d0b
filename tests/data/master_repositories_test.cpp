#include "data/master_repositories.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/enums/shared_enums.h"

namespace Vantle {
namespace {

template <class Rows>
std::vector<int> IdsOf(const Rows& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

TEST(MasterRepositories, TheDailyBonusTurnsOverAtFourOnTheFirst) {
  const MasterLoginDailyBonusInformationRepository months;
  months.AddAll({{.id = 1, .year = 2025, .month = 12},
                 {.id = 2, .year = 2026, .month = 2},
                 {.id = 3, .year = 2026, .month = 3},
                 {.id = 4, .year = 2026, .month = 12}});
  const std::pair<const char*, int> cases[] = {
      {"2026-03-01 03:59:59", 2}, {"2026-03-01 04:00:00", 3}, {"2026-03-02 00:30:00", 3}, {"2026-01-01 02:00:00", 1}};
  for (const auto& [time, id] : cases)
    EXPECT_EQ(IdsOf(months.FindOpen(*DateTime::Parse(time))), std::vector{id}) << time;
}

TEST(MasterRepositories, ACampaignIncludesBothEndsAndAPermanentOneIgnoresThem) {
  const MasterLoginBonusInformationRepository campaigns;
  campaigns.AddAll({{.id = 1, .bonusType = 2, .startDate = "2026-05-01 12:00:00", .endDate = "2026-05-08 12:00:00"},
                    {.id = 2, .bonusType = 1, .startDate = "2001-01-01 00:00:00", .endDate = "2001-01-02 00:00:00"},
                    {.id = 3, .bonusType = 2, .startDate = "soon"}});
  const std::pair<const char*, std::vector<int>> cases[] = {{"2026-05-01 11:59:59", {2}},
                                                            {"2026-05-01 12:00:00", {1, 2}},
                                                            {"2026-05-08 12:00:00", {1, 2}},
                                                            {"2026-05-08 12:00:01", {2}}};
  for (const auto& [time, ids] : cases) EXPECT_EQ(IdsOf(campaigns.FindOpen(*DateTime::Parse(time))), ids) << time;
}

TEST(MasterRepositories, OnlyTheSearchByTypeStopsAtTheHighestRank) {
  const MasterOccupationRankRepository ranks;
  ranks.AddAll({{.id = 1, .occupationId = 1, .rankNumber = 1, .maxRankFlag = true},
                {.id = 2, .occupationId = 1, .rankNumber = 2},
                {.id = 3, .occupationId = 2, .rankNumber = 2}});
  EXPECT_EQ(ranks.FindFromRank(CharacteristicType::Soldier, 1)->id, 1);
  EXPECT_EQ(ranks.FindFromRank(CharacteristicType::Soldier, 2), nullptr);
  EXPECT_EQ(ranks.FindFromRank(1, 2)->id, 2);
  EXPECT_EQ(ranks.FindFromRank(CharacteristicType::Sniper, 2)->id, 3);
}

// The indexes are made again after every change to the table, and each search finds the earliest match in the table's
// order, as a walk of the rows does.
TEST(MasterRepositories, ASearchFindsTheEarliestMatchAfterEveryChange) {
  const MasterAreaRepository areas;
  areas.AddAll({{.id = 1, .missionId = 7, .orderNum = 1},
                {.id = 2, .missionId = 7, .orderNum = 2},
                {.id = 1, .missionId = 7, .orderNum = 2}});
  EXPECT_EQ(areas.Find(1)->missionId, 7);
  EXPECT_EQ(areas.Find(7, 2)->id, 2);
  EXPECT_EQ(areas.Find(7, 3), nullptr);
  EXPECT_EQ(areas.Find(3), nullptr);

  areas.Add({.id = 3, .missionId = 8, .orderNum = 1});
  EXPECT_EQ(areas.Find(3)->missionId, 8);
  EXPECT_EQ(areas.Find(8, 1)->id, 3);

  // Sorting the table itself reorders what the searches meet first.
  std::ranges::stable_sort(areas.Edit(), std::greater(), [](const auto& row) { return row->id; });
  EXPECT_EQ(areas.Find(7, 2)->id, 2);
  std::ranges::stable_sort(areas.Edit(), std::less(), [](const auto& row) { return row->id; });
  EXPECT_EQ(areas.Find(7, 2)->id, 1);

  areas.Delete();
  EXPECT_EQ(areas.Find(1), nullptr);
  areas.AddAll({{.id = 5, .missionId = 7, .orderNum = 2}});
  EXPECT_EQ(areas.Find(7, 2)->id, 5);
  areas.Find(7, 2)->orderNum = 9;  // A row that a caller changes is found by its new key.
  EXPECT_EQ(areas.Find(7, 2), nullptr);
  EXPECT_EQ(areas.Find(7, 9)->id, 5);

  const MasterAssetbundleRepository bundles;
  bundles.AddAll({{.id = 1, .tagName = "a"}, {.id = 2, .tagName = "b"}, {.id = 3, .tagName = "a"}});
  EXPECT_EQ(bundles.Find("a")->id, 1);
  EXPECT_EQ(bundles.Find("c"), nullptr);
  // The earliest row of a key moves to another: the next with the old key is found, and the moved one by its new key.
  bundles.Find("a")->tagName = "c";
  EXPECT_EQ(bundles.Find("a")->id, 3);
  EXPECT_EQ(bundles.Find("c")->id, 1);
  const MasterItemDropAreaRepository drops;
  drops.AddAll({{.id = 1, .itemId = 4}, {.id = 2, .itemId = 5}, {.id = 3, .itemId = 4}});
  EXPECT_EQ(IdsOf(drops.FindByItemId(4)), (std::vector{1, 3}));
  EXPECT_TRUE(drops.FindByItemId(6).empty());
}

// A master grown many times over has ids a million apart, which differ only in their high bits; every row is found by
// its own key, and the rows of a shared key in the table's order.
TEST(MasterRepositories, ASearchFindsEachOfManyRowsWhoseKeysDifferInTheirHighBits) {
  const MasterItemDropAreaRepository drops;
  std::vector<MasterItemDropAreaDto> rows;
  for (int copy = 0; copy < 2000; ++copy) rows.push_back({.id = copy * 1'000'000 + 1, .itemId = copy % 7});
  drops.AddAll(rows);
  const MasterAreaRepository areas;
  for (const auto& row : rows) areas.Add({.id = row.id});
  for (const auto& row : rows) ASSERT_EQ(areas.Find(row.id)->id, row.id);
  EXPECT_EQ(areas.Find(2), nullptr);
  const std::vector<int> sixes = IdsOf(drops.FindByItemId(6));
  ASSERT_EQ(sixes.size(), 285U);
  EXPECT_TRUE(std::ranges::is_sorted(sixes));
  EXPECT_EQ(sixes.front(), 6'000'001);
}

// A login moves its rows into the tables: each stays where the reply's list held it, and a row still held after the
// table is refilled keeps its values.
TEST(MasterRepositories, RowsMovedInStayWhereTheyWereReadAndOutliveTheNextLogin) {
  const MasterAssetbundleRepository bundles;
  const std::string longName = "a name too long to be kept inside its string";
  std::vector<MasterAssetbundleDto> rows{{.id = 1, .tagName = longName}, {.id = 2, .tagName = "b"}};
  const MasterAssetbundleDto* read = rows.data();
  bundles.Delete();
  bundles.AddAll(std::move(rows));
  ASSERT_EQ(bundles.Count(), 2);
  EXPECT_EQ(bundles.GetAll()[0].get(), read);
  EXPECT_EQ(bundles.GetAll()[1].get(), read + 1);
  const auto held = bundles.GetAll()[0];
  bundles.Delete();
  bundles.AddAll({{.id = 3, .tagName = "c"}});
  EXPECT_EQ(held->tagName, longName);
  EXPECT_EQ(IdsOf(bundles.GetAll()), std::vector<int>{3});
}

}  // namespace
}  // namespace Vantle
