// What the result screen does with the player's answers: another round or not, and a friend request.
#pragma once

#include <memory>
#include <utility>

#include "base/handler.h"

namespace Vantle {

struct SupportPlayerInformation;

struct InGameResultPayload;

// Has nothing to do: playing again is only a change of page.
class PlayAgainService {
 public:
  void Play() const {}
};

// Opens the next out-game page, with a history that leads back through the area list and the mission list.
class PlayAgainConfirmChangeSceneService : public std::enable_shared_from_this<PlayAgainConfirmChangeSceneService> {
 public:
  void OnYesButtonChangeSceneClick();
  void OnNoButtonChangeSceneClick(std::shared_ptr<InGameResultPayload> payload);

  // The second halves, which run once an event's missions have been refreshed.
  void YesButtonChangeScene() const;
  void NoButtonChangeScene() const;

  static void ChangeHomeScene();
  static void ChangeMissionListScene();
  static void ChangeMissionAreaListScene();
  static void ChangeSupportPlayerListScene();

 private:
  std::shared_ptr<InGameResultPayload> inGameResultPayload;
};

// Proposes to the battle's support player, as the result read it from the battle.
class ResultFriendProposeService {
 public:
  explicit ResultFriendProposeService(std::shared_ptr<SupportPlayerInformation> supportPlayer)
      : supportPlayer(std::move(supportPlayer)) {}

  void Propose() const;

  Handler<> OnCompleteHandler;

 private:
  std::shared_ptr<SupportPlayerInformation> supportPlayer;
};

}  // namespace Vantle
