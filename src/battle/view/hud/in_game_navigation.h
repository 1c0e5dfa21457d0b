// The members' remarks during a battle, in a bar that slides in from the left.
#pragma once

#include "battle/view/hud/hud_types.h"
#include "core/enums/battle_enums.h"

namespace Vantle {

struct InGameNavigationMessageData;

class InGameNavigationBar : public Component {
 public:
  static constexpr Vec3 MoveStartPosition{-800, 0, 0};
  static constexpr float MoveTime = 0.3f;
  static constexpr float FadeTime = 0.3f;
  static constexpr float ShowTime = 3.0f;

  NavigationTimingType Type = NavigationTimingType::None;  // None while hidden.
  // Not raised for a message that is cut short.
  Handler<> OnCompleteShowMessageHandeler;

  void Bind(Binder& bind) override;
  void Initialize();
  void Show(const InGameNavigationMessageData& data, bool move);
  void Hide();
  void PlayVoice();

 private:
  void Speak();

  Ref<Node> content;
  Ref<Image> icon;
  Ref<Label> message;
  Ref<CanvasGroup> canvasGroup;
  Tween moveTween;
  Tween showTween;
  std::string voiceKey;
};

class InGameNavigation : public Component {
 public:
  using MessagePtr = std::shared_ptr<InGameNavigationMessageData>;

  // Empty until one has been initialised.
  static Ref<InGameNavigation> Instance();
  // Show on the instance, if there is one.
  static void Request(NavigationTimingType type);

  void Bind(Binder& bind) override;
  void Initialize();
  // A message on display gives way only to one of higher priority; any other is dropped.
  void Show(NavigationTimingType type);
  // One of the timing's messages at random; null if it has none.
  MessagePtr GetMessage(NavigationTimingType type) const;
  void OnCompleteShow();

 private:
  std::vector<Ref<InGameNavigationBar>> bars;
  // What the bars are shown over, such as the area's name: hidden while a message is on display.
  Ref<Node> coveredNode;
  std::size_t currentBarIndex = 0;
  MessagePtr currentMessageData;
};

}  // namespace Vantle
