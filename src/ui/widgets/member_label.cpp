/*
 * Shows the badges that apply to a member. SetLabels collects them, and ShowCurrent shows one and
 * starts its fade; the end of the fade calls ShowNext, which steps on and calls ShowCurrent again,
 * until SetLabels kills the tween. A single badge gets no tween and stays.
 */
#include "ui/widgets/member_label.h"

#include "engine/layout/binder.h"

namespace Vantle {
namespace {

constexpr float BadgeSeconds = 1;

}  // namespace

VANTLE_COMPONENT(MemberLabel)

void MemberLabel::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(labelTeam, labelSupport, labelNew);
}

void MemberLabel::SetLabels(bool isTeam, bool isSupport, bool isNew) {
  enabledList.clear();
  fadingTweener.Kill();
  if (isTeam) enabledList.push_back(labelTeam);
  if (isSupport) enabledList.push_back(labelSupport);
  if (isNew) enabledList.push_back(labelNew);
  // This also hides a badge that was halfway through its fade; ShowCurrent restores the alpha.
  for (const Ref<CanvasGroup>& badge : {labelTeam, labelSupport, labelNew}) badge->SetActive(false);
  currentEnabledIndex = 0;
  if (!enabledList.empty()) ShowCurrent();
}

void MemberLabel::ShowCurrent() {
  const Ref<CanvasGroup>& badge = enabledList[currentEnabledIndex];
  badge->Alpha = 1;
  badge->SetActive(true);
  if (enabledList.size() == 1) return;
  fadingTweener = Animate(badge).Fade(0, BadgeSeconds).SetEase(Ease::InExpo).OnComplete([this] { ShowNext(); });
  // OnDisable has already run by now, so a new tween must be paused here; OnEnable resumes it.
  if (!IsActiveAndEnabled()) fadingTweener.Pause();
}

void MemberLabel::ShowNext() {
  enabledList[currentEnabledIndex]->SetActive(false);
  currentEnabledIndex = (currentEnabledIndex + 1) % enabledList.size();
  ShowCurrent();
}

}  // namespace Vantle
