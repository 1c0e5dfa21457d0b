#include "net/requests/character_requests.h"

#include <algorithm>
#include <map>

#include "base/failure_cause.h"
#include "base/log.h"
#include "base/static_store.h"
#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "engine/scene/stage.h"
#include "net/errors/error_ui.h"
#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

namespace {

constexpr int LeaderOrderNumber = 1;

// The latest save of each team: an earlier one that failed is not sent again, since the later one carries the whole
// team as it now stands.
StaticStore<std::map<int, std::weak_ptr<const ServerRequestBase>>> latestTeamSaves;

// A refusal by the server is final; any other failure may have kept the save from the server.
bool MayNotHaveArrived(const CommonResponseDto& responseDto) {
  const FailureCause cause = CauseOfReply(responseDto);
  return cause == FailureCause::NoConnection || MayHaveBeenApplied(cause);
}

}  // namespace

void SavePartyRequest::Send(const OrganizationInformation& organizationInformation, bool flag) {
  isNotRequiredCallback = flag;
  setNumber = organizationInformation.SetNumber;
  (*latestTeamSaves)[setNumber] = weak_from_this();
  const auto slots = MemberOrganizationInformationRepository().FindBySetNumber(setNumber);

  SavePartyRequestDto dto;
  for (const auto& [orderNumber, slot] : slots) {
    if (slot->UserCharacterId == 0) continue;
    dto.userCharacterPartyDtoList.push_back(
        {.userCharacterId = slot->UserCharacterId, .setNumber = setNumber, .orderNumber = orderNumber});
  }
  dto.userPlayerSetDto = UserPlayerSetDto{.occupationId = static_cast<int>(organizationInformation.CharacteristicType),
                                          .userEquipmentId = organizationInformation.UserEquipmentId,
                                          .setNumber = setNumber,
                                          .userPlayerSkillId = organizationInformation.UserActiveSkillId};

  const auto leader = slots.find(LeaderOrderNumber);
  if (leader != slots.end()) supportMember = leader->second->UserCharacterId;
  Post(dto);
}

void SavePartyRequest::TakeIn(SavePartyResponseDto& /*responseDto*/) {
  Player& player = PlayerRepository::LoggedInPlayer();
  if (supportMember && !player.SupportFixedFlag) player.SetSupportUserCharacterId(*supportMember);
}

bool SavePartyRequest::OnErrorResponse(const CommonResponseDto& responseDto) {
  if (!isNotRequiredCallback) return OnErrorHandler();
  if (MayNotHaveArrived(responseDto)) {
    Log::Warning("The team save failed, and is sent again: {0}", responseDto.resultCode);
    Stage::Host()->DelayReal(RetryDelay(++failures), {shared_from_this(), [this] { RetryUnlessReplaced(); }});
  }
  return true;
}

float SavePartyRequest::RetryDelay(int failures) {
  constexpr float First = 1.0f, Longest = 30.0f;
  float delay = First;
  for (int i = 1; i < failures && delay < Longest; ++i) delay *= 2.0f;
  return std::min(delay, Longest);
}

void SavePartyRequest::RetryUnlessReplaced() {
  if ((*latestTeamSaves)[setNumber].lock().get() == this) Retry();
}

// The alert has no way out but a retry, so it is shown only where the common policy asks again; what the request may
// not ask again goes to the common actions. Its own words blame the signal, so they stand only where the signal failed.
bool SaveFavoriteRequest::OnErrorResponse(const CommonResponseDto& responseDto) {
  const FailureCause cause = CauseOfReply(responseDto);
  if (!MayHaveBeenApplied(cause)) return false;
  ErrorUi::Get().OpenAlertPopup(
      BlamesTheSignal(cause) ? GameString::RequestRetryMessage : FailureWords(cause, WayOn::Retry),
      {this, &SaveFavoriteRequest::Retry});
  return true;
}

void MixRequest::Send(const UserCharacterDto& baseUserCharacterDto,
                      const std::vector<UserCharacterDto>& materialUserCharacterDtoList) {
  MixRequestDto dto;
  dto.baseUserCharacterDto = baseUserCharacterDto;
  dto.materialUserCharacterDtoList = materialUserCharacterDtoList;
  Post(dto);
}

void EvolutionRequest::Send(int userCharacterId, int evolutionCharacterId) {
  EvolutionRequestDto dto;
  dto.userCharacterId = userCharacterId;
  dto.evolutionCharacterId = evolutionCharacterId;
  Post(dto);
}

void SaveFavoriteRequest::Send(int userCharacterId, bool flag) {
  SaveFavoriteRequestDto dto;
  dto.userCharacterId = userCharacterId;
  dto.favoriteFlag = flag;
  Post(dto);
}

void SaveCharacterSaleRequest::Send(const std::vector<UserCharacterDto>& userCharacterDtoList) {
  Net::Character::SaveSaleRequestDto dto;
  dto.userCharacterDtoList = userCharacterDtoList;
  Post(dto);
}

}  // namespace Vantle
