#include <algorithm>
#include <map>
#include <set>

#include "base/text.h"
#include "data/wire/endpoints/character_dto.h"
#include "data/wire/endpoints/equipment_dto.h"
#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/item_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "data/wire/master_codec.h"
#include "server/game/players.h"
#include "server/game/progress.h"
#include "server/store/database.h"
#include "server/test_client.h"

namespace Vantle::Server {
namespace {

// Keeps a player's books from the replies alone, as the client does.
struct Books {
  explicit Books(const LoginResponseDto& login) : gold(login.userDto->gameMoney), diamonds(login.userDto->chargeMoney) {
    Set(login.userItemDtoList);
    Gain(login.userCharacterDtoList);
    for (const auto& piece : login.userEquipmentDtoList) equipment[piece.id] = piece.equipmentLevelNumber;
  }

  void Set(const std::vector<UserItemDto>& totals) {
    for (const auto& item : totals) items[item.id] = item.amount;
    std::erase_if(items, [](const auto& item) { return item.second == 0; });
  }
  void Gain(const std::vector<UserItemDto>& gains) {
    for (const auto& item : gains) items[item.id] += item.amount;
  }
  void Gain(const std::vector<UserCharacterDto>& rows) {
    for (const auto& row : rows) members[row.id] = {row.characterId, row.characterLevelNumber};
  }
  template <class Reply>
  void Receive(const Reply& reply) {
    gold += reply.givingGameMoney;
    diamonds += reply.givingChargeMoney;
    Gain(reply.givingUserCharacterDtoList);
    for (const auto& piece : reply.givingUserEquipmentDtoList) equipment[piece.id] = piece.equipmentLevelNumber;
  }

  int gold, diamonds;
  std::map<int, int> items, equipment;
  std::map<int, std::pair<int, int>> members;
  VANTLE_FIELDS(gold, diamonds, items, equipment, members)
};

// The draws of a seed are the same with every compiler and standard library: these.
TEST(Dice, ASeedGivesTheSameDrawsEverywhere) {
  const std::vector<std::pair<int, std::vector<int>>> rolls = {
      {100, {13, 6, 79, 74, 18, 20, 38, 14, 27, 64}},
      {7, {0, 0, 5, 5, 1, 1, 2, 1, 1, 4}},
      {2'000'000'000,
       {272814072, 122669367, 1595960292, 1493379707, 367746466, 413701850, 768431937, 297148913, 546736592,
        1280647536}},
  };
  for (const auto& [faces, expected] : rolls) {
    std::atomic<uint64_t> dice = 1;
    std::vector<int> drawn;
    for (size_t roll = 0; roll < expected.size(); ++roll) drawn.push_back(Roll(dice, faces));
    EXPECT_EQ(drawn, expected) << faces << " faces";
  }
}

class ApiTest : public testing::Test {
 protected:
  ApiTest() { Clock::Freeze(1'800'000'000'000); }

  TestClient Join(AccountKind kind) {
    if (!api) api = std::make_unique<Api>(TestSettings(kind));
    return TestClient(*api);
  }

  AreaStartRequestDto FirstArea(int supportUserId = 0) const {
    return {{{}, 1, supportUserId ? supportUserId : game.players[0].profile.userId, 1}};
  }

  const GameData game = GameData::Load(Files::ShareDirectory() + "/served");
  std::unique_ptr<Api> api;
};

TEST_F(ApiTest, AFreshLoginShowsWhatTheRepliesSaid) {
  TestClient client = Join(AccountKind::Veteran);
  const LoginResponseDto start = client.login;
  Books books(start);

  client.Ok(FirstArea());
  books.diamonds = client.Ok(SaveAreaContinueRequestDto{}).chargeMoney;
  const auto clear = client.Ok(AreaClearRequestDto{{{}, false, true, true, true}});
  books.gold += clear.givingGameMoney;
  books.Gain(clear.givingUserItemDtoList);
  books.Gain(clear.givingUserCharacterDtoList);

  const auto presents = client.Ok(SavePresentReceivedRequestDto{{}, 2, 0});
  books.Receive(presents);
  books.Gain(presents.givingUserItemDtoList);
  for (const auto& order :
       AllBy(client.Ok(GetMyOrdersRequestDto{}).orderInformationDtoList, &OrderInformationDto::orderStatus, 2)) {
    const auto reward = client.Ok(SaveClearOrderRequestDto{{}, order.id, false});
    books.Receive(reward);
    books.Set(reward.givingUserItemDtoList);
  }

  const auto& path = game.master.masterCharacterEvolveGroupDtoList.front();
  const int baseId = FindBy(start.userCharacterDtoList, &UserCharacterDto::characterId, path.characterId)->id;
  const auto awakening = client.Ok(EvolutionRequestDto{{}, baseId, path.evolveCharacterId});
  for (const auto& material : awakening.deletedUserCharacterDtoList) books.members.erase(material.id);
  books.Gain({*awakening.userCharacterDto});

  const MasterGachaDto& gacha = *FindBy(game.gachas, &MasterGachaDto::itemId, ItemId::Diamonds);
  const auto first = client.Ok(SaveGachaRequestDto{{}, gacha.id, 1}).userCharacterDtoList;
  const auto second = client.Ok(SaveGachaRequestDto{{}, gacha.id, 1}).userCharacterDtoList;
  books.diamonds -= 2 * gacha.amount;
  books.Gain({*client.Ok(MixRequestDto{{}, awakening.userCharacterDto, first}).userCharacterDto});
  client.Ok(Net::Character::SaveSaleRequestDto{{}, second});

  const auto forged = client.Ok(SaveForgeEquipmentRequestDto{{}, start.userRecipeDtoList[0].recipeId});
  books.Set(forged.usedUserItemDtoList);
  const auto reinforced = client.Ok(SaveEquipmentLevelUpRequestDto{{}, forged.userEquipmentDto->id});
  books.Set(reinforced.usedUserItemDtoList);
  books.equipment[forged.userEquipmentDto->id] = reinforced.userEquipmentDto->equipmentLevelNumber;
  books.equipment.erase(client.login.userEquipmentDtoList.back().id);
  client.Ok(SaveSaleEquipmentRequestDto{{}, {client.login.userEquipmentDtoList.back()}});
  const auto rankUp = client.Ok(SaveRankUpOccupationRequestDto{{}, start.userOccupationDtoList[0].id});
  books.Set(rankUp.usedUserItemDtoList);
  books.gold = rankUp.totalGameMoney +
               client.Ok(Net::Item::SaveSaleRequestDto{{}, start.userItemDtoList[0].id, 2}).totalGameMoney;
  books.items[start.userItemDtoList[0].id] -= 2;
  client.Ok(SaveProfileRequestDto{{}, "ルミナ", "", 0, 2});

  api = nullptr;  // The server starts again on the same data.
  api = std::make_unique<Api>(TestSettings(AccountKind::New));
  client.api = api.get();
  EXPECT_EQ(ToJson(Books(client.LogIn())), ToJson(books));
  EXPECT_EQ(client.login.userDto->name, "ルミナ");
  EXPECT_EQ(client.login.userDto->supportUserCharacterId, start.userDto->supportUserCharacterId);
  EXPECT_EQ(client.login.userDto->stamina, clear.stamina);
}

TEST_F(ApiTest, ARefusalChangesNothing) {
  TestClient client = Join(AccountKind::Veteran);
  TestClient other = Join(AccountKind::Veteran);
  const UserCharacterDto othersMember =
      other.Ok(SaveGachaRequestDto{{}, game.gachas[0].id, 1}).userCharacterDtoList.at(0);
  const UserCharacterDto inTeam{.id = client.login.userCharacterPartyDtoList[0].userCharacterId};
  const UserCharacterDto spare = client.login.userCharacterDtoList.back();
  const UserCharacterDto guarded = client.login.userCharacterDtoList.end()[-2];
  client.Ok(SaveFavoriteRequestDto{{}, guarded.id, true});
  const int stack = client.login.userItemDtoList[0].id;
  const std::string before = client.State();

  const auto codeOf = [&](const char* path, const std::string& body) {
    return FromJson<CommonResponseDto>(client.Post(path, body)).resultCode;
  };
  for (const int code :
       {client.Send(Net::Character::SaveSaleRequestDto{{}, {spare, othersMember}}).resultCode,
        client.Send(Net::Character::SaveSaleRequestDto{{}, {spare, spare}}).resultCode,
        client.Send(Net::Character::SaveSaleRequestDto{{}, {inTeam}}).resultCode,
        client.Send(MixRequestDto{{}, inTeam, {spare, guarded}}).resultCode,
        client.Send(Net::Item::SaveSaleRequestDto{{}, stack, -1}).resultCode,
        client.Send(Net::Item::SaveSaleRequestDto{{}, stack, 100'000}).resultCode,
        client.Send(SaveGachaRequestDto{{}, game.gachas[0].id, -1}).resultCode,
        client.Send(AreaClearRequestDto{}).resultCode, codeOf(SaveGachaRequestDto::Path, "{\"gachaId\":"),
        codeOf(SaveGachaRequestDto::Path, "null")}) {
    EXPECT_EQ(code, ResultCode::ILLEGAL_REQUEST_PARAMETER);
  }

  TestClient forger = client;
  forger.secret = "guessed";
  EXPECT_EQ(forger.Send(FirstArea()).resultCode, ResultCode::INCORRECT_SIGNATURE);
  EXPECT_EQ(DecodeMasterReply(forger.Post(GetMasterRequestDto::Path, "{}")).resultCode,
            ResultCode::INCORRECT_SIGNATURE);
  TestClient earlierSession = client;
  EXPECT_EQ(client.State(), before);
  EXPECT_EQ(earlierSession.Send(FirstArea()).resultCode, ResultCode::SESSION_EXPIRATION);
}

TEST_F(ApiTest, ARepeatedStartOrClearCountsOnce) {
  TestClient client = Join(AccountKind::Ready);
  const UserDto before = *client.login.userDto;
  const auto started = client.Ok(FirstArea());
  EXPECT_EQ(ToJson(client.Send(FirstArea(), true)), ToJson(started));
  EXPECT_EQ(client.LogIn().userDto->stamina, before.stamina - FindById(game.areas, 1)->stamina);
  EXPECT_FALSE(client.login.userDto->deleteIngameSessionFlag);

  const auto clear = client.Ok(AreaClearRequestDto{});
  EXPECT_EQ(ToJson(client.Send(AreaClearRequestDto{}, true)), ToJson(clear));
  EXPECT_EQ(client.LogIn().userDto->gameMoney, before.gameMoney + clear.givingGameMoney);
  EXPECT_TRUE(client.login.userDto->deleteIngameSessionFlag);
  EXPECT_TRUE(FindBy(client.login.userAreaDtoList, &UserAreaDto::areaId, FindById(game.areas, 1)->nextAreaId));
}

// An area start whose reply was lost, sent again after the game was killed and logged in anew under the nonce and
// stamp that it had: the battle that the server opened, with its action points spent once, also once its reply has
// rolled out among many newer ones. Once that battle has ended, its copy is refused as applied, and opens none.
TEST_F(ApiTest, AStartAskedForAgainAfterANewLoginIsTheBattleThatItOpened) {
  TestClient client = Join(AccountKind::Ready);
  const int stamina = client.login.userDto->stamina;
  const std::string body = ToJson(FirstArea()), nonce = "start", stamp = ToText(Clock::UnixMilliseconds());
  const std::string first = client.PostAgain(AreaStartRequestDto::Path, body, nonce, stamp);
  const auto copy = [&] { return client.PostAgain(AreaStartRequestDto::Path, body, nonce, stamp); };
  client.LogIn();
  EXPECT_EQ(copy(), first);
  for (int write = 0; write < 40; ++write) client.Ok(SaveProfileRequestDto{{}, "ルミナ", Format("{0}", write)});
  client.LogIn();
  const auto again = FromJson<AreaStartResponseDto>(copy());
  EXPECT_EQ(again.resultCode, 0);
  EXPECT_EQ(ToJson(again.inGameAreaWaveEnemyItemDtoList),
            ToJson(FromJson<AreaStartResponseDto>(first).inGameAreaWaveEnemyItemDtoList));
  EXPECT_EQ(client.LogIn().userDto->stamina, stamina - FindById(game.areas, 1)->stamina);
  EXPECT_FALSE(client.login.userDto->deleteIngameSessionFlag);

  client.Ok(AreaClearRequestDto{});
  const int afterClear = client.LogIn().userDto->stamina;
  EXPECT_EQ(FromJson<AreaStartResponseDto>(copy()).resultCode, ResultCode::REQUEST_ALREADY_APPLIED);
  EXPECT_TRUE(client.LogIn().userDto->deleteIngameSessionFlag);
  EXPECT_EQ(client.login.userDto->stamina, afterClear);
}

int AccountCount(Api& api) {
  for (const std::string& line : Split(api.DescribeHoldings(), '\n')) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() == 2 && words[0] == "accounts") return ParseInt(words[1]).value_or(-1);
  }
  return -1;
}

// A device key asked for again under the same nonce, from the same address and soon, before the first key has logged
// in, is the account made for it, under a new key; the old one, which only a lost reply knew, opens nothing. A client
// that lies, with a nonce that it saw or guessed, from another address, after the key was used, or long after, gets
// an account of its own and never another device's.
TEST_F(ApiTest, AKeyAskedForAgainGivesTheAccountThatItMadeOnce) {
  TestClient device = Join(AccountKind::Ready);
  const int accounts = AccountCount(*api);
  const std::string first = device.Ok(CreateUniqueKeyRequestDto{}).uuId;
  const TestClient sent = device;  // Its last nonce is that of the request that made the account.
  const std::string again = device.Send(CreateUniqueKeyRequestDto{}, true).uuId;
  EXPECT_EQ(AccountCount(*api), accounts + 1);
  EXPECT_NE(again, first);
  EXPECT_EQ(device.Send(LoginRequestDto{{}, first}).resultCode, ResultCode::SESSION_INVALID);

  // Repeats the request that made the account, and answers the account that the key it gets opens.
  const auto repeat = [this](TestClient client, const std::string& address) {
    client.address = address;
    const int before = AccountCount(*api);
    const std::string key = client.Send(CreateUniqueKeyRequestDto{}, true).uuId;
    EXPECT_EQ(AccountCount(*api), before + 1) << "no account of its own";
    return client.Ok(LoginRequestDto{{}, key}).userDto->id;
  };
  const int otherAddress = repeat(sent, "10.0.0.9");
  const int made = device.Ok(LoginRequestDto{{}, again}).userDto->id;
  EXPECT_NE(otherAddress, made);
  EXPECT_NE(repeat(sent, "127.0.0.1"), made) << "after its key logged in";

  device.Ok(CreateUniqueKeyRequestDto{});
  const TestClient late = device;
  Clock::Advance(int64_t{11} * 60'000);
  repeat(late, "127.0.0.1");
}

// An address out of new accounts cannot try nonces until one matches another device's request behind it.
TEST_F(ApiTest, AnAddressOutOfNewAccountsCannotRepeatAnotherDevicesRequest) {
  Settings settings = TestSettings(AccountKind::Ready);
  settings.tries.newAccounts = 2;
  api = std::make_unique<Api>(settings);
  TestClient victim(*api), guesser(*api);
  victim.address = guesser.address = "10.0.0.7";
  const std::string key = victim.Ok(CreateUniqueKeyRequestDto{}).uuId;
  TestClient hit = victim;                        // Holds the victim's nonce, as a guesser that came upon it would.
  guesser.Ok(LoginRequestDto{{}, guesser.uuId});  // So that its next nonce is not the victim's.
  EXPECT_EQ(guesser.Send(CreateUniqueKeyRequestDto{}).resultCode, 0);  // The address's last new account.
  EXPECT_EQ(hit.Send(CreateUniqueKeyRequestDto{}, true).resultCode, ResultCode::FAILED);
  EXPECT_EQ(victim.Send(LoginRequestDto{{}, key}).resultCode, 0);
}

// A prepared account's cleared areas count for the mandates that ask for them.
TEST_F(ApiTest, AVeteransClearedAreasCompleteTheirMandates) {
  TestClient client = Join(AccountKind::Veteran);
  const auto orders = client.Ok(GetMyOrdersRequestDto{}).orderInformationDtoList;
  int checked = 0;
  for (const Mandate& mandate : game.mandates) {
    const auto* area = FindBy(client.login.userAreaDtoList, &UserAreaDto::areaId, mandate.targetId);
    const auto* order = FindById(orders, mandate.order.id);
    if (mandate.targetId == 0 || !area || area->status != Status::Clear || !order) continue;
    EXPECT_EQ(order->orderStatus, 2) << order->name;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// A mandate to use a function waits until the function opens: a new player sees none that asks for a locked one.
TEST_F(ApiTest, AMandateToUseALockedFunctionWaitsForItToOpen) {
  for (const AccountKind kind : {AccountKind::Ready, AccountKind::Veteran}) {
    TestClient client = Join(kind);
    const auto reply = client.Ok(GetMyOrdersRequestDto{});
    std::set<std::pair<int, bool>> listed;
    for (const auto* list : {&reply.orderInformationDtoList, &reply.receivedOrderInformationDtoList})
      for (const auto& order : *list) listed.emplace(order.id, false);
    for (const auto* list : {&reply.dailyOrderInformationDtoList, &reply.receivedDailyOrderInformationDtoList})
      for (const auto& order : *list) listed.emplace(order.id, true);
    int hidden = 0, shown = 0;
    for (const Mandate& mandate : game.mandates) {
      if (mandate.functionLockId == 0 || mandate.previousId != 0) continue;
      const bool isOpen = FindBy(client.login.userFunctionUnlockDtoList, &UserFunctionUnlockDto::functionLockId,
                                 mandate.functionLockId) != nullptr;
      EXPECT_EQ(listed.contains({mandate.order.id, mandate.daily}), isOpen) << mandate.order.name;
      ++(isOpen ? shown : hidden);
    }
    EXPECT_GT(kind == AccountKind::Ready ? hidden : shown, 0);
  }
}

TEST_F(ApiTest, TimeBringsActionPointsAndOneLoginBonusADay) {
  TestClient client = Join(AccountKind::Poor);
  EXPECT_FALSE(client.login.userLoginBonusDetailDtoList.empty());
  EXPECT_EQ(client.Send(FirstArea()).resultCode, ResultCode::STAMINA_LACK);
  Clock::Advance((2 * 180 + 179) * 1000);
  EXPECT_EQ(client.LogIn().userDto->stamina, 2);
  EXPECT_TRUE(client.login.userLoginBonusDetailDtoList.empty());

  Clock::Advance(24 * 3600 * 1000);
  const int dayId = client.LogIn().userLoginDailyBonusDayDtoList.back().loginDailyBonusDayId;
  const auto master = DecodeMasterReply(client.Post(GetMasterRequestDto::Path, "{}"));
  EXPECT_EQ(Deref(FindById(master.masterLoginDailyBonusDayDtoList, dayId)).day, DateTime::Now().Day());
}

TEST_F(ApiTest, FiveTutorialsEndWithTheChosenMember) {
  TestClient client = Join(AccountKind::New);
  UserCharacterDto chosen;
  std::vector<int> gold, stamina;
  int createdPiece = 0;
  for (int id = 1; id <= 5; ++id) {
    const LoginResponseDto login = client.LogIn();
    ASSERT_EQ(login.userTutorialDto.value().tutorialId, id);
    gold.push_back(login.userDto->gameMoney);
    stamina.push_back(login.userDto->stamina);
    const auto start = client.Ok(SaveTutorialStartRequestDto{{}, id});
    if (id == 4) createdPiece = start.userEquipmentDtoList.back().id;
    if (id == 5) chosen = start.userCharacterDtoList.at(1);
    const auto cleared = client.Ok(SaveTutorialClearRequestDto{{}, chosen.id});
    // A retry, under the same nonce, is answered with the same reply and clears nothing more.
    const auto retried = client.Send(SaveTutorialClearRequestDto{{}, chosen.id}, true);
    EXPECT_EQ(ToJson(retried), ToJson(cleared));
  }
  const LoginResponseDto login = client.LogIn();
  EXPECT_TRUE(login.userDto->registrationEndFlag && !login.userTutorialDto);
  EXPECT_TRUE(FindBy(login.userCharacterDtoList, &UserCharacterDto::characterId, chosen.characterId));

  // The battle pays, the creation costs once, and the finished account keeps both and the piece put on.
  EXPECT_GT(gold[2], gold[1]);
  EXPECT_LT(gold[3], gold[2]);
  EXPECT_EQ(login.userDto->gameMoney, gold[3]);
  // The battle costs the 10 action points that its card shows and that the client counts off: a login keeps them off.
  EXPECT_EQ(stamina[2], stamina[1] - 10);
  EXPECT_EQ(login.userDto->stamina, stamina[2]);
  EXPECT_EQ(Named(FindBy(login.userPlayerSetDtoList, &UserPlayerSetDto::setNumber, 1)).userEquipmentId, createdPiece);
}

TEST_F(ApiTest, TwoPlayersBecomeFriendsAndOneSupportsTheOther) {
  TestClient asker = Join(AccountKind::Ready), helper = Join(AccountKind::Ready);
  const int helperId = asker.Ok(GetFriendsSearchRequestDto{{}, 2, helper.login.userInformationDto->searchUserId})
                           .userInformationDtoList.at(0)
                           .userId;
  EXPECT_EQ(asker.Send(SaveFriendAcceptRequestDto{{}, helperId}).resultCode, ResultCode::FRIEND_REQUEST_MISSING);
  asker.Ok(SaveFriendProposeRequestDto{{}, helperId});
  helper.Ok(SaveFriendAcceptRequestDto{{}, asker.login.userDto->id});
  EXPECT_EQ(asker.Ok(SupportUserListRequestDto{{}, 1}).helpUserInformationDtoList.at(0).userId, helperId);

  asker.Ok(FirstArea(helperId));
  asker.Ok(AreaClearRequestDto{});
  EXPECT_EQ(helper.LogIn().userFriendPointMessageDto.value().givingGachaPoint, 10);
  helper.Ok(SaveDivorceRequestDto{{}, asker.login.userDto->id});
  EXPECT_TRUE(asker.Ok(GetFriendUsersRequestDto{}).userInformationDtoList.empty());
}

// A sample player's last play is a fixed moment, so the time since it that the friend pages show grows by the hour
// that passed, and each sample player keeps an absence of its own.
TEST_F(ApiTest, ASamplePlayersLastPlayGrowsOlderAsTimeGoesOn) {
  TestClient client = Join(AccountKind::Ready);
  const auto samples = [&] {
    std::map<int, int64_t> lastPlayed;
    for (const auto& guest : client.Ok(GetFriendsSearchRequestDto{{}, 1}).userInformationDtoList) {
      if (game.FindSamplePlayer(guest.userId)) lastPlayed[guest.userId] = ParseInt64(guest.lastPlayedUnixTime).value();
    }
    return lastPlayed;
  };
  const int64_t joined = Clock::UnixSeconds();
  const std::map<int, int64_t> before = samples();
  ASSERT_GE(before.size(), 2u);
  Clock::Advance(3600'000);
  EXPECT_EQ(samples(), before);
  std::set<int64_t> moments;
  for (const auto& [userId, moment] : before) {
    EXPECT_LE(moment, joined) << userId;
    moments.insert(moment);
  }
  EXPECT_EQ(moments.size(), before.size());
}

// A guest whom a request already joins, sent or received, is lent as a guest that the result does not offer to ask.
TEST_F(ApiTest, ASupportGuestWithARequestPendingIsNotOfferedAnother) {
  TestClient asker = Join(AccountKind::Ready), asked = Join(AccountKind::Ready), stranger = Join(AccountKind::Ready);
  asker.Ok(SaveFriendProposeRequestDto{{}, asked.login.userDto->id});
  const auto statusOf = [](TestClient& client, const TestClient& other) {
    const auto list = client.Ok(SupportUserListRequestDto{{}, 1}).helpUserInformationDtoList;
    return Named(FindBy(list, &UserInformationDto::userId, other.login.userDto->id)).friendStatus;
  };
  EXPECT_EQ(statusOf(asker, asked), FriendStatus::KnownGuest) << "asked already";
  EXPECT_EQ(statusOf(asked, asker), FriendStatus::KnownGuest) << "its request is waiting";
  EXPECT_EQ(statusOf(asker, stranger), FriendStatus::Guest);
}

// A request that waits still is answered as one already asked, and stays; the asked one's own request joins them.
TEST_F(ApiTest, ASecondRequestToOneStillAskedIsAnsweredAsAlreadyAsked) {
  TestClient asker = Join(AccountKind::Ready), asked = Join(AccountKind::Ready);
  const SaveFriendProposeRequestDto request{{}, asked.login.userDto->id};
  asker.Ok(request);
  EXPECT_EQ(asker.Send(request).resultCode, ResultCode::FRIEND_REQUEST_ALEADY_FRIEND);
  EXPECT_EQ(std::ranges::count(asked.Ok(GetFriendRequestsRequestDto{}).userInformationDtoList, asker.login.userDto->id,
                               &UserInformationDto::userId),
            1);
  asked.Ok(SaveFriendProposeRequestDto{{}, asker.login.userDto->id});
  EXPECT_EQ(asker.Ok(GetFriendUsersRequestDto{}).userInformationDtoList.size(), 1u);
  EXPECT_EQ(asker.Send(request).resultCode, ResultCode::FRIEND_REQUEST_ALEADY_FRIEND);
}

TEST_F(ApiTest, ATakeOverNeedsThePasswordOrACloudKey) {
  TestClient owner = Join(AccountKind::Ready), device = Join(AccountKind::Ready);
  const std::string password = "clockwork-owl";
  const std::string key = owner.Ok(GenerateBackupKeyRequestDto{{}, 1, password}).backupKey;
  const std::string cloudKey = owner.Ok(GenerateBackupKeyRequestDto{{}, 2}).backupKey;
  EXPECT_EQ(device.Send(GetBackupUserRequestDto{{}, 1, key, "wrong"}).resultCode, ResultCode::BACKUPKEY_AUTH_FAILED);
  EXPECT_EQ(device.Send(GetBackupUserRequestDto{{}, 1, key}).resultCode, ResultCode::INVALID_KEY);
  for (const auto& request :
       {GetBackupUserRequestDto{{}, 1, key, password}, GetBackupUserRequestDto{{}, 1, cloudKey}}) {
    device.uuId = device.Ok(request).uuId;
    EXPECT_EQ(device.LogIn().userDto->id, owner.login.userDto->id);
  }

  for (const std::string& name : Files::ListRecursive(TestDirectory())) {
    const std::string bytes = *Files::Read(TestDirectory() + "/" + name);
    for (const std::string& secret : {password, cloudKey, device.uuId, device.login.sessionKey}) {
      EXPECT_EQ(bytes.find(secret), bytes.npos) << name;
    }
  }
}

// A copy of a signed write, sent again however much later in the session, is never applied a second time.
TEST_F(ApiTest, ACapturedRequestIsAppliedOnce) {
  TestClient client = Join(AccountKind::Veteran);
  const auto diamonds = [&] {
    const std::string holdings = api->DescribeHoldings();
    const size_t at = holdings.find("diamonds ");
    return holdings.substr(at, holdings.find('\n', at) - at);
  };
  const MasterGachaDto& gacha = *FindBy(game.gachas, &MasterGachaDto::itemId, ItemId::Diamonds);
  const std::string path = SaveGachaRequestDto::Path, body = ToJson(SaveGachaRequestDto{{}, gacha.id, 1});
  const std::string authorization = client.Authorization(path, body);
  const auto replay = [&] { return FromJson<SaveGachaResponseDto>(*api->Handle(path, authorization, body, "")); };
  const SaveGachaResponseDto first = replay();
  ASSERT_EQ(first.resultCode, 0);
  const std::string afterFirst = diamonds();

  EXPECT_EQ(ToJson(replay()), ToJson(first));  // Soon after, as a retry: the same reply.
  for (int write = 0; write < 40; ++write) client.Ok(SaveProfileRequestDto{{}, "ルミナ", Format("{0}", write)});
  EXPECT_EQ(replay().resultCode, ResultCode::REQUEST_ALREADY_APPLIED);
  client.LogIn();  // The copy's session is gone.
  EXPECT_EQ(replay().resultCode, ResultCode::SESSION_EXPIRATION);
  EXPECT_EQ(diamonds(), afterFirst);
  EXPECT_EQ(client.Send(SaveGachaRequestDto{{}, gacha.id, 1}).resultCode, 0);  // A new request is a new draw.
  EXPECT_NE(diamonds(), afterFirst);
}

// What the server applied, it never applies again, whatever comes between: a copy in a new session, after many other
// requests and after a restart of the server, on a file of the version before too, is refused as applied; one older
// than the server's memory, or stamped no later than a request that it let go of, is refused as too old. A request that
// is new is applied.
TEST_F(ApiTest, ARequestIsAppliedOnceForGood) {
  TestClient client = Join(AccountKind::Veteran);
  const MasterGachaDto& gacha = *FindBy(game.gachas, &MasterGachaDto::itemId, ItemId::Diamonds);
  const std::string path = SaveGachaRequestDto::Path, body = ToJson(SaveGachaRequestDto{{}, gacha.id, 1});
  const std::string stamp = ToText(Clock::UnixMilliseconds());
  const auto copy = [&](const std::string& nonce) {
    return FromJson<SaveGachaResponseDto>(client.PostAgain(path, body, nonce, stamp)).resultCode;
  };
  const auto draws = [&] { return client.LogIn().userDto->chargeMoney; };
  const auto others = [&] {
    for (int write = 0; write < 40; ++write) client.Ok(SaveProfileRequestDto{{}, "ルミナ", Format("{0}", write)});
  };
  ASSERT_EQ(copy("draw"), 0);
  const int afterDraw = draws();

  others();
  client.LogIn();
  EXPECT_EQ(copy("draw"), ResultCode::REQUEST_ALREADY_APPLIED);
  // Restarted, on a file as the version before left it, which remembered only the last session's requests.
  api.reset();
  {
    Database file(TestSettings(AccountKind::Veteran).dataFolder + "/accounts.sqlite");
    file.Run("CREATE TABLE applied (account INTEGER, exact TEXT, PRIMARY KEY (account, exact)) WITHOUT ROWID");
    file.Run("INSERT INTO applied SELECT account, exact FROM applied_requests");
    file.Run("DROP TABLE applied_requests");
    file.Run("DROP TABLE applied_floor");
  }
  api = std::make_unique<Api>(TestSettings(AccountKind::Veteran));
  client.api = api.get();
  client.LogIn();
  EXPECT_EQ(copy("draw"), ResultCode::REQUEST_ALREADY_APPLIED);
  EXPECT_EQ(draws(), afterDraw);

  Clock::Advance(AppliedKeptFor + 1000);
  others();  // The store lets the draw go as it remembers these.
  EXPECT_EQ(copy("draw"), ResultCode::REQUEST_TOO_OLD);
  EXPECT_EQ(copy("another draw"), ResultCode::REQUEST_TOO_OLD);
  EXPECT_EQ(draws(), afterDraw);
  EXPECT_EQ(client.Send(SaveGachaRequestDto{{}, gacha.id, 1}).resultCode, 0);
  EXPECT_LT(draws(), afterDraw);
  Clock::Restore();
}

// An account lives at the latest moment it has seen: a clock put back stands still, and put forward again it earns
// no day's bonus and no action point a second time.
TEST_F(ApiTest, AClockPutBackStandsStillForTheAccount) {
  constexpr int64_t ThreeDays = 3 * 24 * 3600 * 1000;
  Clock::SetUtcOffset(9 * 3600);
  Clock::Freeze(1'798'513'200'000);  // 29 December, noon.
  TestClient client = Join(AccountKind::Ready);
  const int atStart = client.login.userMailTotalCount;
  Clock::Advance(ThreeDays);  // 1 January.
  const int presents = client.LogIn().userMailTotalCount;
  EXPECT_GT(presents, atStart);
  for (int turn = 0; turn < 3; ++turn) {
    Clock::Advance(-ThreeDays);
    EXPECT_TRUE(client.LogIn().userLoginDailyBonusDayDtoList.empty());
    Clock::Advance(ThreeDays);
    EXPECT_TRUE(client.LogIn().userLoginDailyBonusDayDtoList.empty());
  }
  EXPECT_EQ(client.LogIn().userMailTotalCount, presents);

  Clock::Advance(-ThreeDays);
  const int full = client.LogIn().userDto->stamina;
  client.Ok(FirstArea());
  Clock::Advance(ThreeDays);
  EXPECT_EQ(client.LogIn().userDto->stamina, full - FindById(game.areas, 1)->stamina);
  Clock::Restore();
}

TEST_F(ApiTest, FloodsAndGuessersMustWait) {
  using std::chrono::seconds;
  Settings settings = TestSettings(AccountKind::Ready);
  settings.tries = {.newAccounts = 3, .newAccountTime = seconds(60), .failedTakeOvers = 3, .lockOut = seconds(300)};
  api = std::make_unique<Api>(settings);
  TestClient owner(*api), guesser(*api), third(*api);
  const auto codeOf = [](TestClient& client, const std::string& address, const auto& request) {
    client.address = address;
    return client.Send(request).resultCode;
  };
  EXPECT_EQ(codeOf(third, "127.0.0.1", CreateUniqueKeyRequestDto{}), ResultCode::FAILED);
  EXPECT_EQ(codeOf(third, "10.0.0.2", CreateUniqueKeyRequestDto{}), 0);
  Clock::Advance(60'000);
  EXPECT_EQ(codeOf(third, "127.0.0.1", CreateUniqueKeyRequestDto{}), 0);

  const std::string password = "clockwork-owl";
  const std::string key = owner.Ok(GenerateBackupKeyRequestDto{{}, 1, password}).backupKey;
  const GetBackupUserRequestDto wrong{{}, 1, key, "wrong"}, right{{}, 1, key, password};
  for (int guess = 0; guess < 3; ++guess)
    EXPECT_EQ(codeOf(guesser, "10.0.0.3", wrong), ResultCode::BACKUPKEY_AUTH_FAILED);
  // The key is locked, from any address, and so is the guesser's address, for any key.
  EXPECT_EQ(codeOf(guesser, "10.0.0.3", right), ResultCode::BACKUPKEY_AUTH_FAILED);
  EXPECT_EQ(codeOf(guesser, "10.0.0.4", right), ResultCode::BACKUPKEY_AUTH_FAILED);
  for (int guess = 0; guess < 3; ++guess)
    EXPECT_EQ(codeOf(guesser, "10.0.0.5", GetBackupUserRequestDto{{}, 1, NewKey()}), ResultCode::INVALID_KEY);
  EXPECT_EQ(codeOf(guesser, "10.0.0.5", GetBackupUserRequestDto{{}, 1, NewKey()}), ResultCode::BACKUPKEY_AUTH_FAILED);

  Clock::Advance(100'000);  // A third of the lock-out gives back one try.
  EXPECT_EQ(codeOf(guesser, "10.0.0.4", right), 0);
}

// More tries than the lock-out has seconds: each comes back after 0.9 s, not at once.
TEST_F(ApiTest, ALockOutOfAThousandTriesStillLocks) {
  Settings settings = TestSettings(AccountKind::Ready);
  settings.tries.failedTakeOvers = 1000;
  settings.tries.lockOut = std::chrono::seconds(900);
  api = std::make_unique<Api>(settings);
  TestClient guesser(*api);
  guesser.address = "10.0.0.3";
  const auto guess = [&] { return guesser.Send(GetBackupUserRequestDto{{}, 1, NewKey()}).resultCode; };
  int refusedAsUnknown = 0;
  for (int count = 0; count < 1000; ++count) refusedAsUnknown += guess() == ResultCode::INVALID_KEY;
  EXPECT_EQ(refusedAsUnknown, 1000);
  EXPECT_EQ(guess(), ResultCode::BACKUPKEY_AUTH_FAILED);
  Clock::Advance(800);
  EXPECT_EQ(guess(), ResultCode::BACKUPKEY_AUTH_FAILED);
  Clock::Advance(100);
  EXPECT_EQ(guess(), ResultCode::INVALID_KEY);
  EXPECT_EQ(guess(), ResultCode::BACKUPKEY_AUTH_FAILED);
}

}  // namespace
}  // namespace Vantle::Server
