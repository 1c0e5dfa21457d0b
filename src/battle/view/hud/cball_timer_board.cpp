#include "battle/view/hud/cball_timer_board.h"

#include <algorithm>
#include <cmath>
#include "battle/flow/battle_session.h"

#include "assets/sound/sound_manager.h"
#include "base/format.h"
#include "base/require.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/field/field_characters.h"
#include "battle/view/field/field_object_boards.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

constexpr int LargeNumberFrom = 5;  // Seconds.

}  // namespace

VANTLE_COMPONENT(CballEffectAnimationController)
VANTLE_COMPONENT(CBallTimerBoard)

void CballEffectAnimationController::Bind(Binder& bind) {
  EffectAnimationController::Bind(bind);
  BIND_ACTIONS(OnTimeCountHide);
}

void CBallTimerBoard::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_PEERS(screen, cBallActiveBoard, fieldPlayerCharacter);
  BIND_FIELDS(text, largeText);
  BIND_OPTIONAL(endEffect);
  BIND_ACTIONS(Complete, StartComplete);
}

void CBallTimerBoard::StartCountDown(float time) {
  if (const auto sound = SoundManager::GetInstance()) sound->PlayInGameBgm(InGameSound::BGM_CBALL, true);
  HideEndEffect();
  SetActive(true);
  SetTime(time);
  cBallActiveBoard->Play();
  isPlaying = true;
  isPaused = false;
  // The last countdown may have ended during a pause of the application, and so missed its end.
  isAppPaused = false;
}

void CBallTimerBoard::OnUpdate() {
  if (!isPlaying || isPaused || isAppPaused || currentTime <= 0) return;
  SetTime(std::max(currentTime - Time::Delta(), 0.0f));
  if (currentTime <= 0) StartComplete();
}

void CBallTimerBoard::OnApplicationPause(bool paused) {
  if (isPlaying) isAppPaused = paused;
}

void CBallTimerBoard::StartComplete() {
  if (!endEffect) return;
  endEffect->OnFinishHandler = {this, &CBallTimerBoard::Stop};
  endEffect->OnCountHideHandler = {this, &CBallTimerBoard::HideTexts};
  endEffect->OnCharacterAnimationHandler = {this,
                                            [this](const std::string&) { fieldPlayerCharacter->PlayEndCBall(true); }};
  endEffect->Show();
  endEffect->Play("Play");
}

void CBallTimerBoard::Stop() {
  if (!IsActive()) return;
  isPlaying = false;
  GiveTime(0);
  if (!fieldPlayerCharacter->IsPlayingEndCBallEffect()) fieldPlayerCharacter->PlayEndCBall(false);
  if (const auto sound = SoundManager::GetInstance()) sound->StopBgm(InGameSound::BGM_CBALL);
  HideEndEffect();
  SetActive(false);
  cBallActiveBoard->Stop();
  screen->PlayBGM();
}

void CBallTimerBoard::SetTime(float seconds) {
  currentTime = seconds;
  GiveTime(seconds);

  const auto allHundredths = static_cast<int>(std::floor(seconds * 100));
  const int whole = allHundredths / 100;
  const int hundredths = allHundredths % 100;
  text->Text = Format("{0}:{1:D2}", whole, hundredths);
  text->SetActive(true);
  largeText->SetActive(whole <= LargeNumberFrom);
  largeText->Text = ToText(whole);
  largeText->GetNode()->Scale = Vec3::All(1 + static_cast<float>(hundredths) / 100);
}

// The time goes to the battle with the next input, as its argument: the rules see it change only as an input comes, and
// a phase that is taken back leaves nothing here to write over what it put back.
// The timer may still count down while its page goes, after the result has taken the session over.
void CBallTimerBoard::GiveTime(float seconds) {
  if (SharedSessionIfAny(*this)) InputSessionOf(*this).CBallTimeToBring = seconds;
}

void CBallTimerBoard::HideTexts() {
  text->SetActive(false);
  largeText->SetActive(false);
}

void CBallTimerBoard::HideEndEffect() {
  if (!endEffect) return;
  endEffect->OnFinishHandler = nullptr;
  endEffect->OnCountHideHandler = nullptr;
  endEffect->Hide();
}

}  // namespace Vantle
