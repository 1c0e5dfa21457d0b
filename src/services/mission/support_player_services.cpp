/*
 * Turns the support users sent by the server, or by the tutorial reply, into numbered entries,
 * stores them and hands them to the page. The player's choice then comes back as one of those
 * numbers. Both server lists are requested for the selected area, so one must be selected first.
 */
#include "services/mission/support_player_services.h"

#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/endpoints/tutorial_dto.h"
#include "net/requests/mission_requests.h"
#include "services/request_then.h"

namespace Vantle {

namespace {

// The table is never emptied, so an id names one entry of one list for the whole run.
SharedList<SupportPlayerInformation> StoreSupportPlayers(const std::vector<UserInformationDto>& dtos) {
  // Ids continue from the table's size: with 3 entries stored, the next two get 4 and 5. Each
  // entry must be stored before the next is created, or both would get the same id. A player
  // fetched twice gets a new id each time.
  const SupportPlayerInformationRepository repository;
  SharedList<SupportPlayerInformation> players;
  for (const UserInformationDto& dto : dtos) {
    players.push_back(SupportPlayerInformationFactory().Create(repository.Count() + 1, dto));
    repository.Set(players.back());
  }
  return players;
}

int SelectedAreaId() { return Deref(MissionAreaInformationRepository::SelectedArea(), "the selected area").AreaId; }

}  // namespace

void GetSupportPlayerListService::Get() {
  // The first callback stores the players and builds the payload, and the second passes it to the
  // handler.
  RequestFor<SupportUserListRequest>(
      this,
      [](const SupportUserListResponseDto& reply) {
        return Share(SupportPlayerListPayload{StoreSupportPlayers(reply.helpUserInformationDtoList)});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(SelectedAreaId());
}

void SupportPlayerListStartService::Get() {
  RequestFor<SupportUserListRequest>(
      this,
      [](const SupportUserListResponseDto& reply) {
        // The area is read when the reply arrives, while the request was sent with the one
        // selected at the call.
        return Share(SupportPlayerListStartPayload{MissionAreaInformationRepository::SelectedArea(),
                                                   StoreSupportPlayers(reply.helpUserInformationDtoList)});
      },
      [this](const auto& payload) { OnCompleteHandler(payload); })
      ->Send(SelectedAreaId());
}

std::shared_ptr<SupportPlayerListStartPayload> GetTutorialSupportPlayerListService::Get() const {
  const auto reply = SaveTutorialStartResponseRepository().Get();
  // This area is built anew for the payload and not selected here.
  return Share(SupportPlayerListStartPayload{
      MissionAreaInformationFactory().TutorialMissionAreaCreate(reply->masterTutorialAreaDto.value_or(MasterAreaDto())),
      StoreSupportPlayers(reply->helpUserInformationDtoList)});
}

void SelectSupportPlayerService::Select(int id) const {
  const SupportPlayerInformationRepository repository;
  // Expects the number given by StoreSupportPlayers, not an id from the server. The entry selected
  // here is the one SelectedSupportMember reads.
  repository.SetSelectSupportPlayer(repository.Find(id));
}

}  // namespace Vantle
