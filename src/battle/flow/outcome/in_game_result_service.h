// Reports a won battle to the server, and takes its rewards and the progress that it opens into the stores.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/handler.h"
#include "battle/flow/outcome/in_game_result_payload.h"

namespace Vantle {

class InGameResultService : public std::enable_shared_from_this<InGameResultService> {
 public:
  explicit InGameResultService(Battle& battle) : battle(&battle) {}

  // Reads all that it needs of the battle before it returns. Errors go to the common error actions.
  void Get();

  void UpdateChallengedMissionInformation(const std::optional<UserMissionDto>& userMissionDto) const;
  void UpdateFriendPoint(int friendStatus) const;

  Handler<void(std::shared_ptr<InGameResultPayload>)> OnCompleteHandler;

 private:
  template <class Request>
  void Report(bool emergencyWaveFlag);
  template <class Reply>
  void OnAreaClearSuccess(const Reply& reply);
  template <class Reply>
  void CreditRewards(const Reply& reply);
  void FinishTutorialBattle();
  void MarkAreaCleared();
  // The evaluation reward and the support's friend points.
  void ClaimCompletion();

  Battle* battle;  // Only while Get runs.
  std::shared_ptr<InGameResultPayload> payload;
};

}  // namespace Vantle
