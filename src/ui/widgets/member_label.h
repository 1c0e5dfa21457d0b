// The badges of a member card. When several apply they take turns.
#pragma once

#include <vector>

#include "engine/scene/canvas_group.h"

namespace Vantle {

class MemberLabel : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetLabels(bool isTeam, bool isSupport, bool isNew);

 protected:
  void OnEnable() override { fadingTweener.Play(); }
  void OnDisable() override { fadingTweener.Pause(); }

 private:
  void ShowCurrent();
  void ShowNext();

  // Groups, since a badge is a picture and its caption.
  Ref<CanvasGroup> labelTeam;
  Ref<CanvasGroup> labelSupport;
  Ref<CanvasGroup> labelNew;
  std::vector<Ref<CanvasGroup>> enabledList;
  size_t currentEnabledIndex = 0;
  Tween fadingTweener;
};

}  // namespace Vantle
