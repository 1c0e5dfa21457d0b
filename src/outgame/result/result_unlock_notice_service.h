// After a won battle: the notice of a function that the battle has just opened, with the way to its page.
#pragma once

#include <memory>

#include "battle/flow/outcome/in_game_result_payload.h"
#include "core/enums/shared_enums.h"
#include "engine/scene/component.h"

namespace Vantle {

struct FunctionLockInformation;
class ResultUnLockNoticePopup;

// Ends the battle's stores and gives the header and the tap effect back. Every way out of the result runs it; the
// battle's page is unloaded first when nothing has done so yet.
void CompleteResultBattle();

// What leaving the result refreshes, for the footer's counts, which are drawn again once each listing has come: the
// mandates that the battle completed, and the present box, which holds a first clear's rewards and the diamonds,
// equipment and recipes dropped as well as an evaluation's reward.
void RefreshAfterResult();

class ResultUnLockNoticeService : public std::enable_shared_from_this<ResultUnLockNoticeService> {
 public:
  explicit ResultUnLockNoticeService(Ref<ResultUnLockNoticePopup> popup) : popup(std::move(popup)) {}

  // A notice is still pending for this function, and the function is within the player's reach.
  static bool Counts(const FunctionLockInformation& function);

  void Show(std::shared_ptr<InGameResultPayload> payload);
  // Yes: to the function's page.
  void ChangeScene();
  // No: the ordinary way out.
  void OnNoButtonClick();

  static constexpr float maskFadeInTime = 0.3f;

 private:
  Ref<ResultUnLockNoticePopup> popup;
  int functionId = 0;
  CharacteristicType type = CharacteristicType::None;
  std::shared_ptr<InGameResultPayload> inGameResultPayload;
};

}  // namespace Vantle
