// Types the guide's words. A tap completes them.
#pragma once

#include <string>

#include "base/handler.h"
#include "core/scene/mono_singleton_base.h"
#include "engine/widgets/image.h"

namespace Vantle {

class CanvasGroup;
class Label;

class TutorialMessageWindow : public MonoSingletonBase<TutorialMessageWindow> {
 public:
  static constexpr float MESSAGE_SPEED = 0.05f;

  void Bind(Binder& bind) override;

  // For a page. With the flag, the finished message stays and lets touches through until the page closes it.
  void Open(const std::string& message, Vec3 position, bool closeFlag);
  // For the battle. The tap after the finished message closes it and calls back.
  void Open(const std::string& message, Vec3 position, const Handler<void()>& callback);
  // For the battle, beside a move that the player is to make: the words are read while the board takes the touch,
  // and stay until the battle closes them.
  void OpenBesideMove(const std::string& message, Vec3 position);
  void Close();

  void OnClickBackGroundButton();

 private:
  void Begin(const std::string& message, Vec3 position);
  void TypeNextUnit();
  void CompleteText();

  Ref<Node> eContent;
  Ref<CanvasGroup> eCanvasGroup;
  Ref<Image> eIcon;
  Ref<Label> eMessage;
  Ref<Image> BackGround;
  Ref<Node> sendObject;
  int mMessageIndex = 0;
  int messageLength = 0;
  Tween mTween;
  Handler<void()> mCompleteHandler;
  bool CloseFlag = false;
};

}  // namespace Vantle
