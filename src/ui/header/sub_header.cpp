/*
 * Fades the title in and out by the alpha of its canvas group alone, so the node stays active
 * while hidden.
 */
#include "ui/header/sub_header.h"

#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(SubHeader)

void SubHeader::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(title, canvasGroup);
}

void SubHeader::Initialize() {
  // A fade still running would overwrite the 0.
  fade.Kill();
  canvasGroup->Alpha = 0;
}

void SubHeader::SetTitle(const std::string& text) { title->Text = text; }

void SubHeader::FadeTo(float alpha) {
  fade.Kill();
  fade = Animate(canvasGroup).Fade(alpha, FadeTime).UseRealTime();
}

}  // namespace Vantle
