#include "server/api/api.h"

#include <map>
#include <set>

#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "data/wire/api_credentials.h"
#include "data/wire/api_signature.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

ApiHeaderDto VerifySignature(const std::string& authorization, const std::string& url, const std::string& body,
                             const std::string& secret) {
  const std::optional<SignedHeader> claim = ApiSignature::ParseAuthorization(authorization);
  RefuseUnless(claim && claim->Header.AppId == ApiCredentials::AppId() &&
                   Crypto::SecretsEqual(claim->Signature, ApiSignature::Create(claim->Header, body, url, secret)),
               ResultCode::INCORRECT_SIGNATURE);
  return claim->Header;
}

// A stamp that is no number counts as the earliest, which no request that the store may have let go of passes.
RequestIdentity IdentityOf(const std::string& path, const ApiHeaderDto& header, const std::string& body) {
  const std::string content = Crypto::ToHex(Crypto::Sha256(path + "\n" + body));
  return {.Exact = content + header.AuthNonce,
          .Content = content,
          .Stamp = ParseInt64(header.AuthTimestamp).value_or(INT64_MIN)};
}

std::map<std::string, int> HoldingsOf(const Account& account) {
  std::map<std::string, int> holdings{{"gold", account.gameMoney},
                                      {"diamonds", account.chargeMoney},
                                      {"friendPoints", account.gachaPoint},
                                      {"stamina", account.stamina},
                                      {"level", account.level},
                                      {"experience", account.experience},
                                      {"memberBox", account.maxCharacterBoxCount},
                                      {"equipmentBox", account.maxPlayerEquipmentBoxCount},
                                      {"members", static_cast<int>(account.userCharacterDtoList.size())},
                                      {"equipment", static_cast<int>(account.userEquipmentDtoList.size())},
                                      {"presents", static_cast<int>(account.presents.size())},
                                      {"draws", static_cast<int>(account.gachaHistory.size())},
                                      {"openBattle", account.battle ? 1 : 0},
                                      {"continues", account.battle ? account.battle->continueCount : 0}};
  for (const UserCharacterDto& member : account.userCharacterDtoList) {
    holdings["memberLevels"] += member.characterLevelNumber;
    holdings["memberExperience"] += member.characterLevelExperience;
  }
  for (const UserEquipmentDto& piece : account.userEquipmentDtoList)
    holdings["equipmentLevels"] += piece.equipmentLevelNumber;
  for (const UserItemDto& item : account.userItemDtoList) {
    if (!item.deleted) holdings[Format("item{0}", item.itemId)] += item.amount;
  }
  for (const auto& [areaId, clears] : account.areaClears) holdings["clears"] += clears;
  return holdings;
}

// How long a request that made an account may be repeated for that account.
constexpr int64_t MadeAccountKeptFor = int64_t{10} * 60 * 1000;

// Each failed take-over comes back after its share of the lock-out, in fractions of a second where it must.
std::chrono::duration<double> RefillTime(const TryLimits& tries) {
  return std::chrono::duration<double>(tries.lockOut) / tries.failedTakeOvers;
}

}  // namespace

Api::Api(const Settings& settings)
    : game(GameData::Load(settings.contentFolder)),
      masterReplies(game),
      newAccountKind(settings.newAccountKind),
      store(settings.dataFolder),
      dice(settings.seed.value_or(std::hash<std::string>()(NewKey()))),
      allowances{{settings.tries.newAccounts, settings.tries.newAccountTime},
                 {settings.tries.failedTakeOvers, RefillTime(settings.tries)},
                 {settings.tries.failedTakeOvers, RefillTime(settings.tries)}} {
  for (const auto add :
       {AddCharacterEndpoints, AddEquipmentEndpoints, AddFriendEndpoints, AddGachaEndpoints, AddItemEndpoints,
        AddLoginEndpoints, AddMissionEndpoints, AddPlayerEndpoints, AddRewardEndpoints}) {
    add(routes);
  }
  if (settings.debugEndpoints) AddDebugEndpoints(routes);
  // The month's master is ready before the first login asks for it.
  masterReplies.Prepare(DateTime::Now());
}

std::optional<std::string> Api::Handle(const std::string& path, const std::string& authorization,
                                       const std::string& body, const std::string& address) {
  const Route* route = routes.Find(path);
  if (!route) return std::nullopt;
  int code = ResultCode::FAILED;
  uint64_t seen = 0;
  std::optional<std::string> reply;
  try {
    reply = Apply(*route, path, authorization, body, address, seen);
  } catch (const Refusal& refusal) {
    code = refusal.Code;
  } catch (const std::exception& error) {
    // Not a refusal: the server failed, and nothing of the request was committed, so the client may ask again.
    Log::Error("{0} failed: {1}", path, error.what());
    code = ResultCode::REQUEST_SERVER_TIME_OUT;
  }
  try {
    // A reply, or a refusal, tells of what its request saw. A crash of the machine could take back a change that is
    // not yet on the disk, so nothing of one is shown before.
    store.MakeDurable(seen);
  } catch (const std::exception& error) {
    // The change may stand, so the request is not refused: the client asks again under the same nonce, and the reply
    // kept for it is told once the disk holds it.
    Log::Error("{0}: {1}; answered {2}, so that the client asks again", path, error.what(),
               ResultCode::REQUEST_SERVER_TIME_OUT);
    return Refuse(path, ResultCode::REQUEST_SERVER_TIME_OUT);
  }
  if (reply) return reply;
  Log::Info("{0} refused with code {1}", path, code);
  return Refuse(path, code);
}

std::string Api::Refuse(const std::string& path, int code) const {
  const Route* route = routes.Find(path);
  return (route ? *route : Route{}).refuse({.resultCode = code, .serverTime = DateTime::Now().ToString()});
}

std::string Api::Apply(const Route& route, const std::string& path, const std::string& authorization,
                       const std::string& body, const std::string& address, uint64_t& seen) {
  const std::string fixedKey = ApiCredentials::AuthSecretKey();
  const std::string secret =
      route.access == Access::FixedKey ? fixedKey : ApiSignature::DeriveSecret(fixedKey, store.SecretKey());
  const ApiHeaderDto header = VerifySignature(authorization, Origin + (ApiSignature::ApiRoot + path), body, secret);
  std::optional<PreparedHash> prepared;
  std::set<int> held;
  int hashes = 0;
  bool newAccountCounted = false;
  // A run asks at most for a password's hash and for the accounts that it touches; then it runs again with them.
  constexpr int MostRuns = 6;
  for (int run = 1;; ++run) {
    Require(run <= MostRuns, "a request that each run asks for more");
    std::optional<HashNeeded> hashNeeded;
    {
      UnitOfWork work(store, held);
      // Whatever a run read, a reply or a refusal tells of it.
      struct Seen {
        UnitOfWork& work;
        uint64_t& seen;
        ~Seen() { seen = work.Seen(); }
      } after{work, seen};
      Call call{.game = game,
                .masterReplies = masterReplies,
                .store = work,
                .dice = dice,
                .newAccountKind = newAccountKind,
                .now = DateTime::Now(),
                .allowances = allowances,
                .address = address,
                .prepared = prepared,
                .newAccountCounted = newAccountCounted};
      try {
        return ApplyOnce(route, path, header, body, call);
      } catch (const HashNeeded& needed) {
        hashNeeded = needed;
      } catch (const AccountsNeeded& needed) {
        held = needed.ids;
      }
      newAccountCounted = call.newAccountCounted;
    }
    if (hashNeeded) {
      // The slow hash is made once the run has let its accounts go, and the request runs again from the start. Twice
      // at most, unless a password or salt changes between the runs.
      Require(++hashes < 3, "a password hash that each run asks anew");
      prepared = {hashNeeded->password, hashNeeded->salt,
                  Crypto::ToHex(Crypto::HashPassword(hashNeeded->password, hashNeeded->salt))};
    }
  }
}

std::string Api::ApplyOnce(const Route& route, const std::string& path, const ApiHeaderDto& header,
                           const std::string& body, Call& call) {
  const RequestIdentity identity = IdentityOf(path, header, body);
  call.request = identity.Exact;
  const bool isRemembered = route.access == Access::Session;

  UnitOfWork& work = call.store;
  if (isRemembered || route.access == Access::SessionSecret) {
    std::optional<Account> caller = work.OwnerOf(KeyKind::Session, header.AuthToken);
    RefuseUnless(caller.has_value(), ResultCode::SESSION_EXPIRATION);
    call.account = std::move(*caller);
    TurnCalendar(call);
  }
  std::optional<int> madeBefore;
  if (route.access == Access::OpenOnce) {
    // The account made by this very request, whose key may never have reached the client: the request is the same
    // only with the same nonce and body, from the same address, soon after, and before that account first logged in.
    madeBefore = work.AccountMadeBy(identity.Exact, call.address, call.now.UnixMilliseconds() - MadeAccountKeptFor);
    if (madeBefore) call.account = Deref(work.Load(*madeBefore), "the account that the request made");
  }
  if (isRemembered) {
    if (std::optional<std::string> earlier = work.ReplyToExactRepeat(call.account.id, identity)) return *earlier;
    // Applied, but too long ago for its reply to be kept: never applied twice, and told as what it is.
    switch (work.WasApplied(call.account.id, identity)) {
      case UnitOfWork::Applied::Yes:
        if (route.again) {
          if (std::optional<std::string> again = route.again(call, body)) return *again;
        }
        throw Refusal{ResultCode::REQUEST_ALREADY_APPLIED};
      case UnitOfWork::Applied::Unknown: throw Refusal{ResultCode::REQUEST_TOO_OLD};
      case UnitOfWork::Applied::No: break;
    }
  }

  const std::string reply = route.run(call, body);
  // The latest moment alone is no change worth a write.
  Account unmoved = call.account;
  unmoved.latestTime = call.latestBefore;
  const bool changed = call.account.id != 0 && work.Differs(unmoved) && work.Save(call.account);
  if (changed && isRemembered) work.RememberReply(call.account.id, identity, reply, call.now.UnixMilliseconds());
  if (route.access == Access::OpenOnce && !madeBefore && call.account.id != 0) {
    work.NoteMadeBy(identity.Exact, call.address, call.account.id, call.now.UnixMilliseconds(),
                    call.now.UnixMilliseconds() - MadeAccountKeptFor);
  }
  work.Commit();
  return reply;
}

std::string Api::DescribeHoldings() {
  UnitOfWork work(store);
  const std::vector<int> newest = work.NewestAccountIds(1);
  if (newest.empty()) return "";
  Call call{game, masterReplies, work, dice, newAccountKind, DateTime::Now(), allowances};
  // Only looked at, so that its player's requests need not wait while the disk is.
  call.account = Deref(work.Read(newest.front()), "the newest account");
  RecoverStamina(call);  // Only in this copy.
  store.MakeDurable(store.CommitsBegun());
  std::string text;
  for (const auto& [name, amount] : HoldingsOf(call.account)) text += Format("{0} {1}\n", name, amount);
  text += Format("accounts {0}\n", work.AccountCount());  // Of every device: a retry must make none.
  return text;
}

void Api::ExpireSessions() {
  UnitOfWork work(store);
  work.RemoveAllKeys(KeyKind::Session);
  work.Commit();
}

}  // namespace Vantle::Server
