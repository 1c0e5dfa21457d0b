/*
 * Runs the reveal of a draw as one coroutine, from the intro through each member to the finish.
 * CurrentStatus is the link between that coroutine and the touch handlers: the stages write it,
 * the handlers decide from it what a tap or swipe means, and two waiting loops go on only when a
 * handler changes it. Skipping the whole show stops the coroutine and jumps to the same ending
 * that a full run reaches. The effect manager and the targets must be prepared for a member before
 * that member's card opens.
 */
#include "outgame/gacha/gacha_effect.h"

#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "core/anim/animator_utility.h"
#include "domain/member/member_information.h"
#include "engine/layout/binder.h"
#include "outgame/gacha/gacha_effect_manager.h"
#include "outgame/gacha/gacha_effect_targets.h"
#include "ui/footer/home_footer.h"
#include "ui/header/common_header.h"

namespace Vantle {

VANTLE_COMPONENT(GachaEffect)

void GachaEffect::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(gachaAnimator, hitArea, skipButton, NextButton);
  BIND_PEERS(effectTargets);
  BIND_ACTIONS(OnClickAllAnimationSkip, ExecuteOnCompleteHandler);
}

void GachaEffect::Play(const GachaResultPayload& payload) {
  GachaEffectManager::GetInstance()->Initialize(payload);
  // A payload without members plays as an empty list: the intro runs, no card is revealed and the
  // show ends as usual.
  StartRoutine(PlayAnimation(payload.Members.value_or(SharedList<GachaResultCharacterPayload>())));
}

// The list is taken by value because the coroutine lives on after Play returns, when a reference
// to the caller's payload could be dangling.
Routine GachaEffect::PlayAnimation(SharedList<GachaResultCharacterPayload> members) {
  CurrentStatus = Status::START;
  gachaAnimator->SetActive(true);
  hitArea->SetActive(true);
  effectTargets->SetupFallinCard(members);
  CommonHeader::GetInstance()->Hide();
  HomeFooter::Instance()->Hide();

  co_await PlayIntro();
  // The two buttons appear only after the intro.
  skipButton->SetActive(true);
  NextButton->SetActive(true);
  for (const auto& drawn : members) co_await Reveal(drawn);
  OnPlayAnimation();
}

// A tap's skip lasts until it is cleared here, so it may end two stages.
Routine GachaEffect::PlayIntro() {
  SoundPlayManager::PlaySEGachaEffect1();
  co_await PlayStage(Status::INTRO_CARD_SHUFFLE, ANIMATION_STATE_NAME_INTRO_CARD_SHUFFLE);
  co_await PlayStage(Status::INTRO_ILVERA_FRAME_IN, ANIMATION_STATE_NAME_INTRO_ILVERA_FRAME_IN);

  CurrentStatus = Status::INTRO_WAIT_SWIPE_UP;
  // Drops a skip left over from the two stages before, so it can't carry into the swipe prompt or
  // the card scatter.
  AnimatorUtility::OnSkipCurrentAnimation();
  AnimatorUtility::Play(gachaAnimator, ANIMATION_STATE_NAME_INTRO_SWIPE_UP);
  while (CurrentStatus != Status::INTRO_COMPLETE) co_await NextFrame();

  SoundPlayManager::PlaySEGachaEffect2();
  co_await PlayStage(Status::CUT_SCENE_CARD_SCATTERS, ANIMATION_STATE_NAME_CUT_SCENE_CARD_SCATTERS);
  SoundPlayManager::PlaySEGachaEffect3();
  co_await PlayStage(Status::CUT_SCENE_CARD_ROTATE, ANIMATION_STATE_NAME_CUT_SCENE_CARD_ROTATE);
  // A tap may skip the scatter and the rotation, but not the knife throw. Without this reset their
  // skip would still be set when the throw starts.
  AnimatorUtility::OnSkipCurrentAnimation();
  SoundPlayManager::PlaySEGachaEffect4();
  co_await PlayStage(Status::CARD_OPEN_THROW_KNIFE, ANIMATION_STATE_NAME_CUT_SCENE_THROW_KNIFE);
}

Routine GachaEffect::Reveal(std::shared_ptr<GachaResultCharacterPayload> drawn) {
  const auto member = drawn->MemberInformation;
  // The stars, pictures and effect parts are changed before the opening animation starts, so it
  // never shows the member before.
  effectTargets->RarityStarRenderer(static_cast<int>(member->Rarity));
  effectTargets->SetupCharacter(member);
  GachaEffectManager::GetInstance()->Setup(*member);
  if (drawn->JokerEffect) {
    SoundPlayManager::PlaySEGachaEffect6();
    co_await PlayStage(Status::CARD_OPEN_JOKER, ANIMATION_STATE_NAME_CARD_OPEN_JOKER);
  } else {
    SoundPlayManager::PlaySEGachaEffect5();
    co_await PlayStage(Status::CARD_OPEN_DEFAULT, ANIMATION_STATE_NAME_CARD_OPEN_DEFAULT);
  }

  // A tap on the default card opening must not cut short the appearance of the character as well.
  AnimatorUtility::OnSkipCurrentAnimation();
  effectTargets->ShowEffect();
  SoundPlayManager::PlaySEGachaEffect7();
  co_await PlayStage(Status::RESULT_APPEAR_CHARACTER, ANIMATION_STATE_NAME_RESULT_APPEAR_CHARACTER);

  if (member->IsNew) {
    // Set before the message starts, so that a tap from here on completes the text instead of
    // being ignored.
    CurrentStatus = Status::RESULT_APPEAR_NEW_CHARACTER;
    SoundPlayManager::PlaySEGachaEffect8();
    if (const auto sound = SoundManager::GetInstance())
      sound->PlayVoice(SoundData::Type::OutGame, member->CharacterId, GACHA_DEBUT_VOICE_ID);
    co_await effectTargets->PlayNewCharacterMessage();
  }
  // Holds the member on screen until OnPointerDown sets GO_NEXT. A new member may thus take two
  // taps: one to fill in the message, one to move on.
  CurrentStatus = Status::RESULT_COMPLETE;
  while (CurrentStatus == Status::RESULT_COMPLETE) co_await NextFrame();
}

// The status is set before the animation plays, so a tap during the wait is judged by the stage on
// screen.
Routine GachaEffect::PlayStage(Status status, const char* stateName) {
  CurrentStatus = status;
  AnimatorUtility::Play(gachaAnimator, stateName);
  co_await AnimatorUtility::WaitForAnimation(gachaAnimator);
}

// The routines are stopped first; otherwise PlayAnimation would go on to write CurrentStatus and
// reach the ending a second time.
void GachaEffect::OnClickAllAnimationSkip() {
  StopAllRoutines();
  OnPlayAnimation();
}

void GachaEffect::OnPlayAnimation() {
  CurrentStatus = Status::FINISH;
  AnimatorUtility::OnSkipCurrentAnimation();  // Every other animation shares the flag.
  AnimatorUtility::Play(gachaAnimator, ANIMATION_STATE_NAME_RESULT_COMPLETE);
  effectTargets->HideMessage();
  for (const auto& part : {gachaAnimator->GetNode(), hitArea, skipButton, NextButton}) part->SetActive(false);
  // Runs while the header and footer are still hidden, and after the show's own nodes are switched
  // off.
  ExecuteOnCompleteHandler();
  CommonHeader::GetInstance()->Show();
  HomeFooter::Instance()->Show();
}

// The knife throw, the joker opening and the character's appearance are left out, so taps don't
// shorten them.
bool GachaEffect::CanSkipCurrentAnimation() const {
  return CurrentStatus == Status::INTRO_CARD_SHUFFLE || CurrentStatus == Status::INTRO_ILVERA_FRAME_IN ||
         CurrentStatus == Status::CUT_SCENE_CARD_SCATTERS || CurrentStatus == Status::CUT_SCENE_CARD_ROTATE ||
         CurrentStatus == Status::CARD_OPEN_DEFAULT;
}

void GachaEffect::OnPointerDown(const PointerEvent& /*event*/) {
  if (CanSkipCurrentAnimation()) {
    AnimatorUtility::SkipCurrentAnimation();
  } else if (CurrentStatus == Status::RESULT_APPEAR_NEW_CHARACTER) {
    effectTargets->SkipMessage();
  } else if (CurrentStatus == Status::RESULT_COMPLETE) {
    CurrentStatus = Status::GO_NEXT;
    effectTargets->HideMessage();
  }
}

void GachaEffect::OnBeginDrag(const PointerEvent& event) {
  if (CurrentStatus == Status::INTRO_WAIT_SWIPE_UP) beginDragPosition = event.PressPosition;
}

void GachaEffect::OnEndDrag(const PointerEvent& event) {
  // Measures the net upward movement at release. A drag that begins at y 200 counts when it ends
  // at 250 or higher; at 249 the show keeps waiting.
  if (CurrentStatus != Status::INTRO_WAIT_SWIPE_UP || event.Position.y - beginDragPosition.y < SwipeDistance) return;
  CurrentStatus = Status::INTRO_COMPLETE;
  SoundPlayManager::PlaySEGachaEffect2();
}

}  // namespace Vantle
