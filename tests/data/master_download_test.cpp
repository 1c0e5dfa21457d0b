/*
 * Follows the master data from the reply's encoded body through decoding into the repositories'
 * tables. FullMasterReply supplies a reply whose fields differ from one another, so a swapped or
 * dropped field shows up when the tables are compared with what was sent. The tables are static
 * and outlive a save, so a test that saves twice either resets them in between or checks what the
 * second save left standing.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "data/master_repositories.h"
#include "data/save_master_data.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using namespace std::string_literals;

// Puts one row into every list, and gives every field of every row a value of its own.
struct DistinctValues {
  // VisitFields passes all the fields of a row in one call; the fold fills them in order, and the
  // overload of Fill is chosen by each field's type.
  template <class... Fields>
  void operator()(const char*, Fields&... fields) {
    (Fill(fields), ...);
  }

  void Fill(int& field) { field = ++next; }
  // The fraction makes a float that was cut to an integer on the way stand out.
  void Fill(float& field) { field = static_cast<float>(++next) + 0.1f; }
  // A bool has no distinct values to offer, but true at least differs from a field left at false.
  void Fill(bool& field) { field = true; }
  // Starts with a character outside ASCII, so the text also tests that multi-byte strings come
  // through whole.
  void Fill(std::string& field) { field = "値" + std::to_string(++next); }
  template <class Row>
  void Fill(std::vector<Row>& rows) {
    // The new row is visited with this same object, so the counter runs on across rows and lists
    // and no number is given out twice.
    rows.emplace_back().VisitFields(*this);
  }

  int next = 0;
};

// The counter starts at 0 on every call, so each call returns an equal reply.
GetMasterResponseDto FullMasterReply() {
  GetMasterResponseDto reply;
  DistinctValues values;
  reply.VisitFields(values);
  return reply;
}

// Pairs each repository with the reply's list by the type of its rows, not by position. std::get
// by type compiles only if exactly one list has that type, so a missing or doubled list is caught
// at compile time.
template <class... Repositories>
struct Tables {
  // Expects each table to hold exactly the reply's list of its row type.
  static void ExpectToHold(GetMasterResponseDto reply) {
    // Keeps the list of repositories below from losing or gaining one unnoticed; a new table has
    // to be added there and counted here.
    static_assert(sizeof...(Repositories) == 63);
    auto compare = [](const char*, const auto&... fields) {
      const auto lists = std::tie(fields...);
      (ExpectRows(Repositories().GetAll(), std::get<const std::vector<typename Repositories::Dto>&>(lists)), ...);
    };
    reply.VisitFields(compare);
  }

  // Compares the rows as JSON, so a failure prints the differing values in readable form.
  static void ExpectRows(const auto& stored, const auto& sent) { EXPECT_EQ(ToJson(stored), ToJson(sent)); }
};

using DownloadedTables =
    Tables<MasterCharacterBookRepository, MasterCharacterEvolveGroupRepository, MasterCharacterLevelRepository,
           MasterCharacterLimitBreakRepository, MasterCharacterMaterialRepository, MasterCharacterRepository,
           MasterBarricadeRepository, MasterEnemyLevelRepository, MasterEnemyRepository, MasterFieldItemRepository,
           MasterGimmickRepository, MasterEquipmentLevelRepository, MasterEquipmentLevelupMaterialRepository,
           MasterEquipmentPassiveSkillRepository, MasterEquipmentRepository, MasterItemRepository,
           MasterPaymentRepository, MasterRecipeMaterialRepository, MasterRecipeRepository, MasterShopRepository,
           AreaEnemyRepository, AreaItemRepository, MasterAreaBonusGroupRepository,
           MasterAreaEvaluationPointItemRepository, MasterAreaEvaluationPointRepository, MasterAreaRepository,
           MasterItemDropAreaRepository, MasterMissionRepository, MasterFunctionLockRepository, MasterLevelRepository,
           MasterOccupationChargeSkillGroupRepository, MasterOccupationMaterialRepository,
           MasterOccupationMaximumRepository, MasterOccupationRankRepository, MasterOccupationRepository,
           MasterPlayerRepository, MasterTutorialRepository, MasterAssetbundleRepository, MasterBannerRepository,
           MasterMessageRepository, MasterNavigationInformationRepository, MasterNavigationRepository,
           MasterSoundRepository, MasterStoryCharacterRepository, MasterStoryRepository,
           MasterLoginBonusDetailRepository, MasterLoginBonusInformationRepository, MasterLoginBonusItemRepository,
           MasterLoginDailyBonusDayRepository, MasterLoginDailyBonusInformationRepository, MasterOrderItemRepository,
           MasterCharacterChargeSkillRepository, MasterCharacterSkillLevelRepository, MasterCharacterSkillRepository,
           MasterEnemySkillGroupRepository, MasterEnemySkillRepository, MasterPlayerChargeSkillRepository,
           MasterPlayerSkillLevelRepository, MasterPlayerSkillRepository, MasterSkillComboEnhancingRepository,
           MasterSkillEffectInformationRepository, MasterSkillEffectRepository, MasterSkillEffectTimeRepository>;

TEST(MasterDownload, FillsEveryTableFromArrayRowsAndFromMapRows) {
  const GetMasterResponseDto sent = FullMasterReply();
  // The same reply in two forms: rows as arrays, where the position names the field, and rows as
  // maps with the field names as keys.
  for (const std::string& body : {EncodeMasterReply(sent), WrapMessagePack(PackKeyed(sent))}) {
    // Without the reset, the second pass could succeed on the rows that the first one stored.
    ResetStaticStores();
    SaveMasterData(DecodeMasterReply(body));
    DownloadedTables::ExpectToHold(sent);
  }
}

// The count adds up as 13 + 1 + 50 lists and 3 common fields. The s suffix on the first literal
// matters: a string built from a plain literal would stop at its zero byte.
TEST(MasterDownload, ReadsABodyWrittenByHand) {
  // 67 elements: 13 absent lists, the mandate rewards, 50 absent lists, and only then the common fields.
  const std::string packed = "\xDC\x00\x43"s + std::string(13, '\xC0') + "\x91\x94\x01\x02\x03\x04" +
                             std::string(50, '\xC0') + "\x08\xA3now\xC0";
  // Wraps the bytes in Base64, deflates that text and wraps the result in Base64 again; decoding
  // has to undo the three layers in reverse.
  const GetMasterResponseDto reply = DecodeMasterReply(Crypto::ToBase64(Deflate(Crypto::ToBase64(packed))));
  EXPECT_EQ(ToJson(reply.masterOrderItemDtoList), R"([{"id":1,"orderItemGroupId":2,"itemId":3,"amount":4}])");
  EXPECT_EQ(reply.resultCode, 8);
  EXPECT_EQ(reply.serverTime, "now");
}

// A reply encoded once, at any time: inside its layers lies the MessagePack of the reply with that time, wherever the
// groups of Base64 fall in the bytes before the time and in the zlib stream's first piece.
TEST(MasterDownload, AReplyEncodedOnceDecodesAtEachTimeAsTheReplyOfThatTime) {
  GetMasterResponseDto reply = FullMasterReply();
  // Differs from every time tried below, so a time left over from the encoder's construction would
  // show.
  reply.serverTime = "when it was encoded";
  // Base64 works in groups of three bytes. Adding one letter per round shifts all that follows by
  // one byte, so six rounds meet each of the three alignments twice.
  for (int longer = 0; longer < 6; ++longer) {
    reply.masterCharacterDtoList.front().name += "x";
    for (const std::string& error : {""s, "an error"s}) {
      reply.errorData = error;
      // One encoder serves all four times, which also shows that an earlier Encode does not affect
      // a later one.
      const MasterReplyEncoder encoder(reply);
      // Besides two ordinary times, the empty one and the one of 40 characters change the length;
      // MessagePack needs a longer string header above 31 bytes.
      for (const std::string& time : {""s, "2026-12-31 23:59:59"s, "2027-01-01 00:00:00"s, std::string(40, '9')}) {
        GetMasterResponseDto timed = reply;
        timed.serverTime = time;
        // Compares the unwrapped MessagePack and not the body, since different compressed streams
        // can hold the same bytes.
        EXPECT_EQ(UnwrapMessagePack(encoder.Encode(time)).View(), PackPositional(timed)) << longer << error << time;
      }
    }
  }
}

TEST(MasterDownload, ReplacesATableWholeButKeepsItWhenItsListIsEmpty) {
  const GetMasterResponseDto first = FullMasterReply();
  SaveMasterData(first);
  // Taken before the second save, to show further down that a row someone still holds keeps its
  // contents when its table is replaced.
  const auto heldItem = MasterItemRepository().GetAll().front();

  GetMasterResponseDto second = first;
  // Both rows have id 7. The table keeps both, and Find returns the first.
  second.masterItemDtoList = {{.id = 7, .name = "earlier"}, {.id = 7, .name = "later"}};
  second.masterAreaDtoList.clear();
  // This list is emptied like the areas above, but only the areas log an error: a missing login
  // bonus item list is accepted silently. Both tables keep their earlier row.
  second.masterLoginBonusItemDtoList.clear();
  ExpectLoggedError("MasterAreaDto dtoList is null.");
  SaveMasterData(second);

  // Two, not three: the row from the first save is gone.
  EXPECT_EQ(MasterItemRepository::GetInstance()->Count(), 2);
  EXPECT_EQ(MasterItemRepository().Find(7)->name, "earlier");
  EXPECT_EQ(heldItem->name, first.masterItemDtoList[0].name);
  EXPECT_EQ(MasterAreaRepository().Count(), 1);
  EXPECT_EQ(MasterLoginBonusItemRepository().Count(), 1);
}

TEST(MasterDownload, AnErrorReplyNamesEveryRequiredTableInTheOrderOfStoring) {
  AllowLoggedError("dtoList is null.");
  // In a default reply all lists are empty, so every table that must not be empty logs its own
  // message.
  SaveMasterData(GetMasterResponseDto{});
  // The order is part of the check, as the vectors are compared element by element. A table that
  // becomes required belongs here at the place where it is stored.
  const std::vector<std::string> expected = {"MasterCharacterDto",
                                             "MasterCharacterLevelDto",
                                             "MasterPlayerSkillDto",
                                             "MasterPlayerSkillLevelDto",
                                             "MasterCharacterSkillDto",
                                             "MasterCharacterSkillLevelDto",
                                             "MasterPlayerChargeSkillDto",
                                             "MasterCharacterChargeSkillDto",
                                             "MasterAreaDto",
                                             "MasterMissionDto",
                                             "MasterItemDto",
                                             "MasterEnemyDto",
                                             "MasterEnemyLevelDto",
                                             "MasterLevelDto",
                                             "MasterGimmickDto",
                                             "MasterOccupationDto",
                                             "MasterOccupationChargeSkillGroupDto",
                                             "MasterOccupationRankDto",
                                             "MasterOccupationMaterialDto",
                                             "MasterOccupationMaximumDto",
                                             "MasterCharacterEvolveGroupDto",
                                             "MasterCharacterEvolveMaterialDto",
                                             "MasterShopDto",
                                             "MasterOrderItemDto",
                                             "MasterAreaEvaluationPointDto",
                                             "MasterAreaEvaluationPointItemDto",
                                             "MasterPaymentDto",
                                             "MasterCharacterBookDto",
                                             "MasterAreaBonusGroupDto"};
  std::vector<std::string> logged;
  for (const std::string& message : LoggedMessages()) {
    // Keeps the first word of each matching message, so "MasterItemDto dtoList is null." becomes
    // "MasterItemDto"; other messages are passed over.
    if (message.ends_with(" dtoList is null.")) logged.push_back(message.substr(0, message.find(' ')));
  }
  EXPECT_EQ(logged, expected);
}

}  // namespace
}  // namespace Vantle
