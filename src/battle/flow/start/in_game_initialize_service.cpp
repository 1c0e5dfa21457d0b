#include "battle/flow/start/in_game_initialize_service.h"

#include <exception>
#include <utility>

#include "assets/loading_ui.h"
#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/require.h"
#include "base/store_changes.h"
#include "battle/flow/battle_request_errors.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/header_updates.h"
#include "battle/flow/start/pending_area_start.h"
#include "core/texts/battle.h"
#include "core/texts/errors.h"
#include "core/texts/messages.h"
#include "data/save_tutorial_start_response_repository.h"
#include "data/wire/result_code.h"
#include "domain/organization/change_organization.h"
#include "domain/player/player.h"
#include "domain/tutorial/tutorial_state.h"
#include "net/errors/error_ui.h"
#include "net/requests/character_requests.h"
#include "net/requests/mission_requests.h"
#include "net/transport/net_util.h"
#include "services/mission/sortie_cost.h"
#include "ui/footer/home_footer.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle {
namespace {

constexpr int FirstAreaTutorialScriptId = 100;

void LeaveForHome() {
  SubSceneManager::Instance()->AddReserveUnloadScene<InGameScene>();
  HomeFooter::Instance()->Close<HomeScene>([] { SubSceneManager::Instance()->Change<HomeScene>(); });
}

void AlertAndGoHome(const char* message) {
  PendingSortieCost::Drop();
  LoadingUi::Get().ForceStopLoadingAnimation();
  ErrorUi::Get().OpenAlertPopup(message, LeaveForHome);
}

const char* RefusalMessage(int resultCode) {
  switch (resultCode) {
    case ResultCode::STAMINA_LACK: return GameString::InGameStaminaLackErrorMessage;
    case ResultCode::REQUIRED_MISSION_KEY_IS_MISSING: return GameString::InGameMissionKeyLackErrorMessage;
    case ResultCode::EVENT_AREA_EXPIRED: return GameString::InGameEventAreaExpiredErrorMessage;
    case ResultCode::EVENT_MISSION_CHALLENGE_LIMIT_OVER:
      return GameString::InGameEventMissionChallengeLimitOverErrorMessage;
    case ResultCode::CHARACTER_BOX_MAX_AMOUNT: return GameString::ResultCodeCharacterBoxMaxAmountErrorMessage_AreaStart;
    case ResultCode::EQUIPMENT_BOX_MAX_AMOUNT: return GameString::ResultCodeEquipmentBoxMaxAmountErrorMessage_AreaStart;
    default: return nullptr;
  }
}

void LoadTutorialOfArea(const MissionAreaInformation& area) {
  if (area.Type == MissionType::Nomal && area.AreaId == 1 && area.MissionId == 1) {
    TutorialState().LoadAdditionScriptData(FirstAreaTutorialScriptId);
  }
}

// Null, with the reason in the log, when the data does not make a battle.
template <class Setup>
std::shared_ptr<InGameStartPayload> TrySetup(Setup setup) {
  try {
    return setup();
  } catch (const std::exception& error) {
    Log::Error("The battle could not be set up: {0}", error.what());
    return nullptr;
  }
}

}  // namespace

InGameInitializeService::InGameInitializeService(std::shared_ptr<BattleSession> session,
                                                 std::shared_ptr<MissionAreaInformation> missionAreaInformation,
                                                 std::shared_ptr<OrganizationInformation> organizationInformation,
                                                 std::shared_ptr<SupportPlayerInformation> supportPlayerInformation,
                                                 bool useSuspendData, std::shared_ptr<InGameSuspendData> resumeFrom)
    : mSession(std::move(session)),
      mResumeFrom(std::move(resumeFrom)),
      mMissionAreaInformation(std::move(missionAreaInformation)),
      mOrganizationInformation(std::move(organizationInformation)),
      mSupportPlayerInformation(std::move(supportPlayerInformation)),
      mUseSuspendData(useSuspendData) {}

void InGameInitializeService::Initialize() {
  LoadingUi::Get().ForceStopLoadingAnimation();
  const bool isRegistered = PlayerRepository::LoggedInPlayer().RegistrationEndFlag;
  if (isRegistered) mOrganizationInformation = OrganizationInformationRepository::SelectedOrganization();
  if (isRegistered && mOrganizationInformation && OrganizationChangeFlags::Get().Any()) {
    SaveParty();
  } else {
    ChooseRoad();
  }
}

void InGameInitializeService::SaveParty() {
  auto request = std::make_shared<SavePartyRequest>();
  request->OnSuccess(NothingToTakeIn, {shared_from_this(), &InGameInitializeService::ChooseRoad});
  request->OnErrorHandler.Add(shared_from_this(), &InGameInitializeService::OnSavePartyError);
  currentRequest = request;
  request->Send(*mOrganizationInformation, false);
}

// The retry is this very save under its own nonce: the server may have the team already, and answers the repeat.
bool InGameInitializeService::OnSavePartyError() {
  const auto request = NotNull(currentRequest.lock());
  BattleRequestErrors::TakeResultCode(*request);
  return BattleRequestErrors::OfferRetry(*request, {request, &ServerRequestBase::Retry});
}

void InGameInitializeService::ChooseRoad() {
  OrganizationChangeFlags::Get().Clear();
  // Only a start that the server accepts spends what the sortie reserved.
  if (mUseSuspendData || !PlayerRepository::LoggedInPlayer().RegistrationEndFlag) PendingSortieCost::Drop();
  if (mUseSuspendData) {
    Resume();
  } else if (!mMissionAreaInformation || !mOrganizationInformation) {
    AlertAndGoHome(GameString::InGameCannotStartMessage);
  } else if (PlayerRepository::LoggedInPlayer().RegistrationEndFlag) {
    RequestAreaStart();
  } else {
    BuildTutorialBattle();
  }
}

void InGameInitializeService::RequestAreaStart() {
  if (mSupportPlayerInformation) {
    switch (mMissionAreaInformation->Type) {
      case MissionType::Nomal: return SendAreaStart<AreaStartRequest>();
      case MissionType::Event: return SendAreaStart<EventAreaStartRequest>();
      case MissionType::Elite: return SendAreaStart<EliteAreaStartRequest>();
    }
  }
  AlertAndGoHome(GameString::InGameCannotStartMessage);
}

// A note of the request is kept until its battle is taken in, so that a game that ends before gets that battle back at
// its next start (PendingAreaStart).
template <class Request>
void InGameInitializeService::SendAreaStart() {
  auto request = std::make_shared<Request>();
  request->OnSuccess({shared_from_this(),
                      [this, sent = request.get()] {
                        PendingSortieCost::Settle();
                        started = SetUp(*sent->ResponseDto);
                        PendingAreaStart::Drop();  // Its battle has its checkpoint now, or cannot be made.
                      }},
                     {shared_from_this(), [this] { ShowStart(started); }});
  request->OnErrorHandler.Add(shared_from_this(), &InGameInitializeService::OnAreaStartError);
  currentRequest = request;
  PendingAreaStart pending;
  pending.UserId = PlayerRepository::LoggedInPlayer().Id;
  pending.Nonce = NetUtil::GetNonce();
  pending.Area = mMissionAreaInformation;
  pending.Mission = SelectMissionInformationRepository::SelectedMission();
  pending.SetNumber = mOrganizationInformation->SetNumber;
  pending.Support = mSupportPlayerInformation;
  pending.Stamp = ToText(Clock::UnixMilliseconds());
  request->Api.UseNonce(pending.Nonce, pending.Stamp);
  PendingAreaStart::Keep(pending);
  request->Send(mMissionAreaInformation->AreaId, mOrganizationInformation->SetNumber,
                mSupportPlayerInformation->UserId);
}

bool InGameInitializeService::OnAreaStartError() {
  const auto request = NotNull(currentRequest.lock());
  const int resultCode = BattleRequestErrors::TakeResultCode(*request);
  if (const char* message = RefusalMessage(resultCode)) {
    PendingAreaStart::Drop();
    AlertAndGoHome(message);
    return true;
  }
  // Once the request has left, the server may have opened the battle and spent the action points: whatever became of
  // the exchange, the same request is asked again under the same nonce, and the server answers with the battle that
  // it kept. While a retry is offered the cost stays reserved for it; the server's other refusals leave the battle.
  if (BattleRequestErrors::OfferRetry(*request, {request, &ServerRequestBase::Retry})) return true;
  PendingSortieCost::Drop();
  PendingAreaStart::Drop();
  return false;
}

void InGameInitializeService::BuildTutorialBattle() {
  const auto tutorial = SaveTutorialStartResponseRepository().Get();
  AreaStartResult reply;
  reply.inGameAreaWaveDtoList = tutorial->inGameAreaWaveDtoList;
  reply.inGameAreaWaveEnemyDtoList = tutorial->inGameAreaWaveEnemyDtoList;
  reply.inGameAreaWaveEnemyItemDtoList = tutorial->inGameAreaWaveEnemyItemDtoList;
  reply.inGameAreaWaveEnemyDto.reset();
  reply.stamina = PlayerRepository::LoggedInPlayer().ActionPoint.Value;
  Build(reply);
}

void InGameInitializeService::Build(const AreaStartResult& reply) { ShowStart(SetUp(reply)); }

std::shared_ptr<InGameStartPayload> InGameInitializeService::SetUp(const AreaStartResult& reply) {
  const StoreChanges::Writer writer(StoreChanges::Writer::BattleSetUp);
  LoadingUi::Get().PlayLoadingAnimation();
  LoadTutorialOfArea(*mMissionAreaInformation);  // Before the board is made: the script may fix its blocks.
  ApplyActionPoints(reply.stamina, reply.staminaTime);
  return TrySetup([&] {
    return BattleSetup(*mSession).Build(reply, mMissionAreaInformation, *mOrganizationInformation,
                                        mSupportPlayerInformation);
  });
}

void InGameInitializeService::ShowStart(const std::shared_ptr<InGameStartPayload>& payload) {
  if (!payload) return AlertAndGoHome(GameString::InGameCannotStartMessage);
  Complete(payload);
}

void InGameInitializeService::Resume() {
  const StoreChanges::Writer writer(StoreChanges::Writer::BattleSetUp);
  LoadingUi::Get().PlayLoadingAnimation();
  const auto checkpoint = mResumeFrom ? std::exchange(mResumeFrom, nullptr) : InGameSuspendData::Load();
  if (checkpoint) checkpoint->KeepForRunningBattle(*mSession);  // Before the battle changes it.
  // Before the battle is set up, which reads the blocks that the script fixes for its refills.
  if (checkpoint && checkpoint->InGameStatus && checkpoint->InGameStatus->MissionArea)
    LoadTutorialOfArea(*checkpoint->InGameStatus->MissionArea);
  const auto payload = checkpoint ? TrySetup([&] { return BattleSetup(*mSession).Resume(*checkpoint); }) : nullptr;
  if (!payload) {
    Log::Error("中断データの読み込みに失敗");
    InGameSuspendData::Delete();  // Or every later sortie would try to resume it too.
    return AlertAndGoHome(GameString::InGameCannotResumeMessage);
  }
  Complete(payload);
}

void InGameInitializeService::Complete(const std::shared_ptr<InGameStartPayload>& payload) {
  ShowPlayerInHeader();
  OnCompleteHander.CallOnce(payload);
}

}  // namespace Vantle
