// One step of the result's sequence: it plays, can be hurried by a tap, and then waits for the tap that ends it.
#pragma once

#include "battle/flow/outcome/in_game_result_payload.h"
#include "ui/framework/payload_renderer.h"

namespace Vantle {

class ResultStepRenderer : public PayloadRendererBase {
 public:
  void Bind(Binder& bind) override;
  void Render(std::shared_ptr<InGameResultPayload> result);
  void OnTap();

  Handler<void()> OnCompleteHandler;

 protected:
  enum class Status { Start, Skip, Ready, Complete };

  virtual Routine Play() = 0;
  virtual void OnSkip() {}
  virtual void HideStep() = 0;
  Routine SkippableWait(float seconds);

  std::shared_ptr<InGameResultPayload> payload;
  Status status = Status::Start;

 private:
  Routine PlayUntilReady();

  Ref<Node> next;
};

}  // namespace Vantle
