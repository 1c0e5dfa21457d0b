// The speech balloon of a story, which types a line letter by letter on the speaker's side.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Vantle {

class Label;

class StoryBalloon : public Component {
 public:
  static constexpr float OneCharacterTime = 0.05f;

  enum class Status : int { None = 0, Playing = 1, MessageComplete = 2 };

  // Runs whenever a line has typed itself out, but not after Feed.
  Handler<void()> OnMessageCompleteHandler;

  void Bind(Binder& bind) override;
  void Initialize();

  // Anything but "Left" is the right.
  void SetPosition(const std::string& positionType);
  void SetName(const std::string& speaker);
  void ShowMessage(std::string text);
  // Shows the whole line at once.
  void Feed();
  void Stop() { tween.Kill(); }
  bool IsPlaying() const { return status == Status::Playing; }
  void HideSend();
  // Both balloons go until the next line.
  void Hide();

 private:
  struct BallonSet {
    Ref<Node> balloon;
    Ref<Label> speaker;
    Ref<Label> message;
    Ref<Node> send;  // The mark that invites a tap.
  };

  BallonSet& CurrentBalloonSet() { return isLeft ? left : right; }
  void AddNextCharacter();

  BallonSet left;
  BallonSet right;
  Status status = Status::None;
  bool isLeft = true;
  std::string messageText;
  int textIndex = 0;  // In UTF-16 units.
  Tween tween;
};

}  // namespace Vantle
