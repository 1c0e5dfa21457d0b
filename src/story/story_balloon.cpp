/*
 * Types a spoken line into the left or right balloon, one more character at each delay.
 * SetPosition picks the side, and the name, the text and the send mark then go to that side.
 * ShowMessage starts the typing, and AddNextCharacter calls itself through the tween until the
 * line is whole or Feed cuts it short.
 */
#include "story/story_balloon.h"

#include "base/log.h"
#include "base/text.h"
#include "domain/story/story_script_data.h"
#include "engine/layout/binder.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(StoryBalloon)

void StoryBalloon::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(left.balloon, left.speaker, left.message, left.send, right.balloon, right.speaker, right.message,
              right.send);
}

void StoryBalloon::Initialize() {
  left.balloon->SetActive(false);
  right.balloon->SetActive(false);
}

// Comes before SetName and ShowMessage, which would otherwise write into the previous speaker's
// balloon.
void StoryBalloon::SetPosition(const std::string& positionType) {
  isLeft = positionType == ScriptPositionType::Left;
  left.balloon->SetActive(isLeft);
  right.balloon->SetActive(!isLeft);
}

void StoryBalloon::SetName(const std::string& speaker) { CurrentBalloonSet().speaker->Text = speaker; }

void StoryBalloon::ShowMessage(std::string text) {
  messageText = std::move(text);
  status = Status::Playing;
  HideSend();
  CurrentBalloonSet().message->Text.clear();
  textIndex = 0;
  AddNextCharacter();
}

void StoryBalloon::AddNextCharacter() {
  Stop();
  const int length = Utf16Length(messageText);
  if (textIndex >= length) return;
  // For "AB", the first call shows "A" and sets a delay; the second shows "AB", reaches the length
  // and goes on to Feed.
  CurrentBalloonSet().message->Text = Utf16Prefix(messageText, ++textIndex);
  if (textIndex < length) {
    tween = Delay(OneCharacterTime, [this] { AddNextCharacter(); });
    return;
  }
  Feed();
  Log::Info("Complete time={0}", Time::RealNow());
  OnMessageCompleteHandler();
}

void StoryBalloon::Feed() {
  // Kills the waiting delay, which would otherwise shorten the full text again.
  Stop();
  status = Status::MessageComplete;
  CurrentBalloonSet().send->SetActive(true);
  CurrentBalloonSet().message->Text = messageText;
}

void StoryBalloon::HideSend() { CurrentBalloonSet().send->SetActive(false); }

void StoryBalloon::Hide() {
  Stop();
  left.balloon->SetActive(false);
  right.balloon->SetActive(false);
}

}  // namespace Vantle
