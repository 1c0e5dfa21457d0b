/*
 * Leads from the result screen to the next page after the player's answer. Both answers first pass
 * OnceAreaIsChecked, which diverts to the mission list if the area is gone and refreshes the
 * missions of an event area before going on. The second half then picks a page by the state of the
 * selected mission, and CloseFooterAndChange closes the footer, rebuilds the history and changes
 * the page, in that order.
 */
#include "battle/flow/outcome/after_result_services.h"

#include <utility>

#include "base/clock.h"
#include "battle/flow/outcome/in_game_result_payload.h"
#include "battle/rules/characters/in_game_entry_team.h"
#include "engine/scene/stage.h"
#include "net/requests/friend_requests.h"
#include "services/mission/get_event_mission_list_service.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_history.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

using PlayAgain = PlayAgainConfirmChangeSceneService;

constexpr float PageChangeDelay = 0.5f;

template <class FooterPage, class... History>
void CloseFooterAndChange(void (*changePage)()) {
  HomeFooter::Instance()->Close<FooterPage>([changePage] {
    // Runs once the footer calls back. The old history is cleared before the new entries go in,
    // from left to right as the template arguments name them, and the page changes after the
    // delay.
    SubSceneHistory* history = SubSceneHistory::Instance();
    history->Clear();
    (history->Add<History>(), ...);
    Stage::Host()->Delay(PageChangeDelay, changePage);
  });
}

bool HasEndTime(const std::shared_ptr<MissionInformation>& mission) { return mission && !mission->EndTime.empty(); }

bool HasEnded(const std::shared_ptr<MissionInformation>& mission) {
  // An end time that cannot be parsed counts as not ended, as does a missing one.
  const auto end = HasEndTime(mission) ? DateTime::Parse(mission->EndTime) : std::nullopt;
  return end && *end < DateTime::Now();
}

// Goes to the mission list instead when the area is gone, as it is after its event has closed.
void OnceAreaIsChecked(const Handler<>& next) {
  const auto area = NotNull(MissionAreaInformationRepository::SelectedArea(), "the selected area");
  if (!MissionAreaInformationRepository().Find(area->AreaId)) {
    // The arguments are set before the change of page, so that the list finds its tab when it
    // opens. On this path next is not called.
    ScreenManager::Instance()->SetArgments(MissionListScreenArguments(static_cast<MissionListTabIndex>(area->Type)));
    CloseFooterAndChange<MissionAreaListScene, MissionListScene>(PlayAgain::ChangeMissionListScene);
  } else if (area->Type == MissionType::Event) {
    auto refresh = std::make_shared<GetEventMissionListService>();
    // Takes its own copy of next, since the reply may come after this function has returned and
    // its reference is gone.
    refresh->OnCompleteHandler = [next](const std::shared_ptr<EventMissionListPayload>&) { next(); };
    refresh->Get();
  } else {
    next();
  }
}

}  // namespace

void PlayAgainConfirmChangeSceneService::OnYesButtonChangeSceneClick() {
  // The handler holds a shared pointer to this service, so the service must itself be owned by a
  // shared_ptr.
  OnceAreaIsChecked({shared_from_this(), &PlayAgain::YesButtonChangeScene});
}

void PlayAgainConfirmChangeSceneService::OnNoButtonChangeSceneClick(std::shared_ptr<InGameResultPayload> payload) {
  // Kept in the service because NoButtonChangeScene may run later, after the refresh, and takes no
  // arguments.
  inGameResultPayload = std::move(payload);
  OnceAreaIsChecked({shared_from_this(), &PlayAgain::NoButtonChangeScene});
}

void PlayAgainConfirmChangeSceneService::YesButtonChangeScene() const {
  if (HasEnded(SelectMissionInformationRepository::SelectedMission())) {
    CloseFooterAndChange<MissionListScene>(ChangeMissionListScene);
  } else {
    CloseFooterAndChange<SupportPlayerListScene, MissionListScene, MissionAreaListScene>(ChangeSupportPlayerListScene);
  }
}

void PlayAgainConfirmChangeSceneService::NoButtonChangeScene() const {
  const auto mission = SelectMissionInformationRepository::SelectedMission();
  if (HasEnded(mission)) {
    CloseFooterAndChange<MissionListScene>(ChangeMissionListScene);
  } else if (!HasEndTime(mission) && inGameResultPayload && inGameResultPayload->NewUserMission) {
    CloseFooterAndChange<MissionListScene>(ChangeHomeScene);
  } else {
    CloseFooterAndChange<MissionAreaListScene, MissionListScene>(ChangeMissionAreaListScene);
  }
}

void PlayAgainConfirmChangeSceneService::ChangeHomeScene() { SubSceneManager::Instance()->Change<HomeScene>(); }

void PlayAgainConfirmChangeSceneService::ChangeMissionListScene() {
  SubSceneManager::Instance()->Change<MissionListScene>();
}

void PlayAgainConfirmChangeSceneService::ChangeMissionAreaListScene() {
  SubSceneManager::Instance()->Change<MissionAreaListScene>();
}

void PlayAgainConfirmChangeSceneService::ChangeSupportPlayerListScene() {
  SubSceneManager::Instance()->Change<SupportPlayerListScene>();
}

void ResultFriendProposeService::Propose() const {
  auto request = std::make_shared<SaveFriendProposeRequest>();
  // The handler is passed on here, so the caller sets OnCompleteHandler before Propose.
  request->OnSuccess(NothingToTakeIn, OnCompleteHandler);
  request->Send(Deref(supportPlayer, "the support player").UserId);
}

}  // namespace Vantle
