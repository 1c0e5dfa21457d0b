/*
 * Builds the payload for the result screen and credits a won battle to the player. Get judges the
 * evaluations first, then either finishes the tutorial battle locally or reports the clear with
 * the request for the area's type. Both ways meet in CreditRewards and ClaimCompletion, and both
 * end in OnCompleteHandler. The steps share the payload: each reads fields that an earlier one has
 * filled, so their order matters.
 */
#include "battle/flow/outcome/in_game_result_service.h"

#include <algorithm>

#include "base/clock.h"
#include "base/format.h"
#include "base/log.h"
#include "base/store_changes.h"
#include "battle/flow/checkpoint/in_game_suspend_data.h"
#include "battle/flow/outcome/mission_evaluation_achievement.h"
#include "battle/flow/outcome/pending_area_clear.h"
#include "core/constants/game_constant.h"
#include "data/master/mission_repositories.h"
#include "data/save_tutorial_start_response_repository.h"
#include "domain/functionlock/function_lock_information.h"
#include "domain/item/item_information.h"
#include "domain/member/member_information.h"
#include "domain/player/player_services.h"
#include "domain/tutorial/tutorial_state.h"
#include "net/requests/mission_requests.h"
#include "net/transport/net_util.h"

namespace Vantle {
namespace {

// Stands in for the stamina that a server reply would bring, since the tutorial battle gets none.
constexpr int StaminaAfterTutorialBattle = 20;

// Stores the new mission together with its area number 1, so that the mission has an area to
// enter. A row from which no mission can be made changes nothing, and a mission without a first
// area in the master data is stored alone.
void OpenMission(const UserMissionDto& row) {
  const auto mission = MissionInformationFactory().Create(row);
  if (!mission) return;
  MissionInformationRepository().Set(mission);
  if (const auto firstArea = MasterAreaRepository().Find(mission->MissionId, 1)) {
    MissionAreaInformationRepository().Set(MissionAreaInformationFactory().Create(firstArea->id));
  }
}

// Received is returned once per area record: AchieveEvaluation marks the area, and a later clear
// then gets AlreadyReceived whatever its results. Otherwise one failed condition is enough to
// refuse, so {true, true, false} gives NotAchieved. An empty list holds no false and counts as
// achieved.
ResultEvaluationRewardStatus ClaimEvaluationReward(MissionAreaInformation& area, const std::vector<bool>& results) {
  if (area.EvaluationStatus == MissionEvaluationStatus::Achieved) return ResultEvaluationRewardStatus::AlreadyReceived;
  if (std::find(results.begin(), results.end(), false) != results.end())
    return ResultEvaluationRewardStatus::NotAchieved;
  area.AchieveEvaluation();
  return ResultEvaluationRewardStatus::Received;
}

}  // namespace

// Everything taken from the battle is copied into the payload here, because the reply comes after
// Get has returned and the battle may be gone by then.
void InGameResultService::Get() {
  const CurrentBattle battle(*this->battle);
  payload = std::make_shared<InGameResultPayload>();
  payload->MissionArea = battle.Status->MissionArea;
  payload->AreaName = payload->MissionArea->AreaName;
  payload->SupportPlayer = battle.Team->SupportPlayer;
  payload->EvaluationResults = AchieveMissionEvaluationService(*this->battle).Achieve(*payload->MissionArea);

  // Leaves before Report, so a tutorial battle neither keeps a pending note nor sends a request.
  if (TutorialState().IsCurrentTutorial(GameConstant::MASTER_TUTORIAL_ID_PLAY_INGAME)) return FinishTutorialBattle();
  switch (payload->MissionArea->Type) {
    case MissionType::Nomal: return Report<AreaClearRequest>(battle.Status->JoinEmergencyWave);
    case MissionType::Event: return Report<EventAreaClearRequest>(battle.Status->JoinEmergencyWave);
    case MissionType::Elite: return Report<EliteAreaClearRequest>(battle.Status->JoinEmergencyWave);
  }
}

// A note of the clear is kept until its result is shown, so that a game that ends before tells at its next start
// what came of the battle (PendingAreaClear).
template <class Request>
void InGameResultService::Report(bool emergencyWaveFlag) {
  auto request = std::make_shared<Request>();
  // The handler holds the request by raw pointer: a shared one would make the request own itself
  // through its own handler.
  request->OnSuccess({shared_from_this(), [this, sent = request.get()] { OnAreaClearSuccess(*sent->ResponseDto); }},
                     {shared_from_this(), [this] {
                        PendingAreaClear::Drop();
                        OnCompleteHandler(payload);
                      }});
  // The note has three fixed flags. Resizing pads missing results with false, so {true} becomes
  // true, false, false, and results[2] can be read for an area with fewer conditions.
  std::vector<bool> results = payload->EvaluationResults;
  results.resize(3);
  PendingAreaClear pending;
  pending.UserId = PlayerRepository::LoggedInPlayer().Id;
  pending.Nonce = NetUtil::GetNonce();
  pending.Stamp = ToText(Clock::UnixMilliseconds());
  pending.AreaId = payload->MissionArea->AreaId;
  pending.AreaName = payload->AreaName;
  pending.MissionType = static_cast<int>(payload->MissionArea->Type);
  pending.Evaluation1 = results[0];
  pending.Evaluation2 = results[1];
  pending.Evaluation3 = results[2];
  pending.EmergencyWave = emergencyWaveFlag;
  // Request and note must carry the same nonce and stamp, or a copy sent at the next start would
  // count as a new request.
  request->Api.UseNonce(pending.Nonce, pending.Stamp);
  PendingAreaClear::Keep(pending);
  // Sent last, when the note is already on the device.
  request->Send(payload->EvaluationResults, emergencyWaveFlag);
}

// The take-in of the clear: all that it credits and opens. The request layer runs it once, and then shows the payload.
template <class Reply>
void InGameResultService::OnAreaClearSuccess(const Reply& reply) {
  // An event's clear neither moves its mission on nor opens another.
  constexpr bool movesTheMission = std::is_base_of_v<AreaClearResult, Reply>;
  // The if constexpr drops this call for other reply types, which therefore need not have the
  // mission fields.
  if constexpr (movesTheMission) UpdateChallengedMissionInformation(reply.userMissionDto);
  for (const auto& lock : FunctionLockInformationFactory().CreateList(reply.userFunctionLockDtoList)) {
    FunctionLockInformationRepository().Set(lock);
  }
  // Has to be set before CreditRewards, which writes this stamina into the player's action points.
  payload->Stamina = reply.stamina;
  payload->StaminaTime = reply.staminaTime;
  CreditRewards(reply);
  // Has to come before ClaimCompletion: it may exchange the payload's area for the stored record,
  // and the achieved evaluation must be marked on that one.
  MarkAreaCleared();
  if constexpr (movesTheMission) {
    if (reply.newUserMissionDto) OpenMission(*reply.newUserMissionDto);
    payload->NewUserMission = reply.newUserMissionDto && payload->MissionArea->Type == MissionType::Nomal;
  }
  ClaimCompletion();
}

// Its rewards were decided when the tutorial began, and nothing is reported.
void InGameResultService::FinishTutorialBattle() {
  {
    // No reply comes: the rewards are taken in from the tutorial's held start, as its stand-in data is made.
    const StoreChanges::Writer writer(StoreChanges::Writer::TutorialStandIns);
    // As with a server reply, the stamina goes in before CreditRewards reads it. MarkAreaCleared
    // is not called here, so the area keeps its status and the first-clear flag stays false.
    payload->Stamina = StaminaAfterTutorialBattle;
    CreditRewards(*SaveTutorialStartResponseRepository().Get());
    ClaimCompletion();
  }
  OnCompleteHandler(payload);
}

// Takes any reply with the giving fields, which is how the clear replies and the tutorial's start
// response share it. The caller must have set payload->Stamina.
template <class Reply>
void InGameResultService::CreditRewards(const Reply& reply) {
  // A won battle must not be resumed, so its checkpoint goes before anything is credited.
  InGameSuspendData::Delete();

  payload->Player = PlayerRepository::Player();
  Player& player = Deref(payload->Player, "the player");
  // Brings the time-based recovery up to date first, so that the values kept below are those of
  // this moment.
  player.ActionPoint.UpdateElapsedTimeRecovery();
  payload->BeforeMoney = player.Money;
  payload->BeforeLevel = player.Level;
  payload->BeforeExperiencePoint = player.ExperiencePoint;
  // A clone, because the player's own action points are overwritten further down. All the Before
  // values must be taken above the crediting, or the screen would count up from the new figures.
  payload->BeforeActionPoint = player.ActionPoint.Clone();
  payload->BeforeMaxFriendCount = player.MaxFriendCount;

  AddMemberInformationService().Add(reply.givingUserCharacterDtoList);
  payload->Characters = CreateEach(RewardCharacterFactory(), reply.givingUserCharacterDtoList);
  for (const auto& row : reply.givingUserItemDtoList)
    ItemInformationRepository().Set(ItemInformationFactory().Create(row));
  payload->Items = CreateEach(RewardItemsFactory(), reply.givingUserItemDtoList);

  payload->MoneyReward = reply.givingGameMoney;
  payload->ExperiencePoint = reply.givingPlayerExperience;
  player.AddMoney(payload->MoneyReward);
  player.ActionPoint.SetCurrentActionPoint(payload->Stamina);
  PlayerLevelUpService().AddExperiencePoint(payload->ExperiencePoint);
}

// A resume or a new login leaves the battle with copies of its area and mission. The lists show the stored records.
void InGameResultService::MarkAreaCleared() {
  if (auto stored = MissionAreaInformationRepository().Find(payload->MissionArea->AreaId))
    payload->MissionArea = stored;
  MissionAreaInformation& area = *payload->MissionArea;
  // Read before SetStatus, since afterwards the status is Clear and a first clear could no longer
  // be told from a repeated one.
  payload->NewMissionAreaClearFlag = area.Status == AreaStatus::New || area.Status == AreaStatus::Active;
  area.SetStatus(AreaStatus::Clear);
  EnableNextAreaService().EnableNextArea(area);
}

// Does nothing without a mission row or a selected mission. Otherwise the selection is pointed at
// the stored record where there is one, so that the status set below reaches the record that the
// lists show.
void InGameResultService::UpdateChallengedMissionInformation(
    const std::optional<UserMissionDto>& userMissionDto) const {
  auto mission = SelectMissionInformationRepository::SelectedMission();
  if (!userMissionDto || !mission) return;
  if (auto stored = MissionInformationRepository().Find(mission->MissionId)) mission = stored;
  SelectMissionInformationRepository().SetSelectMission(mission);

  Log::Info("### mission complete ### name:{0} state:{1}", mission->MissionName, userMissionDto->status);
  const auto status = static_cast<MissionStatus>(userMissionDto->status);
  // Only these three statuses are taken over; with another value from the server the mission keeps
  // the one it has.
  if (status == MissionStatus::New || status == MissionStatus::Clear || status == MissionStatus::Complete) {
    mission->SetStatus(status);
  }
}

// A friend's support earns the friend amount; guests, dummies and story supports earn the guest
// amount. An unknown status is logged and earns nothing.
void InGameResultService::UpdateFriendPoint(int friendStatus) const {
  Player& player = PlayerRepository::LoggedInPlayer();
  switch (friendStatus) {
    case GameConstant::USER_FRIEND_STATUS_FRIEND:
      return player.AddGachaPoint(GameConstant::SUPPORT_GIVING_FRIEND_POINT_FRIEND);
    case GameConstant::USER_FRIEND_STATUS_GUEST:
    case GameConstant::USER_FRIEND_STATUS_DUMMY:
    case GameConstant::USER_FRIEND_STATUS_STORY_SUPPORT:
      return player.AddGachaPoint(GameConstant::SUPPORT_GIVING_FRIEND_POINT_GUEST);
    default: Log::Error("undifined firiend statsu. status = {0}", friendStatus);
  }
}

// Runs last on both ways, on whichever area record the payload points at by then. Without a
// support player no friend points are given.
void InGameResultService::ClaimCompletion() {
  payload->EvaluationRewardStatus = ClaimEvaluationReward(*payload->MissionArea, payload->EvaluationResults);
  if (payload->SupportPlayer) UpdateFriendPoint(payload->SupportPlayer->FriendStatus);
}

}  // namespace Vantle
