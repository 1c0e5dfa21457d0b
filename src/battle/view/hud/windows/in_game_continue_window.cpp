/*
 * Leads the player from a defeat to a continue, the shop or the end of the battle, as a state
 * machine on mStatus. The yes and no buttons act by the current state, and Ask both sets the next
 * question and shows it. A retry and a game over each wait for a service to complete: the first
 * then runs the revival routine, the second plays an effect and waits for a tap. The price read in
 * Open is shared by the question's text and the check of the diamonds.
 */
#include "battle/view/hud/windows/in_game_continue_window.h"

#include <array>

#include "assets/sound/sound_play_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/information/in_game_menu_information.h"
#include "battle/flow/outcome/defeat_services.h"
#include "battle/flow/resources/in_game_sound.h"
#include "battle/rules/characters/in_game_character_data.h"
#include "battle/rules/current_battle.h"
#include "battle/rules/status/in_game_status.h"
#include "battle/view/battle_conductor.h"
#include "battle/view/effects/telop_effects.h"
#include "battle/view/field/field_characters.h"
#include "battle/view/hud/hitpoint_gauges.h"
#include "battle/view/hud/in_game_footer.h"
#include "battle/view/hud/windows/acquired_items_view.h"
#include "core/texts/battle.h"
#include "data/master/item_repositories.h"
#include "data/wire/result_code.h"
#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

constexpr int ContinueShopId = 4;
constexpr Color BackgroundColor{0, 0, 0, 0.4f};
constexpr Color BackgroundAlphaColor{0, 0, 0, 0};
constexpr float RevivalPause = 1;
constexpr float VeilInTime = 1;
constexpr float VeilOutTime = 0.5f;

// The names follow the enum's order, and the enum starts at 1, so FirstConfirm (2) reads index 1.
// A status added without a name here makes at() throw.
const char* NameOf(InGameContinueWindow::Status status) {
  constexpr std::array names{"Initialize", "FirstConfirm", "LastConfirm",   "ShopConfirm",
                             "Continue",   "GameOver",     "WaitTapScreen", "End"};
  return names.at(static_cast<std::size_t>(status) - 1);
}

// Asks the repository on each call and keeps no copy, so the question's text and the yes button
// both go by the balance at that moment.
int OwnedDiamonds() { return PlayerRepository::LoggedInPlayer().ChargePoint; }

}  // namespace

VANTLE_COMPONENT(InGameContinueWindow)

void InGameContinueWindow::Bind(Binder& bind) {
  InGameWindowBase::Bind(bind);
  BIND_FIELDS(eBackGround, eModalScreen, eNext, eCharacterImage, eCharacterMessage, eRewardGroup, eContinueMessage,
              eDialogGroup, eDialogLabel, eDialogMessage);
  BIND_PEERS(acquiredItems, eContinueBonusEffect, eGameOverEffect, fieldPlayerCharacter, eInGameFooter,
             eHitpointGauges);
  BIND_ACTIONS(OnYesButtonClick, OnNoButtonClick, OnScreenTap);
}

void InGameContinueWindow::Open() {
  // A revival still running from an earlier continue would go on to fade the veil and hide the
  // window that is being opened.
  revival.Stop();
  // Comes before any question, because SetText prints this price and OnYesButtonClick compares the
  // diamonds with it.
  mNeedChargePoint = Deref(MasterShopRepository().Find(ContinueShopId), "the price of a continue").chargeMoney;
  if (CurrentBattle(SessionOf(*this).Battle).Status->PendingContinueNonce.empty()) return BackFromShop();
  // The player chose to continue before the battle was left, and was perhaps charged for it: it is not asked again.
  Display();
  Show();
  eRewardGroup->SetActive(false);
  eDialogGroup->SetActive(false);
  StartRetry();
}

// Also the ordinary way in after a defeat, through Open. It does not read the price again, so Open
// must have run before.
void InGameContinueWindow::BackFromShop() {
  Ask(Status::FirstConfirm);
  Display();
  Show();
}

// Undoes what an earlier revival did to the window: RestoreDisplay cleared the background and hid
// the character, and PlayRevival left the veil active.
void InGameContinueWindow::Display() {
  InGameMenuInformation battle;
  battle.Create(SessionOf(*this).Battle);
  acquiredItems->Render(battle);
  eBackGround->Color = BackgroundColor;
  eContinueMessage->Text = GameString::InGameRetryWarning;
  eNext->SetActive(false);
  eCharacterImage->SetActive(true);
  eCharacterMessage->Text = GameString::InGameMissionFaildMessage;
  InGameSound::PlaySe(InGameSound::SE_CONFIRM_CONTINUE_VOICE);
  eModalScreen->SetActive(false);
  // The fade in PlayRevival has to start from a transparent veil, even if the last one was stopped
  // halfway.
  eModalScreen->Color = Color::White.WithAlpha(0);
}

// The status is set first because SetText chooses its texts by it.
void InGameContinueWindow::Ask(Status question) {
  mStatus = question;
  SetText();
}

void InGameContinueWindow::SetText() {
  switch (mStatus) {
    case Status::FirstConfirm:
      eRewardGroup->SetActive(true);
      eDialogLabel->Text = GameString::InGameRetryConfirmLabel;
      eDialogMessage->Text = Format(GameString::InGameRetryConfirmMessage, mNeedChargePoint, OwnedDiamonds());
      break;
    case Status::LastConfirm:
      eRewardGroup->SetActive(false);
      eDialogLabel->Text = GameString::InGameRetryLastConfirmLabel;
      eDialogMessage->Text = GameString::InGameRetryLastConfirmMessage;
      break;
    // The reward group is left as it was: visible when coming from the first question, hidden
    // after a pending continue.
    case Status::ShopConfirm:  // Also straight after a pending continue, without the first question.
      eDialogLabel->Text = GameString::InGameRetryConfirmLabel;
      eDialogMessage->Text = GameString::InGameLackChargePointMessage;
      break;
    // The other states have no question, so the dialog is neither filled nor made active.
    default: return;
  }
  eDialogGroup->SetActive(true);
}

void InGameContinueWindow::OnYesButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  Log::Info("OnYesButtonClick:{0}", NameOf(mStatus));
  if (mStatus == Status::FirstConfirm) {
    // Owning exactly the price is enough: at a price of 5, 5 diamonds start the retry and 4 lead
    // to the shop question.
    OwnedDiamonds() >= mNeedChargePoint ? StartRetry() : Ask(Status::ShopConfirm);
  } else if (mStatus == Status::LastConfirm) {
    startGameOver();
  } else if (mStatus == Status::ShopConfirm) {
    eInGameScreen->ChangeShopScene();
  }
}

// The first no does not give up yet. It leads to the last question, where yes ends the battle and
// no returns to the first, as a no to the shop does.
void InGameContinueWindow::OnNoButtonClick() {
  SoundPlayManager::PlaySEClickEnter1Button();
  Log::Info("OnNoButtonClick:{0}", NameOf(mStatus));
  if (mStatus == Status::FirstConfirm) {
    Ask(Status::LastConfirm);
  } else if (mStatus == Status::LastConfirm || mStatus == Status::ShopConfirm) {
    Ask(Status::FirstConfirm);
  }
}

void InGameContinueWindow::StartRetry() {
  // Set before the request starts: this state matches no branch of the two button handlers, so a
  // second yes cannot send another request.
  mStatus = Status::Continue;
  const auto service = std::make_shared<InGameContinueService>(SharedInputSessionOf(*this));
  service->OnCompleteHandler.Add(this, [this](const auto& /*payload*/) { onGetContinueComplete(); });
  service->OnErrorHandler.Add(this, &InGameContinueWindow::onGetContinueError);
  service->Start();
}

void InGameContinueWindow::onGetContinueError(int resultCode) {
  // Reached when the request is refused for lack of diamonds, which can also happen to a pending
  // continue, since that skips the check in OnYesButtonClick. Ask makes the dialog active again if
  // it was hidden.
  if (resultCode == ResultCode::CHARGE_MONEY_LACK) Ask(Status::ShopConfirm);
}

void InGameContinueWindow::onGetContinueComplete() {
  eDialogGroup->SetActive(false);
  eRewardGroup->SetActive(false);
  InGameSound::PlaySe(InGameSound::SE_CONTINUE_VOICE);
  eCharacterMessage->Text = GameString::InGameContinueMessage;
  // The handle is kept so that Open can stop the routine.
  revival = StartRoutine(PlayRevival());
}

// Takes 1 + 1 + 1 + 0.5 = 3.5 seconds up to the choice at its end. The display is restored between
// the two fades, while the veil is opaque, so the change itself is not seen.
Routine InGameContinueWindow::PlayRevival() {
  co_await WaitSeconds(RevivalPause);
  eModalScreen->SetActive(true);
  co_await Animate(eModalScreen).Fade(1, VeilInTime);
  RestoreDisplay();
  co_await WaitSeconds(RevivalPause);
  co_await Animate(eModalScreen).Fade(0, VeilOutTime);
  // With a count of 1 the battle goes on at once; from 2 on, the bonus effect plays first.
  CurrentBattle(SessionOf(*this).Battle).Status->ContinueCount > 1 ? PlayContinueBonus() : CompleteContinue();
}

// Only copies the battle's state into the views and changes nothing in the battle, so the continue
// must already have been applied to it.
void InGameContinueWindow::RestoreDisplay() {
  const CurrentBattle battle(SessionOf(*this).Battle);
  eBackGround->Color = BackgroundAlphaColor;
  eCharacterImage->SetActive(false);
  eInGameFooter->SetTurnCount(battle.Status->RemainingWaveTurnCount());
  const auto gauge = eHitpointGauges->PlayerHitpoint();
  gauge->SetValue(battle.Player->Hitpoint.Value, battle.Player->Hitpoint.Max, true);
  gauge->SetChangeStatusData(battle.Player);
  gauge->ShowChangeStatus();
  fieldPlayerCharacter->PlayIdleAnimation();
}

void InGameContinueWindow::PlayContinueBonus() {
  InGameSound::PlaySe(InGameSound::JINGLE_CONTINUE_BONUS);
  // Assigned, not added, so playing the bonus again does not pile up handlers. The gauges are
  // refreshed only when the effect has ended, and the window stays one more second for them to be
  // seen.
  eContinueBonusEffect->OnCompleteHandler = {this, [this] {
                                               eInGameFooter->RefreshSkillGauges();
                                               Delay(RevivalPause, [this] { CompleteContinue(); });
                                             }};
  eContinueBonusEffect->Play();
}

void InGameContinueWindow::CompleteContinue() {
  // Hidden without the closing animation, since RestoreDisplay has already cleared the background
  // and the character.
  Hide();
  eInGameScreen->ContinueComplete();
}

void InGameContinueWindow::startGameOver() {
  // Takes the buttons out of play while the request and the effect run; a tap on the screen is not
  // accepted yet either.
  mStatus = Status::GameOver;
  const auto service = std::make_shared<InGameClearFailedService>();
  service->OnCompleteHandler.Add(this, [this](const auto& /*payload*/) { onGetClearFailedComplete(); });
  service->Start();
}

void InGameContinueWindow::onGetClearFailedComplete() {
  for (const auto& part : {eRewardGroup, eDialogGroup, eCharacterImage}) part->SetActive(false);
  eGameOverEffect->OnCompleteHandler = {this, &InGameContinueWindow::onGameOverEffectComplete};
  eGameOverEffect->Play();
}

void InGameContinueWindow::onGameOverEffectComplete() {
  // This state is what lets OnScreenTap through, so the battle cannot be left before the effect
  // has ended.
  mStatus = Status::WaitTapScreen;
  eNext->SetActive(true);
}

void InGameContinueWindow::OnScreenTap() {
  if (mStatus != Status::WaitTapScreen) return;
  SoundPlayManager::PlaySEClickEnter2Button();
  // Set before the fade, so further taps during it are ignored and the battle is left once.
  mStatus = Status::End;
  FadeOutAndLeave();
}

}  // namespace Vantle
