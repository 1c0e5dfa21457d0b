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
  // Empties the list for new rows, which do not scroll until they have slid in.
  void BeginRows();

 private:
  Routine RunFadeIn();
  void SetGridEnabled(bool isOn);

  Ref<CanvasGroup> canvasGroup;
  RoutineHandle fadeIn;
};

}  // namespace Vantle
