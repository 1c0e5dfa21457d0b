/*
 * Fills in the bodies that report tutorial progress and feature unlocks, then posts them.
 */
#include "net/requests/tutorial_requests.h"

#include "domain/tutorial/tutorial_state.h"

namespace Vantle {

void SaveTutorialStartRequest::Send(int tutorialId) {
  SaveTutorialStartRequestDto dto;
  dto.tutorialId = tutorialId;
  Post(dto);
}

void SaveTutorialClearRequest::Send() {
  SaveTutorialClearRequestDto dto;
  // Read at the time of Send, so a choice made later does not alter the body that a retry repeats.
  dto.userCharacterId = TutorialState().CharacterId();
  Post(dto);
}

void SaveFunctionUnlockRequest::Send(int functionId) {
  SaveFunctionUnlockRequestDto dto;
  dto.functionLockId = functionId;
  Post(dto);
}

}  // namespace Vantle
