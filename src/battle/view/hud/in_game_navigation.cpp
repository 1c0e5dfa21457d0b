/*
 * Shows one remark at a time by taking turns among several bars. A request reaches the stored
 * instance, which draws a message for the timing, weighs its priority against the current one and
 * hands it to the next bar. That bar slides in, speaks, waits and hides itself, then reports back
 * so that the current message is cleared and the covered node returns.
 */
#include "battle/view/hud/in_game_navigation.h"

#include "base/static_store.h"
#include "battle/flow/battle_session.h"
#include "battle/flow/information/navigation_messages.h"
#include "battle/flow/resources/in_game_sound.h"
#include "core/random/math_util.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Vantle {
namespace {

StaticStore<Ref<InGameNavigation>> navigationInstance;

}  // namespace

VANTLE_COMPONENT(InGameNavigationBar)
VANTLE_COMPONENT(InGameNavigation)

void InGameNavigationBar::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(content, icon, message, canvasGroup);
}

void InGameNavigationBar::Initialize() {
  message->Text.clear();
  Hide();
}

void InGameNavigationBar::Show(const InGameNavigationMessageData& data, bool move) {
  // Hiding first kills the tweens of an earlier message, whose timer could otherwise close this
  // one early. It also resets the type, so the type must be set afterwards.
  Hide();
  Type = data.Timing;
  icon->Sprite = BattleIcon(data.IconAssetBundleId);
  message->Text = data.Comment;
  voiceKey = InGameSound::GetNavigationVoiceKey(data.VoiceAssetBundleId, Type);
  GetNode()->SetLocalPosition(move ? MoveStartPosition : Vec3());
  canvasGroup->Alpha = move ? 0 : 1;
  content->SetActive(true);
  if (!move) return Speak();
  // The steps run one after the other: 0.3 seconds of sliding and 0.3 of fading, then the voice
  // starts along with the 3 seconds of display.
  moveTween = Sequence()
                  .Append(Animate().MoveLocalX(0, MoveTime))
                  .Append(Animate(canvasGroup).Fade(1, FadeTime))
                  .OnComplete([this] { Speak(); });
}

void InGameNavigationBar::Speak() {
  // The completion handler is called from this timer alone, so any Hide that kills the timer also
  // silences the report.
  showTween = Delay(ShowTime, [this] {
    Hide();
    OnCompleteShowMessageHandeler();
  });
  PlayVoice();
}

void InGameNavigationBar::Hide() {
  moveTween.Kill();
  showTween.Kill();
  content->SetActive(false);
  Type = NavigationTimingType::None;
}

void InGameNavigationBar::PlayVoice() {
  if (!voiceKey.empty()) InGameSound::PlayVoice(voiceKey);
}

Ref<InGameNavigation> InGameNavigation::Instance() { return *navigationInstance; }

void InGameNavigation::Request(NavigationTimingType type) {
  if (const auto navigation = Instance()) navigation->Show(type);
}

void InGameNavigation::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(bars);
  BIND_OPTIONAL(coveredNode);
}

void InGameNavigation::Initialize() {
  // An instance already in place is kept, and a later one takes over only when the stored
  // reference is empty.
  if (!Instance()) *navigationInstance = this;
  for (const auto& bar : bars) {
    bar->Initialize();
    bar->OnCompleteShowMessageHandeler = {this, &InGameNavigation::OnCompleteShow};
  }
  currentBarIndex = 0;
  currentMessageData = nullptr;
  if (coveredNode) coveredNode->SetActive(true);
}

void InGameNavigation::OnCompleteShow() {
  currentMessageData = nullptr;
  if (coveredNode) coveredNode->SetActive(true);
}

InGameNavigation::MessagePtr InGameNavigation::GetMessage(NavigationTimingType type) const {
  const auto messages = MessagesOfTiming(SessionOf(*this).NavigationMessages, type);
  if (messages.empty()) return nullptr;
  return messages.at(static_cast<std::size_t>(MathUtil::Random(0, static_cast<int>(messages.size()))));
}

void InGameNavigation::Show(NavigationTimingType type) {
  const MessagePtr message = GetMessage(type);
  // Equal priority is not enough: while a message of priority 5 is on display, another 5 is
  // dropped and a 6 replaces it. Once the display has ended, any priority will do.
  if (!message || (currentMessageData && currentMessageData->Priority >= message->Priority)) return;
  currentMessageData = message;
  // Without this, the old bar's timer would still run out and clear the message that the new bar
  // is showing.
  bars[currentBarIndex]->Hide();
  currentBarIndex = (currentBarIndex + 1) % bars.size();
  bars[currentBarIndex]->Show(*message, true);
  bars[currentBarIndex]->GetNode()->SetAsLastSibling();
  if (coveredNode) coveredNode->SetActive(false);
}

}  // namespace Vantle
