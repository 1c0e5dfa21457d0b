// The card show that reveals the members of a draw. Its node takes the touches; the motion is the layout's.
#pragma once

#include "domain/gacha/gacha_payloads.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Vantle {

// Holds the state of the card show and the entry points through which it is played, touched and
// ended. Play starts a private chain of routines, with PlayAnimation on the outside, PlayIntro and
// Reveal inside it, and PlayStage for a single animation. Pointer and drag events don't call those
// routines; they change CurrentStatus or ask the animation or message to skip. The owner should
// set OnCompleteHandler before the show can end, as the ending calls it once.
class Animator;
class GachaEffectTargets;

class GachaEffect : public Component, public PointerHandler, public DragHandler {
 public:
  // The numbers follow the order of the show, but one run doesn't visit every value: a member
  // opens with either CARD_OPEN_DEFAULT or CARD_OPEN_JOKER, and the new-character status is only
  // for new members. From RESULT_COMPLETE a tap leads to GO_NEXT, and the next member starts again
  // at a card opening.
  enum class Status : int {
    START = 0,
    INTRO_CARD_SHUFFLE = 1,
    INTRO_ILVERA_FRAME_IN = 2,
    INTRO_WAIT_SWIPE_UP = 3,
    INTRO_COMPLETE = 4,
    CUT_SCENE_CARD_SCATTERS = 5,
    CUT_SCENE_CARD_ROTATE = 6,
    CARD_OPEN_THROW_KNIFE = 7,
    CARD_OPEN_DEFAULT = 8,
    CARD_OPEN_JOKER = 9,
    RESULT_APPEAR_CHARACTER = 10,
    RESULT_APPEAR_NEW_CHARACTER = 11,
    RESULT_COMPLETE = 12,
    GO_NEXT = 13,
    FINISH = 14,
  };

  // These names must match the states of the animator in the layout, as they are passed to it as
  // text.
  static constexpr const char* ANIMATION_STATE_NAME_INTRO_CARD_SHUFFLE = "Gacha@Intro_CardShuffle";
  static constexpr const char* ANIMATION_STATE_NAME_INTRO_ILVERA_FRAME_IN = "Gacha@Intro_IlveraFrameIn";
  static constexpr const char* ANIMATION_STATE_NAME_INTRO_SWIPE_UP = "Gacha@Intro_WaitSwipeUp";
  static constexpr const char* ANIMATION_STATE_NAME_CUT_SCENE_CARD_SCATTERS = "Gacha@CutScene_CardScatters";
  static constexpr const char* ANIMATION_STATE_NAME_CUT_SCENE_CARD_ROTATE = "Gacha@CutScene_CardRotate";
  static constexpr const char* ANIMATION_STATE_NAME_CUT_SCENE_THROW_KNIFE = "Gacha@CardOpen_ThrowKnife";
  static constexpr const char* ANIMATION_STATE_NAME_CARD_OPEN_DEFAULT = "Gacha@CardOpen_Default";
  static constexpr const char* ANIMATION_STATE_NAME_CARD_OPEN_JOKER = "Gacha@CardOpen_Joker";
  static constexpr const char* ANIMATION_STATE_NAME_RESULT_APPEAR_CHARACTER = "Gacha@Result_AppearCharacter";
  static constexpr const char* ANIMATION_STATE_NAME_RESULT_COMPLETE = "Gacha@Finish";
  static constexpr int GACHA_DEBUT_VOICE_ID = 20;
  // Least upward distance between press and release that ends the swipe prompt, in the units of
  // the pointer positions.
  static constexpr float SwipeDistance = 50;

  Status CurrentStatus = Status::START;
  Handler<void()> OnCompleteHandler;  // Cleared by being called.

  void Bind(Binder& bind) override;
  void Play(const GachaResultPayload& payload);
  void OnClickAllAnimationSkip();
  bool CanSkipCurrentAnimation() const;
  // Also bound as a layout action. As the handler is called once, a later call from the ending
  // doesn't run it again.
  void ExecuteOnCompleteHandler() { OnCompleteHandler.CallOnce(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Routine PlayAnimation(SharedList<GachaResultCharacterPayload> members);
  Routine PlayIntro();
  // Takes its own share of the payload, so the member stays alive across the waits.
  Routine Reveal(std::shared_ptr<GachaResultCharacterPayload> drawn);
  Routine PlayStage(Status status, const char* stateName);
  void OnPlayAnimation();

  Ref<Animator> gachaAnimator;
  Ref<Node> hitArea;
  Ref<Node> skipButton;
  Ref<Node> NextButton;
  Ref<GachaEffectTargets> effectTargets;
  // Press position of the drag, stored only while the show waits for the swipe.
  Vec2 beginDragPosition;
};

}  // namespace Vantle
