/*
 * Keeps a list unseen while its rows are built, then slides them in, with the layout group and the
 * movement taking turns at placing the rows.
 */
#include "outgame/mission/sliding_list_view.h"

#include "engine/layout/binder.h"
#include "engine/routine/routine.h"
#include "engine/widgets/layout_group.h"

namespace Vantle {

void SlidingListView::Bind(Binder& bind) {
  ListViewBase::Bind(bind);
  BIND_FIELDS(canvasGroup);
}

void SlidingListView::Conceal() {
  canvasGroup->Alpha = 0;
  canvasGroup->BlocksRaycasts = false;
  StartFade();
}

void SlidingListView::BeginRows() {
  Clear();
  SetGridEnabled(true);
}

void SlidingListView::FadeIn() {
  // A second call replaces a run that is still waiting.
  fadeIn.Stop();
  SetGridEnabled(true);
  fadeIn = StartRoutine(RunFadeIn());
}

Routine SlidingListView::RunFadeIn() {
  // The layout group gets a frame to place the rows. It is then switched off, or it would pull
  // them back during the slide.
  co_await NextFrame();
  SetStartItemPosition();
  SetGridEnabled(false);
  canvasGroup->Alpha = 1;
  co_await NextFrame();
  MoveFedeIn({this, [this] {
                SetGridEnabled(true);
                canvasGroup->BlocksRaycasts = true;
              }});
}

void SlidingListView::SetGridEnabled(bool isOn) { content->GetComponent<LayoutGroup>()->SetEnabled(isOn); }

}  // namespace Vantle
