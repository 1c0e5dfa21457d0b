/*
 * Reads the served game from two JSON files into one GameData and then answers questions about its
 * rows. Load has to come first, as the lookups search the tables that it fills. Most lookups hand
 * out references into `master`, which hold only while that GameData lives and its tables stay
 * unchanged. MasterAt instead returns a full copy, with the daily bonus calendar worked out for a
 * given moment.
 */
#include "server/game/game_data.h"

#include "base/codec/json.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"

namespace Vantle::Server {
namespace {

// A file that is missing and one that does not decode both end in a failure that names the path,
// so bad content stops the load instead of leaving a half-filled record.
template <class Record>
Record ReadContent(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  Require(text.has_value(), Format("{0} is missing: build the target \"content\"", path));
  try {
    return FromJson<Record>(*text);
  } catch (const DecodeError& error) {
    Fail(Format("{0}: {1}", path, error.what()));
  }
}

}  // namespace

GameData GameData::Load(const std::string& folder) {
  auto game = ReadContent<GameData>(folder + "/server.json");
  game.master = ReadContent<GetMasterResponseDto>(folder + "/master.json");
  return game;
}

const MasterItemDto& GameData::Item(int id) const { return Deref(FindById(master.masterItemDtoList, id), "an item"); }

const MasterCharacterDto& GameData::Character(int id) const {
  return Deref(FindById(master.masterCharacterDtoList, id), "a character");
}

// Level rows belong to a group that several characters may share, so the level number alone would
// not tell which row is meant.
const MasterCharacterLevelDto& GameData::CharacterLevel(const MasterCharacterDto& character, int level) const {
  const auto matches = [&](const auto& row) {
    return row.characterLevelGroupId == character.characterLevelGroupId && row.levelNumber == level;
  };
  return Deref(FindIf(master.masterCharacterLevelDtoList, matches), "a character level");
}

const MasterEquipmentDto& GameData::Equipment(int id) const {
  return Deref(FindById(master.masterEquipmentDtoList, id), "a piece of equipment");
}

const MasterEquipmentLevelDto& GameData::EquipmentLevel(const MasterEquipmentDto& equipment, int level) const {
  const auto matches = [&](const auto& row) {
    return row.equipmentLevelGroupId == equipment.equipmentLevelGroupId && row.levelNumber == level;
  };
  return Deref(FindIf(master.masterEquipmentLevelDtoList, matches), "an equipment level");
}

const MasterOccupationRankDto& GameData::OccupationRank(int occupationId, int rank) const {
  const auto matches = [&](const auto& row) { return row.occupationId == occupationId && row.rankNumber == rank; };
  return Deref(FindIf(master.masterOccupationRankDtoList, matches), "an occupation rank");
}

// The level number itself is the row's id here, unlike the grouped levels of characters and
// equipment.
const MasterLevelDto& GameData::Level(int level) const {
  return Deref(FindById(master.masterLevelDtoList, level), "a player level");
}

const MasterShopDto& GameData::Shop(int id) const {
  return Deref(FindById(master.masterShopDtoList, id), "a shop row");
}

// Answers null for a user id that is no sample player, where the lookups above treat a missing row
// as an error.
const SamplePlayer* GameData::FindSamplePlayer(int userId) const {
  return FindIf(players, [&](const SamplePlayer& player) { return player.profile.userId == userId; });
}

GetMasterResponseDto GameData::MasterAt(DateTime now) const {
  GetMasterResponseDto tables = master;
  const DateTime day = DailyBonusDay(now);
  // The day id without its last two digits: on 1 March 2024 at 03:00 the bonus day is still 29
  // February, its id is 20240229, and the month's id is 202402.
  const int monthId = DailyBonusDayId(now) / 100;
  tables.masterLoginDailyBonusInformationDtoList = {{.id = monthId,
                                                     .year = day.Year(),
                                                     .month = day.Month(),
                                                     .name = Format("{0}月のログインボーナス", day.Month())}};
  // Day 0 of the next month stands for the last day of this one, which relies on FromLocal
  // carrying such values over. December asks for month 13.
  const int days = DateTime::FromLocal(day.Year(), day.Month() + 1, 0, 12).Day();
  for (int day = 1; day <= days; ++day) {
    // The id has the form of DailyBonusDayId, so 202402 and day 5 give 20240205. `at` throws if
    // the content lists fewer item groups than the month has days.
    tables.masterLoginDailyBonusDayDtoList.push_back({.id = monthId * 100 + day,
                                                      .loginDailyBonusInformationId = monthId,
                                                      .day = day,
                                                      .loginBonusItemGroupId = dailyBonusItemGroupIds.at(day - 1)});
  }
  return tables;
}

}  // namespace Vantle::Server
