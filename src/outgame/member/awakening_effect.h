// The awakening's show: the former and the new character, an intro, the success with the new voice, then the panel of
// the awakened member. A tap skips ahead; the last one closes the awakening page.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class Image;
class MemberAwakeningInformation;
struct AwakeningResultPayload;

class AwakeningEffect : public Component, public PointerHandler {
 public:
  static constexpr int SuccessVoiceId = 19;

  // The pictures that the effect puts the characters on.
  struct EttectTargets {
    std::vector<Ref<Image>> baseCharacter;
    std::vector<Ref<Image>> aftetCharacter;
    std::vector<Ref<Image>> silhouette;
  };

  enum class Status : int { Stop = 1, Loading = 2, PlayingIntro = 3, PlayingSuccess = 4, Parameter = 5 };
  static constexpr int statusLength = 5;

  void Bind(Binder& bind) override;
  void Play(std::shared_ptr<AwakeningResultPayload> payload);
  void StartAnimation();
  void OnIntroComplete();
  void SkipIntro();
  void SkipSuccess();
  void Hide();
  void GoToNextStatus();
  Status CurrentStatus() const { return currentStatus; }

  void OnPointerDown(const PointerEvent& event) override;

 private:
  Ref<MemberAwakeningInformation> memberAwakeningInformation;
  std::shared_ptr<AwakeningResultPayload> awakeningResultPayload;
  Ref<Node> hitArea;
  Ref<Animator> animator;
  EttectTargets effectTargets;
  Tween animationWait;
  Status currentStatus = Status::Stop;
};

}  // namespace Vantle
