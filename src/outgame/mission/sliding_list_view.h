// A list whose rows are built unseen, slide in from the right and leave to the left.
#pragma once

#include "engine/scene/canvas_group.h"
#include "ui/framework/list_view_base.h"

namespace Vantle {

class SlidingListView : public ListViewBase {
 public:
  void Bind(Binder& bind) override;

  // Unseen and still, until FadeIn.
  void Conceal();
  void FadeIn();

 protected:
  // Empties the list for new rows.
  void BeginRows();
  // After the rows and the content's height: from here the list does not scroll until the rows have slid in, which
  // giving the content its height would otherwise have allowed again.
  void EndRows() { StartFade(); }

 private:
  Routine RunFadeIn();
  void SetGridEnabled(bool isOn);

  Ref<CanvasGroup> canvasGroup;
  RoutineHandle fadeIn;
};

}  // namespace Vantle
