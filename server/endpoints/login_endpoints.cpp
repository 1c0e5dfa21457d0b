// The configuration, the device key, the login with its bonuses, and the master download.
#include "base/moments.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/master_codec.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"
#include "server/game/players.h"
#include "server/game/prepared_accounts.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

constexpr int GrantedNow = 1, GrantedBefore = 2;

void GameConfig(Call& call, const GameConfigRequestDto& request, GameConfigResponseDto& reply) {
  RefuseUnless(request.osType >= 0 && request.osType <= 2);
  const auto page = [](const std::string& name) { return Origin + ("/pages/" + name + ".html"); };
  reply.serverSecretKey = call.store.SecretKey();
  reply.termsAndConditionsUri = page("terms");
  reply.specificTradeUri = page("trade");
  reply.fundSettlementLawUri = page("funds");
  // The title page fills the four places. The menu leaves them, and appends its inquiry key as the fragment.
  reply.inquiryUri = page("inquiry") + "?user=%s&os=%s&type=%s&model=%s#";
  reply.maintenanceUri = page("maintenance");
  reply.eventMissionScheduleUrl = page("events");
  reply.noticeSiteUrl = page("notice");
  reply.helpPageUrl = page("help");
  reply.assetbundleUrl = Origin + std::string("/bundles");
}

// A repeat of the request that made an account comes with that account: its key, which only its hash stands for here,
// is replaced, since the client never had it.
//
// A repeat costs its address one of its new accounts too. Otherwise an address that has none left could send nonces
// for nothing until one matched the request of another device behind it, and take that device's fresh account.
void CreateUniqueKey(Call& call, const CreateUniqueKeyRequestDto&, CreateUniqueKeyResponseDto& reply) {
  if (!std::exchange(call.newAccountCounted, true))
    RefuseUnless(call.allowances.newAccounts.Use(call.address, call.now.UnixMilliseconds()), ResultCode::FAILED);
  if (call.account.id != 0) {
    call.store.RemoveKeys(KeyKind::Device, call.account.id);
  } else {
    CreateAccount(call);
  }
  reply.uuId = NewKey();
  call.store.AddKey(KeyKind::Device, reply.uuId, call.account.id);
}

void SendBonusItems(Call& call, int itemGroupId, const std::string& subject) {
  const auto& rows = call.game.master.masterLoginBonusItemDtoList;
  for (const Reward& reward : RewardsOf(AllBy(rows, &MasterLoginBonusItemDto::loginBonusItemGroupId, itemGroupId))) {
    SendPresent(call, reward, subject, "ログインありがとうございます！");
  }
}

// The ordinary campaign starts over after its last step; an event's ends there.
void GrantCampaignStep(Call& call, const MasterLoginBonusInformationDto& campaign, LoginResponseDto& reply) {
  constexpr int Ordinary = 1;
  const auto steps = AllBy(call.game.master.masterLoginBonusDetailDtoList,
                           &MasterLoginBonusDetailDto::loginBonusInformationId, campaign.id);
  int& taken = call.account.loginBonusSteps[campaign.id];
  if (taken >= std::ssize(steps) && campaign.bonusType == Ordinary) taken = 0;
  if (taken >= std::ssize(steps)) return;

  for (int step = 0; step <= taken; ++step) {
    reply.userLoginBonusDetailDtoList.push_back(
        {steps[step].id, steps[step].id, step == taken ? GrantedNow : GrantedBefore});
  }
  SendBonusItems(call, steps[taken++].loginBonusItemGroupId, campaign.title);
}

void GrantDailyBonus(Call& call, LoginResponseDto& reply) {
  const int today = GameData::DailyBonusDayId(call.now);
  std::vector<int>& days = call.account.dailyBonusDayIds;
  if (Holds(days, today)) return;
  std::erase_if(days, [&](int day) { return day / 100 != today / 100; });
  days.push_back(today);
  for (const int day : days)
    reply.userLoginDailyBonusDayDtoList.push_back({day, day, day == today ? GrantedNow : GrantedBefore});
  SendBonusItems(call, call.game.dailyBonusItemGroupIds.at(today % 100 - 1), "デイリーボーナス");
}

void GreetFirstLoginOfDay(Call& call, LoginResponseDto& reply) {
  if (call.account.tutorial || std::exchange(call.account.today.loggedIn, true)) return;
  CountDeed(call, Deed::LoginDay);
  for (const MasterLoginBonusInformationDto& campaign : call.game.master.masterLoginBonusInformationDtoList) {
    const bool isOpen =
        DateTime::Parse(campaign.startDate) <= call.now && call.now <= DateTime::Parse(campaign.endDate);
    if (isOpen) GrantCampaignStep(call, campaign, reply);
  }
  GrantDailyBonus(call, reply);
}

// Points for being others' support arrive at a login, the one moment at which the client hears of them.
std::optional<UserFriendPointMessageDto> CollectSupportPoints(Account& account) {
  if (account.supportNews.supportCount == 0) return std::nullopt;
  account.gachaPoint += account.supportNews.givingGachaPoint;
  return std::exchange(account.supportNews, {});
}

void Login(Call& call, const LoginRequestDto& request, LoginResponseDto& reply) {
  std::optional<Account> owner = call.store.OwnerOf(KeyKind::Device, request.uuId);
  RefuseUnless(owner.has_value(), ResultCode::SESSION_INVALID);
  Account& account = call.account = std::move(*owner);
  TurnCalendar(call);
  reply.serverTime = call.now.ToString();
  account.lastPlayed = call.now.UnixSeconds();
  RecoverStamina(call);
  GreetFirstLoginOfDay(call, reply);
  reply.userFriendPointMessageDto = CollectSupportPoints(account);

  reply.sessionKey = NewKey();
  call.store.StartSession(account.id, reply.sessionKey);
  call.store.ForgetMadeBy(account.id);  // Its key has come: a repeat of the request that made it is no longer one.

  reply.userDto = UserRecord(account);
  reply.userInformationDto = OwnProfile(account);
  CopyLists(account, reply);
  reply.userItemDtoList = HeldItems(account);
  reply.userMissionDtoList = MissionRows(call);
  reply.userAreaDtoList = AreaRows(call);
  reply.userGachaDtoList = account.gachaHistory;
  ListMandates(call, reply);
  reply.userTutorialDto = account.tutorial;
  reply.userBackupDto = {account.id, account.backupKey, !account.passwordHash.empty()};
  reply.userFunctionUnlockDtoList = account.unlocks;
  reply.userInformationDtoList = Profiles(call, account.receivedRequestIds);
  reply.userMailDtoList = account.presents;
  reply.userMailTotalCount = static_cast<int>(account.presents.size());
  reply.masterAreaBonusInformationDtoList = call.game.areaBonuses;
  reply.masterBannerDtoList = call.game.master.masterBannerDtoList;
}

std::string GetMaster(Call& call, const std::string& body) {
  GetMasterRequestDto request;
  ReadRequest(body, Slot(&request));
  Moments::Note("the server takes the master's request");
  std::string reply = call.masterReplies.BodyAt(call.now);
  Moments::Note("the server has packed the master's reply");
  return reply;
}

std::string RefuseMaster(const CommonResponseDto& refusal) { return EncodeMasterReply({refusal}); }

}  // namespace

void AddLoginEndpoints(Routes& routes) {
  routes.Add(GameConfig, Access::FixedKey);
  routes.Add(CreateUniqueKey, Access::OpenOnce);
  routes.Add(Login, Access::Open);
  routes.Set(GetMasterRequestDto::Path, {Access::Session, GetMaster, RefuseMaster});
}

}  // namespace Vantle::Server
