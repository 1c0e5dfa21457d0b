// What a success of each endpoint must hold, member by member. A success that lacks a member that the client cannot do
// without is told as a damaged reply; one that lacks a member with a meaning of its own when missing (an empty list of
// gains, a recovery time of 0, a record that is not read) is taken in with the default. The table below is the
// expectation, written apart from the records' declarations, and every member of every reply is tried both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/codec/json.h"
#include "base/text.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/endpoints/debug_dto.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/item_dto.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "net/endpoints/base_client.h"

namespace Vantle {
namespace {

// The members of a success: those that neither may be left out nor be null, and those that may be null but must be
// there. Every other member may be either.
struct Demand {
  const char* Held = "";
  const char* Named = "";
};

// The members that follow the common ones, each with its default written out.
struct OwnMembers {
  template <class... Fields>
  void operator()(const char* names, Fields&... fields) {
    std::vector<std::string> named;
    for (const std::string& name : Split(names, ',')) named.emplace_back(Trim(name));
    size_t i = 0;
    ((Add(named.at(i++), fields)), ...);
  }
  template <class Field>
  void Add(const std::string& name, const Field& field) {
    if (name != "resultCode" && name != "serverTime" && name != "errorData") Members.emplace_back(name, ToJson(field));
  }
  std::vector<std::pair<std::string, std::string>> Members;
};

struct Reader : BaseClient {
  using BaseClient::_GetResponseObjectAuto;
};

class ReplyMembers : public testing::Test {
 protected:
  // Tries every member of the reply of `Request` left out, then null, against `demand`.
  template <class Request>
  void Check(Demand demand) {
    using Response = typename Request::Response;
    SCOPED_TRACE(Request::Path);
    Response record;
    OwnMembers own;
    record.VisitFields(own);
    const auto words = [](const char* list) {
      std::set<std::string> set;
      for (const std::string& name : Split(list, ',')) {
        if (!Trim(name).empty()) set.emplace(Trim(name));
      }
      return set;
    };
    const std::set<std::string> held = words(demand.Held);
    const std::set<std::string> named = words(demand.Named);
    // A name of the table that the record lacks is a stale expectation.
    for (const std::set<std::string>* names : {&held, &named}) {
      for (const std::string& name : *names) {
        EXPECT_TRUE(std::ranges::any_of(own.Members, [&](const auto& m) { return m.first == name; })) << name;
      }
    }

    // The whole reply, with `changed` left out or given as null.
    const auto body = [&own](const std::string& changed, bool asNull) {
      std::string text = R"({"resultCode":0)";
      for (const auto& [name, value] : own.Members) {
        if (name == changed && !asNull) continue;
        text += ",\"" + name + "\":" + (name == changed ? "null" : value);
      }
      return text + "}";
    };
    const auto accepted = [](const std::string& text) {
      const auto reply = Reader::_GetResponseObjectAuto<Response>(Request::Path, OriginalResponseDto{.jsonData = text});
      return reply->resultCode == ResultCode::SUCCESS && !reply->IsMadeByClient;
    };
    EXPECT_TRUE(accepted(body("", false)));
    for (const auto& [name, value] : own.Members) {
      SCOPED_TRACE(name);
      const bool mustBeThere = held.contains(name) || named.contains(name);
      EXPECT_EQ(accepted(body(name, false)), !mustBeThere) << "left out";
      EXPECT_EQ(accepted(body(name, true)), !held.contains(name)) << "null";
    }
  }
};

TEST_F(ReplyMembers, EachSuccessHoldsWhatItsEndpointCannotDoWithout) {
  // What the client builds from a reply, or sets from it, is held: a balance, the thing made or changed, the record
  // that a tutorial or a session goes on from. Gains default to nothing, and so does what the client never reads.
  Check<GameConfigRequestDto>({});
  Check<CreateUniqueKeyRequestDto>({.Held = "uuId"});
  Check<LoginRequestDto>({.Held = "userDto, userInformationDto, sessionKey, userCharacterDtoList, "
                                  "userCharacterPartyDtoList, userPlayerSetDtoList"});

  Check<SavePartyRequestDto>({});
  Check<MixRequestDto>({.Held = "mixedReslutTypeId, totalGameMoney, userCharacterDto"});
  Check<EvolutionRequestDto>({.Held = "totalGameMoney, userCharacterDto, deletedUserCharacterDtoList"});
  Check<SaveFavoriteRequestDto>({});
  Check<Net::Character::SaveSaleRequestDto>({.Held = "totalGameMoney"});
  Check<GetCharacterBookRequestDto>({.Held = "userCharacterBookDtoList"});
  Check<SaveCharacterMaximumBreakRequestDto>({.Held = "totalGameMoney, userCharacterDto, usedUserItemDtoList"});

  Check<SaveForgeEquipmentRequestDto>({.Held = "totalGameMoney, userEquipmentDto, usedUserItemDtoList"});
  Check<SaveEquipmentLevelUpRequestDto>({.Held = "totalGameMoney, userEquipmentDto, usedUserItemDtoList"});
  Check<SaveEquipmentFavoriteRequestDto>({});
  Check<SaveSaleEquipmentRequestDto>({.Held = "totalGameMoney"});

  // A missing list of friends, of requests or of players found is an empty one.
  Check<GetFriendUsersRequestDto>({});
  Check<GetFriendRequestsRequestDto>({});
  Check<GetFriendsSearchRequestDto>({});
  Check<SaveFriendProposeRequestDto>({});
  Check<SaveFriendAcceptRequestDto>({});
  Check<SaveFriendResponseRejectRequestDto>({});
  Check<SaveDivorceRequestDto>({});
  Check<SaveFriendRequestCancelRequestDto>({});

  Check<GetGachaScheduleListRequestDto>(
      {.Held =
           "masterGachaDtoList, masterGachaPageDtoList, masterGachaPagePickupCharacterDtoList, masterBannerDtoList"});
  Check<SaveGachaRequestDto>({.Held = "gameMoney, chargeMoney, gachaPoint, userCharacterDtoList"});

  Check<GetItemBoxListRequestDto>({.Held = "userItemDtoList"});
  Check<Net::Item::SaveSaleRequestDto>({.Held = "totalGameMoney"});
  Check<SaveUsedStaminaRecoveryItemRequestDto>({.Held = "userDto"});
  Check<SaveStaminaFullRecoveryRequestDto>({});  // Its user record is not read.
  Check<SaveCharacterBoxExtensionRequestDto>({});
  Check<SavePlayerEquipmentBoxExtensionRequestDto>({});
  Check<GetMoneyInformationRequestDto>({.Held = "point, virtualMoney"});

  // An empty or missing recovery time is 0; a missing list of gains is empty; the recipes gained are not read.
  const Demand start{.Held =
                         "inGameAreaWaveDtoList, inGameAreaWaveEnemyDtoList, inGameAreaWaveEnemyItemDtoList, stamina"};
  Check<AreaStartRequestDto>(start);
  Check<EventAreaStartRequestDto>(start);
  Check<EliteAreaStartRequestDto>(start);
  // The played mission's record may be null (nothing changes), but left out it would be a default one, which makes
  // the mission new again. The event clear does not read it.
  const Demand clear{.Held = "givingGameMoney, givingPlayerExperience, stamina", .Named = "userMissionDto"};
  Check<AreaClearRequestDto>(clear);
  Check<EliteAreaClearRequestDto>(clear);
  Check<EventAreaClearRequestDto>({.Held = clear.Held});
  Check<AreaClearFailedRequestDto>({.Held = "stamina"});
  Check<SaveAreaContinueRequestDto>({.Held = "continueCount, chargeMoney"});
  Check<GetEventAreasRequestDto>({});    // No event open is a success as well.
  Check<SupportUserListRequestDto>({});  // Nobody to lend a member is an empty list.

  Check<SaveProfileRequestDto>({});
  Check<SaveRankUpOccupationRequestDto>({.Held = "totalGameMoney, userOccupationDto, usedUserItemDtoList"});
  Check<SaveOccupationMaximumBreakRequestDto>({.Held = "totalGameMoney, userOccupationDto, usedUserItemDtoList"});
  Check<GenerateBackupKeyRequestDto>({.Held = "backupKey"});
  Check<GetBackupUserRequestDto>({});  // Without a key the take-over is refused.
  Check<SaveGenerateInquiryKeyRequestDto>({.Held = "inquiryKey"});

  Check<GetMyOrdersRequestDto>({});  // A missing list of mandates is an empty one.
  Check<SaveClearOrderRequestDto>({.Held = "givingGameMoney, givingChargeMoney, givingGachaPoint"});
  Check<GetPresentBoxListRequestDto>({});     // Without the list the stored presents stand; the total is then 0.
  Check<GetLogPresentBoxListRequestDto>({});  // A missing history is an empty one.
  Check<SavePresentReceivedRequestDto>(
      {.Held = "givingGameMoney, givingChargeMoney, givingGachaPoint, givingUserCharacterDtoList, "
               "givingUserItemDtoList, givingUserEquipmentDtoList, givingUserRecipeDtoList"});

  Check<SaveTutorialStartRequestDto>(
      {.Held = "userTutorialDto, inGameAreaWaveDtoList, inGameAreaWaveEnemyDtoList, givingGameMoney, "
               "givingPlayerExperience"});
  Check<SaveTutorialClearRequestDto>({.Held = "userTutorialDto"});
  Check<SaveFunctionUnlockRequestDto>({});
  Check<UserDefaultRequestDto>({});

  Check<SetDebugAreaMoveRequestDto>({.Held = "userMissionDtoList, userAreaDtoList"});
  Check<SendDebugPresentBoxRequestDto>({.Held = "userMailDto"});
  Check<TestPresentBoxRequestDto>({});
  Check<GetToolMasterRequestDto>({});
}

// A declaration names members; the names that a reply is checked for come from the record's field list, so a member
// that the list leaves out cannot be declared.
struct Unlisted : CommonResponseDto {
  int listed = 0;
  int unlisted = 0;
  VANTLE_DERIVED_FIELDS(CommonResponseDto, listed)
  VANTLE_SUCCESS_HOLDS(listed, unlisted)
};
TEST_F(ReplyMembers, AreDeclaredOnlyAmongTheListedFields) {
  EXPECT_THROW(MemberDemandsOf<Unlisted>(), std::logic_error);
}

}  // namespace
}  // namespace Vantle
