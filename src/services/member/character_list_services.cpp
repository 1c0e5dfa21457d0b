/*
 * Wraps the player's members in payloads for a grid and sends changes of the protect flag. The
 * list getters share one filter and one payload builder and differ in the team they check against
 * and in whether the member limit goes along. Protecting changes the held member only after the
 * server has answered.
 */
#include "services/member/character_list_services.h"

#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "net/requests/character_requests.h"

namespace Vantle {

namespace {

// Given as the set number when the check is not narrowed to one team.
constexpr int AnyTeam = 0;

SharedList<MemberPayload> ListedMembers(int setNumber, bool exceptNonAwakable) {
  SharedList<MemberPayload> payloads;
  for (const auto& member : MemberInformationRepository().SortList()) {
    // A member with no character to awaken into cannot be awakened.
    if (exceptNonAwakable && member->AfterAwakeningCharacterIds.empty()) continue;
    payloads.push_back(MemberPayloadFactory().Create(member, setNumber));
  }
  return payloads;
}

// The limit is the player's own, so a filtered list or a single member carries the same number.
std::shared_ptr<MemberListPayload> WithMemberLimit(SharedList<MemberPayload> members) {
  return std::make_shared<MemberListPayload>(
      MemberListPayload{std::move(members), PlayerRepository::LoggedInPlayer().MaxCharacterCount});
}

}  // namespace

std::shared_ptr<MemberListPayload> GetCharacterListService::Get(bool selectPaty, bool exceptNonAwakable) const {
  // A slot must be selected before a call with selectPaty. Without the flag the slot is not read.
  const int setNumber =
      selectPaty ? Deref(MemberOrganizationInformationRepository().GetSelect(), "the selected slot").SetNumber
                 : AnyTeam;
  return WithMemberLimit(ListedMembers(setNumber, exceptNonAwakable));
}

SharedList<MemberPayload> GetSortCharacterListService::Get(bool exceptNonAwakable) const {
  return ListedMembers(AnyTeam, exceptNonAwakable);
}

std::shared_ptr<MemberListPayload> GetCharacterService::Get(int userCharacterId) const {
  return Get(std::vector<int>{userCharacterId});
}

std::shared_ptr<MemberListPayload> GetCharacterService::Get(const std::vector<int>& userCharacterIds) const {
  SharedList<MemberPayload> payloads;
  for (const int id : userCharacterIds) {
    // The given order is kept, and an id given twice is listed twice.
    if (const auto member = MemberInformationRepository().Find(id))
      payloads.push_back(MemberPayloadFactory().Create(member, AnyTeam));
  }
  return WithMemberLimit(std::move(payloads));
}

void ProtectCharacterService::Protect(int userCharacterId, bool protectFlag) {
  const auto member = MemberInformationRepository().Find(userCharacterId);
  // Here the handler runs before Protect returns, so it must be set beforehand.
  if (!member || member->IsProtected == protectFlag) return OnCompleteHandler(false);
  const auto request = std::make_shared<SaveFavoriteRequest>();
  // The flag changes in the success callback, so a failed request leaves it as it was. The
  // captured pointer keeps the member alive until then.
  request->OnSuccess({this, [member, protectFlag] { member->SetProtect(protectFlag); }},
                     {this, [this] { OnCompleteHandler(true); }});
  request->Send(userCharacterId, protectFlag);
}

}  // namespace Vantle
