// The two services of the debug panel: move the player's progress to an area, and send oneself a present. Each
// brings the client's stores up to date from the reply.
#pragma once

#include <memory>

#include "base/handler.h"
#include "devtools/debug_requests.h"

namespace Vantle {

class DebugAreaMoveReleaseService : public std::enable_shared_from_this<DebugAreaMoveReleaseService> {
 public:
  // Add to the handler before calling. A refusal goes through the common error actions and runs nothing.
  void Release(int areaId);
  void Complete();

  Handler<void()> OnCompleteHandler;
  std::weak_ptr<SetDebugAreaMoveRequest> setDebugAreaMoveRequest;

 private:
  void OnResponse();
};

class DebugTransferPresentItemService : public std::enable_shared_from_this<DebugTransferPresentItemService> {
 public:
  void Transfer(int itemId, int itemNum);
  void Complete();

  Handler<void()> OnCompleteHandler;
  std::weak_ptr<SendDebugPresentBoxRequest> sendDebugPresentBoxRequest;

 private:
  void OnResponse();
};

// Replaces the mission and area stores with the lists of a reply. A mission without areas gets its first one, and
// every area that is past Active opens its successor.
void ReplaceMissionsAndAreas(const std::vector<UserMissionDto>& missionRows, const std::vector<UserAreaDto>& areaRows);

}  // namespace Vantle
