// The page's title, under the header bar.
#pragma once

#include <string>

#include "engine/scene/canvas_group.h"

namespace Vantle {

class Label;

class SubHeader : public Component {
 public:
  static constexpr float FadeTime = 0.2f;

  void Bind(Binder& bind) override;

  void Initialize();
  void SetTitle(const std::string& text);
  // The text is not touched here, so SetTitle comes first.
  void Show() { FadeTo(1); }
  void Hide() { FadeTo(0); }

 private:
  void FadeTo(float alpha);

  Ref<Label> title;
  Ref<CanvasGroup> canvasGroup;
  // Kept so that the next fade, or Initialize, can kill it before setting the alpha itself.
  Tween fade;
};

}  // namespace Vantle
