// The balloon in which the member on the home page greets the player. It runs on real time.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class CanvasGroup;
class Label;
struct MasterMessageDto;

class HomeCharacterMessage : public Component {
 public:
  static constexpr int GREETING_TIME = 4;  // The hour at which a new day begins.
  static constexpr float FADE_TIME = 0.4f;
  static constexpr float MESSAGE_SPEED = 0.05f;
  static constexpr float StayTime = 2.5f;

  // Both are Unix seconds; 0 for a player who has never been greeted.
  static bool IsFirstGreetingOfDay(std::int64_t lastGreeting, std::int64_t now);

  void Bind(Binder& bind) override;

  // Chooses the speaker, by master character id.
  void Set(int id);
  // Refused while a message is being typed. The stay counts from the end of the fade-in; 0 is for ever.
  bool Play(float stay);
  // Shows the whole message at once, and begins the stay again.
  void Skip();
  // Fades out and plays another message. Refused while typing or changing.
  bool Change();
  void Show() { Skip(); }
  void Hide();
  void End();
  bool IsMessagePlayEnd() const { return !playMessageFlag; }

  void FadeIn(float time);
  void FadeOut(float time);

  // Null for a speaker without any. It uses up the day's first greeting.
  std::shared_ptr<MasterMessageDto> GetMessage() const;

 private:
  void AddNextCharacter();
  void OnMessageComplete();
  void OnCompleteFadeIn();
  void OnCompleteFadeOut();

  Ref<CanvasGroup> canvasGroup;
  Ref<Label> nameText;
  Ref<Label> messageText;
  Tween fukidashiTween;
  Tween messageTween;
  bool playMessageFlag = false;
  bool changeFlag = false;
  int characterId = 0;
  std::string characterName;
  std::string characterMessage;
  int textIndex = 0;
  float delayFadeOutTime = 0;
  Tween delayedCallTween;
};

}  // namespace Vantle
