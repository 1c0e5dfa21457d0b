#include "net/requests/character_requests.h"

#include "core/texts/failure_words.h"
#include "core/texts/messages.h"
#include "domain/organization/organization_information.h"
#include "domain/player/player.h"
#include "net/errors/error_ui.h"
#include "net/errors/result_code_error_action_execute_service.h"

namespace Vantle {

namespace {

constexpr int LeaderOrderNumber = 1;

}  // namespace

void SavePartyRequest::Send(const OrganizationInformation& organizationInformation, bool flag) {
  isNotRequiredCallback = flag;
  const int setNumber = organizationInformation.SetNumber;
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

  Player& player = PlayerRepository::LoggedInPlayer();
  const auto leader = slots.find(LeaderOrderNumber);
  if (leader != slots.end() && !player.SupportFixedFlag)
    player.SetSupportUserCharacterId(leader->second->UserCharacterId);
  Post(dto);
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
