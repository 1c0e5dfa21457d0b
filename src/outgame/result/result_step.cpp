#include "outgame/result/result_step.h"

#include "engine/layout/binder.h"
#include "engine/scene/time.h"

namespace Vantle {

void ResultStepRenderer::Bind(Binder& bind) {
  PayloadRendererBase::Bind(bind);
  BIND_FIELDS(next);
}

void ResultStepRenderer::Render(std::shared_ptr<InGameResultPayload> result) {
  payload = std::move(result);
  StartRoutine(PlayUntilReady());
}

Routine ResultStepRenderer::PlayUntilReady() {
  co_await Play();
  status = Status::Ready;
  next->SetActive(true);
}

void ResultStepRenderer::OnTap() {
  if (status == Status::Start) {
    status = Status::Skip;
    OnSkip();
  } else if (status == Status::Ready) {
    status = Status::Complete;
    next->SetActive(false);
    HideStep();
    OnCompleteHandler.CallOnce();
  }
}

Routine ResultStepRenderer::SkippableWait(float seconds) {
  for (const double end = Time::Now() + seconds; status == Status::Start && Time::Now() < end;) co_await NextFrame();
}

}  // namespace Vantle
