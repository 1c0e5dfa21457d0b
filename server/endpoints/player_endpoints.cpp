// The profile, the characteristics, unlock notices and the take-over.
#include "base/crypto.h"
#include "base/require.h"
#include "base/text.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "server/api/routes.h"
#include "server/game/inventory.h"
#include "server/game/mandates.h"
#include "server/game/progress.h"

namespace Vantle::Server {
namespace {

// No player may pass as the operators.
bool IsAcceptableText(const std::string& text, int least, int most) {
  // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
  // emoji, counts as two: a limit of 8 holds four of them.
  const int length = Utf16Length(text);
  // The letter is read as unsigned because the bytes of Japanese text in UTF-8 are 128 and above.
  // As signed characters they would be negative, less than a space, and taken for control
  // characters.
  const bool hasControl = FindIf(text, [](unsigned char letter) { return letter < ' '; }) != nullptr;
  return length >= least && length <= most && !hasControl && !Contains(text, "運営");
}

void SaveProfile(Call& call, const SaveProfileRequestDto& request, SaveProfileResponseDto&) {
  Account& account = call.account;
  // A field that is absent stays as it was. A comment may be emptied, a name may not. Both texts
  // and the sex are checked before the first change to the account.
  RefuseUnless(!request.name || IsAcceptableText(*request.name, 1, 8), ResultCode::NAME_IS_NG_WORD);
  RefuseUnless(!request.comment || IsAcceptableText(*request.comment, 0, 12), ResultCode::COMMENT_IS_NG_WORD);
  RefuseUnless(request.sex >= 0 && request.sex <= 2);
  account.name = request.name.value_or(account.name);
  account.comment = request.comment.value_or(account.comment);
  // 0 is accepted but means no change, as does a member id of 0 below.
  if (request.sex != 0) account.sex = request.sex;
  if (request.userCharacterId != 0) {
    // The member must be among the account's own. Choosing one also marks the support as fixed.
    account.supportUserCharacterId = Named(FindById(account.userCharacterDtoList, request.userCharacterId)).id;
    account.supportFixed = true;
  }
  CountDeed(call, Deed::ProfileEdit);
}

// The limit that guards the next rank and is not broken yet, or null.
const MasterOccupationMaximumDto* LimitAhead(const GameData& game, const UserOccupationDto& state) {
  // At rank 10 the row for rank 11 is the one sought. Once it is broken, its id is the state's
  // latest and the result is null. RankUp goes ahead only on null, and BreakRankLimit only on a
  // row, so the two take turns.
  return FindIf(game.master.masterOccupationMaximumDtoList, [&](const MasterOccupationMaximumDto& row) {
    return row.occupationId == state.occupationId && row.rankNumber == state.rankNumber + 1 &&
           row.id != state.latestOccupationMaximumId;
  });
}

int BasePrice(const GameData& game, const UserOccupationDto& state) {
  return Deref(FindById(game.master.masterOccupationDtoList, state.occupationId), "an occupation").synthesisGameMoney;
}

std::vector<UserItemDto> PayOccupationMaterials(Call& call, int groupId) {
  const auto& rows = call.game.master.masterOccupationMaterialDtoList;
  return PayItems(call.account,
                  RewardsOf(AllBy(rows, &MasterOccupationMaterialDto::occupationMaterialGroupId, groupId)));
}

// A skill that is known already keeps its id and gains the level.
UserPlayerSkillDto LearnSkill(Call& call, const MasterOccupationRankDto& rank) {
  std::vector<UserPlayerSkillDto>& skills = call.account.userPlayerSkillDtoList;
  UserPlayerSkillDto* skill = FindIf(skills, [&](const UserPlayerSkillDto& row) {
    return row.occupationId == rank.occupationId && row.playerSkillId == rank.playerSkillId;
  });
  // A new row gets its level from the line below, as a known one does. The pointer is taken from
  // emplace_back itself, since growing the vector may move its rows.
  if (!skill)
    skill = &skills.emplace_back(
        UserPlayerSkillDto{call.NewRowId(), call.account.id, rank.occupationId, rank.playerSkillId});
  skill->skillLevelNumber = rank.skillLevelNumber;
  return *skill;
}

void RankUp(Call& call, const SaveRankUpOccupationRequestDto& request, SaveRankUpOccupationResponseDto& reply) {
  UserOccupationDto& state = Named(FindById(call.account.userOccupationDtoList, request.userOccupationId));
  // The row of the present rank holds the price and materials of the step up; the skill to be
  // learned stands in the row of the rank reached.
  const MasterOccupationRankDto& rank = call.game.OccupationRank(state.occupationId, state.rankNumber);
  RefuseUnless(!rank.maxRankFlag && !LimitAhead(call.game, state));
  // The fraction of the price is dropped when it is paid: 150 gold at a correction of 1.25 makes
  // 187.5 and costs 187.
  const float price = static_cast<float>(BasePrice(call.game, state)) * rank.synthesisGameMoneyCorrection;
  PayCurrency(call.account, ItemId::Gold, static_cast<int>(price));
  reply.usedUserItemDtoList = PayOccupationMaterials(call, rank.occupationMaterialGroupId);

  // Raises the rank and fetches its row in one step, after both payments. The state is copied into
  // the reply only after this, so that the client sees the new rank.
  const MasterOccupationRankDto& next = call.game.OccupationRank(state.occupationId, ++state.rankNumber);
  if (next.playerSkillId != 0 && next.skillLevelNumber > 0) reply.userPlayerSkillDto = LearnSkill(call, next);
  reply.userOccupationDto = state;
  reply.totalGameMoney = call.account.gameMoney;
  CountDeed(call, Deed::RankUp);
}

void BreakRankLimit(Call& call, const SaveOccupationMaximumBreakRequestDto& request,
                    SaveOccupationMaximumBreakResponseDto& reply) {
  UserOccupationDto& state = Named(FindById(call.account.userOccupationDtoList, request.userOccupationId));
  const MasterOccupationMaximumDto& limit = Named(LimitAhead(call.game, state));
  // The base price is widened before the multiplication, since a product of two ints can pass
  // their range: 50,000 times 50,000 is 2,500,000,000, above the 2,147,483,647 that a 32-bit int
  // holds.
  PayCurrency(call.account, ItemId::Gold, int64_t{BasePrice(call.game, state)} * limit.synthesisGameMoneyCorrection);
  reply.usedUserItemDtoList = PayOccupationMaterials(call, limit.materialGroupId);
  // Breaking a limit does not raise the rank. It records the row as broken, after which LimitAhead
  // passes over it and RankUp can be paid for.
  state.latestOccupationMaximumId = limit.id;
  reply.userOccupationDto = state;
  reply.totalGameMoney = call.account.gameMoney;
}

void AnnounceFunction(Call& call, const SaveFunctionUnlockRequestDto& request, SaveFunctionUnlockResponseDto& reply) {
  // Held by reference, so that the new status lands in the account's own row. A function that the
  // account has not unlocked has no row to announce.
  auto& unlock = Named(FindBy(call.account.unlocks, &UserFunctionUnlockDto::functionLockId, request.functionLockId));
  unlock.status = Status::Announced;
  reply.userFunctionUnlockDto = unlock;
}

void GetDefaultMember(Call& call, const UserDefaultRequestDto&, UserDefaultResponseDto& reply) {
  reply.userCharacterDtoList = Named(FindById(call.account.userCharacterDtoList, call.account.supportUserCharacterId));
}

// Makes a key for moving the account to another device, of one of two kinds. A cloud key works
// alone and is new each time. A password key is made once and kept on the account, and later calls
// change only the password that goes with it.
void GenerateBackupKey(Call& call, const GenerateBackupKeyRequestDto& request, GenerateBackupKeyResponseDto& reply) {
  constexpr int WithPassword = 1, InCloud = 2;
  Account& account = call.account;
  if (request.backupType == InCloud) {
    // Earlier cloud keys stay valid: this one may never reach the cloud.
    reply.backupKey = NewKey();
    call.store.AddKey(KeyKind::Cloud, reply.backupKey, account.id);
    return;
  }
  RefuseUnless(request.backupType == WithPassword && request.password && !request.password->empty());
  if (account.backupKey.empty()) {
    account.backupKey = NewKey(12);
    call.store.AddKey(KeyKind::Backup, account.backupKey, account.id);
  }
  // The salt is renewed with each password and must be set before the hash, which is made from it.
  // GetBackupUser hashes the password it receives with this stored salt.
  account.passwordSalt = call.NewSalt();
  account.passwordHash = call.HashPassword(*request.password, account.passwordSalt);
  reply.backupKey = account.backupKey;
}

// A caller or a key with too many failed take-overs is refused, without a look at the key, until time allows again.
void GetBackupUser(Call& call, const GetBackupUserRequestDto& request, GetBackupUserResponseDto& reply) {
  Allowances& allowances = call.allowances;
  const int64_t now = call.now.UnixMilliseconds();
  // This only asks whether tries are left and uses none up. The caller's address and the key are
  // counted apart, so many keys from one address and one key from many addresses both run into a
  // limit.
  RefuseUnless(allowances.takeOvers.Allows(call.address, now) && allowances.takeOverKeys.Allows(request.backupKey, now),
               ResultCode::BACKUPKEY_AUTH_FAILED);
  // Each failure from here on costs the address and the key one try before the refusal is thrown.
  // A take-over that succeeds costs nothing.
  const auto refuseUnless = [&](bool condition, int code) {
    if (condition) return;
    allowances.takeOvers.Use(call.address, now);
    allowances.takeOverKeys.Use(request.backupKey, now);
    throw Refusal{code};
  };
  // The kind of key follows from whether a password came. A password key sent without its password
  // is looked up among the cloud keys, so the password cannot be left out.
  const auto owner = call.store.OwnerOf(request.password ? KeyKind::Backup : KeyKind::Cloud, request.backupKey);
  // This must stay ahead of the password check, which reads the owner's salt and hash.
  refuseUnless(owner.has_value(), ResultCode::INVALID_KEY);
  refuseUnless(!request.password ||
                   Crypto::SecretsEqual(call.HashPassword(*request.password, owner->passwordSalt), owner->passwordHash),
               ResultCode::BACKUPKEY_AUTH_FAILED);
  // The device gets a key of its own, with which Login then finds the account.
  reply.uuId = NewKey();
  call.store.AddKey(KeyKind::Device, reply.uuId, owner->id);
}

void GenerateInquiryKey(Call& call, const SaveGenerateInquiryKeyRequestDto&, SaveGenerateInquiryKeyResponseDto& reply) {
  reply.inquiryKey = call.account.serviceKey;
}

}  // namespace

void AddPlayerEndpoints(Routes& routes) {
  routes.Add(SaveProfile);
  routes.Add(RankUp);
  routes.Add(BreakRankLimit);
  routes.Add(AnnounceFunction);
  routes.Add(GetDefaultMember);
  // This route asks for its own kind of access, while the take-over below is open: a device that
  // takes an account over has no session yet, and the key it sends must speak for it.
  routes.Add(GenerateBackupKey, Access::SessionSecret);
  routes.Add(GetBackupUser, Access::Open);
  routes.Add(GenerateInquiryKey);
}

}  // namespace Vantle::Server
