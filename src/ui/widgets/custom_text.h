// Drives a label: counts a number up, or fills a format. Unless bound, the label is that of its own node.
#pragma once

#include <string>

#include "base/format.h"
#include "engine/widgets/label.h"

namespace Vantle {

class CustomText : public Component {
 public:
  // A field of this type can be bound to any text.
  static constexpr bool AddedWhenBound = true;

  Handler<void()> OnCompleteHandler;
  Tween AlphaTween;

  void Bind(Binder& bind) override;

  Ref<Label> Target() const { return target ? target : GetComponent<Label>(); }
  // Also ends a running count, without its callback.
  void SetText(std::string text);
  void SetValueCountUp(int from, int to);
  template <class... Values>
  void SetFormatText(const Values&... values) {
    SetText(Format(format, values...));
  }
  void FadeIn();

 private:
  Ref<Label> target;
  std::string format = "{0}";
  Tween countUp;
};

// The same for a label with markup.
class CustomRichText : public CustomText {
 protected:
  void OnCreate() override { Target()->Style.Markup = true; }
};

}  // namespace Vantle
