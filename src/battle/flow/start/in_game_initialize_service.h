// Gets a battle ready in memory: saves a changed team, then asks the server for the waves or reads the checkpoint.
#pragma once

#include <memory>

#include "base/handler.h"
#include "battle/flow/start/battle_setup.h"

namespace Vantle {

class ServerRequestBase;

// When no battle can be made it shows an alert, leaves for the home page and never completes.
class InGameInitializeService : public std::enable_shared_from_this<InGameInitializeService> {
 public:
  // Sets the battle up in `session`. A resume needs none of the three records, and resumes from `resumeFrom` when there
  // is one, else from the checkpoint file.
  InGameInitializeService(std::shared_ptr<BattleSession> session,
                          std::shared_ptr<MissionAreaInformation> missionAreaInformation,
                          std::shared_ptr<OrganizationInformation> organizationInformation,
                          std::shared_ptr<SupportPlayerInformation> supportPlayerInformation, bool useSuspendData,
                          std::shared_ptr<InGameSuspendData> resumeFrom = nullptr);

  void Initialize();

  Handler<void(std::shared_ptr<InGameStartPayload>)> OnCompleteHander;

 private:
  void SaveParty();
  bool OnSavePartyError();
  void ChooseRoad();
  void RequestAreaStart();
  template <class Request>
  void SendAreaStart();
  bool OnAreaStartError();
  void BuildTutorialBattle();
  void Build(const AreaStartResult& reply);
  // The stores' part of a start: its action points and the battle; null when the battle cannot be set up.
  std::shared_ptr<InGameStartPayload> SetUp(const AreaStartResult& reply);
  void ShowStart(const std::shared_ptr<InGameStartPayload>& payload);
  void Resume();
  void Complete(const std::shared_ptr<InGameStartPayload>& payload);

  std::shared_ptr<BattleSession> mSession;
  std::shared_ptr<InGameSuspendData> mResumeFrom;
  std::shared_ptr<MissionAreaInformation> mMissionAreaInformation;
  std::shared_ptr<OrganizationInformation> mOrganizationInformation;
  std::shared_ptr<SupportPlayerInformation> mSupportPlayerInformation;
  bool mUseSuspendData;
  std::weak_ptr<ServerRequestBase> currentRequest;
  std::shared_ptr<InGameStartPayload> started;  // What the area start's take-in set up, for its show.
};

}  // namespace Vantle
