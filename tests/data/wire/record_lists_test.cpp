// The sample game's builder makes the wire records from its own list of their fields, records.toml beside it. A field
// that the list lacks, names or types otherwise than the record does, reaches the client as a default, unseen; so the
// list must be the records' own, field for field and table for table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "data/wire/master_records.h"
#include "data/wire/master_tables.h"
#include "data/wire/reply_records.h"
#include "data/wire/user_records.h"

namespace Vantle {
namespace {

// Each record with its fields in wire order, written as the builder's list writes them: `name`, `name:f`, `name:b` or
// `name:s` for an integer, a float, a flag and a text.
using Records = std::vector<std::pair<std::string, std::vector<std::string>>>;

struct RecordLists {
  Records Master;  // The lists of the master reply.
  Records Other;   // Records of other replies that the builder makes.
};

// The file's two sections; each entry is `Record = "fields"` or a `"""` string over several lines.
RecordLists ReadBuilderLists(std::string_view text) {
  RecordLists lists;
  Records* section = nullptr;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line.starts_with('#')) continue;
    if (line == "[master]" || line == "[other]") {
      section = line == "[master]" ? &lists.Master : &lists.Other;
      continue;
    }
    const size_t equals = line.find(" = \"");
    if (section == nullptr || equals == std::string_view::npos) {
      throw std::runtime_error("unread line: " + std::string(line));
    }
    std::string_view fields = line.substr(equals + 4);
    if (fields.starts_with("\"\"")) {
      end = text.find("\"\"\"", at);
      if (end == std::string_view::npos) throw std::runtime_error("unended list of " + std::string(line));
      fields = text.substr(at, end - at);
      at = std::min(text.find('\n', end), text.size()) + 1;
    } else {
      fields = fields.substr(0, fields.rfind('"'));
    }
    section->emplace_back(line.substr(0, equals), SplitWords(fields));
  }
  return lists;
}

struct FieldWords {
  template <class... Fields>
  void operator()(const char* names, Fields&... /*fields*/) {
    std::vector<std::string> named;
    for (const std::string& name : Split(names, ',')) named.emplace_back(Trim(name));
    size_t i = 0;
    ((Words.push_back(named.at(i++) + Mark<Fields>())), ...);
  }

  template <class Field>
  static std::string Mark() {
    if constexpr (std::is_same_v<Field, bool>) return ":b";
    if constexpr (std::is_floating_point_v<Field>) return ":f";
    if constexpr (std::is_same_v<Field, std::string>) return ":s";
    if constexpr (std::is_integral_v<Field>) return "";
    return ":?";  // A field that the builder's list cannot state.
  }

  std::vector<std::string> Words;
};

template <class Record>
std::pair<std::string, std::vector<std::string>> Entry(std::string name) {
  Record record;
  FieldWords words;
  record.VisitFields(words);
  return {std::move(name), std::move(words.Words)};
}

RecordLists ClientLists() {
#define VANTLE_RECORD_ENTRY(member, Record, ...) Entry<Record##Dto>(#Record),
  return {
      {VANTLE_MASTER_TABLES(VANTLE_RECORD_ENTRY, VANTLE_RECORD_ENTRY)},
      {Entry<MasterAreaBonusInformationDto>("MasterAreaBonusInformation"), Entry<MasterGachaDto>("MasterGacha"),
       Entry<MasterGachaPageDto>("MasterGachaPage"),
       Entry<MasterGachaPagePickupCharacterDto>("MasterGachaPagePickupCharacter"),
       Entry<InGameAreaWaveDto>("InGameAreaWave"), Entry<InGameAreaWaveEnemyDto>("InGameAreaWaveEnemy"),
       Entry<InGameAreaWaveEnemyItemDto>("InGameAreaWaveEnemyItem"), Entry<EventMissonDto>("EventMisson"),
       Entry<EventAreaDto>("EventArea"), Entry<OrderInformationDto>("OrderInformation"),
       Entry<UserInformationDto>("UserInformation"), Entry<UserCharacterDto>("UserCharacter"),
       Entry<UserCharacterPartyDto>("UserCharacterParty"), Entry<UserPlayerSetDto>("UserPlayerSet"),
       Entry<UserEquipmentDto>("UserEquipment"), Entry<UserItemDto>("UserItem"), Entry<UserRecipeDto>("UserRecipe"),
       Entry<UserOccupationDto>("UserOccupation"), Entry<UserPlayerSkillDto>("UserPlayerSkill")},
  };
#undef VANTLE_RECORD_ENTRY
}

// Each difference in words: tables that one side lacks or holds in another place, then fields.
std::vector<std::string> Differences(const RecordLists& builder, const RecordLists& client) {
  std::vector<std::string> found;
  const auto compare = [&](const char* section, const Records& theirs, const Records& ours) {
    for (size_t i = 0; i < std::max(theirs.size(), ours.size()); ++i) {
      const std::string their = i < theirs.size() ? theirs[i].first : "nothing";
      const std::string our = i < ours.size() ? ours[i].first : "nothing";
      if (their != our) {
        found.push_back(Format("[{0}] {1}: the builder lists {2}, the client {3}", section, i + 1, their, our));
        return;
      }
      const std::vector<std::string>& theirFields = theirs[i].second;
      const std::vector<std::string>& ourFields = ours[i].second;
      if (theirFields == ourFields) continue;
      const auto at = static_cast<size_t>(std::ranges::mismatch(theirFields, ourFields).in1 - theirFields.begin());
      const auto word = [at](const std::vector<std::string>& fields) {
        return at < fields.size() ? "`" + fields[at] + "`" : std::string("nothing");
      };
      found.push_back(Format("{0}: field {1} is {2} in the builder's list, {3} in the client's", our, at + 1,
                             word(theirFields), word(ourFields)));
    }
  };
  compare("master", builder.Master, client.Master);
  compare("other", builder.Other, client.Other);
  return found;
}

std::string BuilderFile() {
  const auto text = Files::Read(VANTLE_RECORD_LISTS);
  if (!text) throw std::runtime_error("cannot read " VANTLE_RECORD_LISTS);
  return *text;
}

TEST(RecordLists, TheSampleGameBuildsTheRecordsThatTheClientReads) {
  EXPECT_THAT(Differences(ReadBuilderLists(BuilderFile()), ClientLists()), testing::IsEmpty());
}

// The file as it stands, with one text replaced, and what the difference found must say.
TEST(RecordLists, EachKindOfDifferenceIsFound) {
  const struct {
    std::string_view from, to, message;
  } cases[] = {
      {" nextMissionId assetbundleId", " assetbundleId", "MasterMission: field 10 is `assetbundleId` in the builder's"},
      {"givingSynthesisFortune givingSaleGameMoney", "givingSynthesisFortune:f givingSaleGameMoney",
       "MasterCharacter: field 27 is `givingSynthesisFortune:f` in the builder's list, `givingSynthesisFortune` in"},
      {"dexterity:f critical:f widthSizeValue", "critical:f dexterity:f widthSizeValue", "MasterEnemy: field 15"},
      {"userCharacterId setNumber orderNumber", "userCharacterId setNumber ordernumber", "`ordernumber`"},
      {"defenseCorrectionValue:f recoverCorrectionValue:f dexterityCorrectionValue:f\n  skillLevelNumber",
       "defenseCorrectionValue:f recoverCorrectionValue:f dexterityCorrectionValue:f\n  skillLevelNumber extra",
       "UserCharacter: field 12"},
      {"MasterPaymentBonusItem = \"id paymentId itemId amount\"\n", "", "the builder lists nothing, the client "},
      {"[other]\n", "[other]\nMasterSpare = \"id\"\n", "[other] 1: the builder lists MasterSpare"},
  };
  const std::string file = BuilderFile();
  for (const auto& [from, to, message] : cases) {
    std::string damaged = file;
    const size_t at = damaged.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    damaged.replace(at, from.size(), to);
    const auto differences = Differences(ReadBuilderLists(damaged), ClientLists());
    EXPECT_THAT(differences, testing::Contains(testing::HasSubstr(std::string(message)))) << to;
  }
}

}  // namespace
}  // namespace Vantle
