// The members of the current team on the home page, one at a time.
#pragma once

#include <vector>

#include "base/handler.h"
#include "engine/scene/component.h"

namespace Vantle {

class Animator;
class CharacterStandImage;
class HomeCharacterMessage;
class ImageButton;

// The picture of the member that is shown. A tap makes it jump and say something else.
class HomeCharacter : public Component {
 public:
  static constexpr float CHARACTER_FADE_TIME = 0.3f;
  static constexpr const char* IDLE_ANIMATION_NAME = "IdleCharacter";
  static constexpr const char* TAP_ANIMATION_NAME = "TapCharacter";

  void Bind(Binder& bind) override;

  void Initialize();
  void SetCharacter(int characterId);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetColor(Color color);
  // The member greets the player once it has appeared.
  void FadeIn(Handler<void()> callback);
  void FadeOut(Handler<void()> callback);
  void PlayMessage();
  void EndMessage();

  void OnCharacterImageClick();
  void StartTapAnimatnion();
  void OnStartTapAnimation() { animationFlag = true; }
  void OnComplateTapAnimation();

 private:
  void SetShown(bool shown);
  void StartFade(float alpha, Handler<void()> callback, void (HomeCharacter::*onEnd)());
  void OnCompleteCharacterFadeIn();
  void OnCompleteCharacterFadeOut() { FadeCompleteHandler(); }

  Ref<CharacterStandImage> character;
  Ref<Animator> animator;
  bool animationFlag = false;  // The tap animation is running.
  Ref<ImageButton> button;
  Ref<HomeCharacterMessage> fukidashi;
  Tween characterTween;
  Handler<void()> FadeCompleteHandler;
};

// Decides whose turn it is.
class HomeCharacterContainer : public Component {
 public:
  void Bind(Binder& bind) override;

  void Initialize();
  void SetParty(int partyNumber);
  void StartShowCharacter();
  void SwitchCharacter();

 private:
  void ShowCharacter(int characterId, Handler<void()> callback);
  void OnShowCharacterComplete();
  int MemberCount() const { return static_cast<int>(memberIdList.size()); }

  Ref<ImageButton> switchButton;
  Ref<HomeCharacter> homeCharacter;
  bool isInitialize = false;
  int currentIndex = 0;
  std::vector<int> memberIdList;  // Master character ids, in the order of the team.
  int switchCount = 0;
};

}  // namespace Vantle
