// What the three steps of the result have in common: the payload, the marker that a tap goes on, and the handler
// that the result's sequence waits on.
#pragma once

#include "battle/flow/outcome/in_game_result_payload.h"
#include "engine/routine/routine.h"
#include "engine/scene/time.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class ResultStepRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;

  Handler<void()> OnCompleteHandler;

 protected:
  // Shows the marker and fades it in.
  void ShowNext();
  void HideNext();

  Ref<Node> next;
  Tween tween;
  std::shared_ptr<InGameResultPayload> payload;
};

// Ends after `seconds`, or in the first frame in which `status` reads `skip`.
template <class Status>
Routine SkippableWait(float seconds, const Status& status, Status skip) {
  for (const double end = Time::Now() + seconds; status != skip && Time::Now() <= end;) co_await NextFrame();
}

}  // namespace Vantle
