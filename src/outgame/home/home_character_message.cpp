/*
 * Types a greeting into the balloon letter by letter while the balloon fades in, keeps it for the
 * stay, then fades it out. Three tweens run this: fukidashiTween for the fade, messageTween for
 * the typing and delayedCallTween for the stay. playMessageFlag marks typing, and changeFlag marks
 * a fade-out that is to be followed by another message. Set has to come before Play, which looks
 * up messages by the speaker's id.
 */
#include "outgame/home/home_character_message.h"

#include <utility>

#include "assets/sound/sound_management_parameter.h"
#include "assets/sound/sound_manager.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "core/random/math_util.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "core/util/time_utility.h"
#include "data/master_repositories.h"
#include "data/wire/master/resource_records.h"
#include "engine/layout/binder.h"
#include "engine/scene/canvas_group.h"
#include "engine/widgets/label.h"

namespace Vantle {

namespace {
constexpr int FirstGreetingCategory = 1;
constexpr int OrdinaryGreetingCategory = 2;
}  // namespace

VANTLE_COMPONENT(HomeCharacterMessage)

void HomeCharacterMessage::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(canvasGroup, nameText, messageText);
}

void HomeCharacterMessage::Set(int id) {
  characterId = id;
  const auto character = MasterCharacterRepository().Find(id);
  if (!character) return Log::Warning("Failed Find MasterCharacterDto: {0}", id);
  characterName = character->name;
  characterMessage.clear();
}

bool HomeCharacterMessage::Play(float stay) {
  delayFadeOutTime = stay;
  if (std::exchange(playMessageFlag, true)) return false;
  // Hide goes through Skip, which may have started a stay. Left running, it would fade this
  // message out too early.
  delayedCallTween.Kill();
  messageTween.Kill();
  FadeIn(FADE_TIME);

  const auto message = GetMessage();
  nameText->Text = characterName;
  messageText->Text = characterMessage = message ? message->comment : "";
  textIndex = 0;
  AddNextCharacter();
  if (message && message->voiceNumber > 0) {
    SoundManager::GetInstance()->PlayVoice(SoundData::Type::OutGame, characterId, message->voiceNumber);
  }
  return true;
}

void HomeCharacterMessage::AddNextCharacter() {
  // For "Hey" the calls show 0, 1 and 2 letters, and the third call goes straight on to the whole
  // text, after 0.1 seconds. An empty message completes within Play.
  messageText->VisibleCharacters = textIndex++;
  if (textIndex >= Utf16Length(characterMessage)) return OnMessageComplete();
  messageTween = DelayReal(MESSAGE_SPEED, [this] { AddNextCharacter(); });
}

void HomeCharacterMessage::OnMessageComplete() {
  playMessageFlag = false;
  messageText->Text = characterMessage;
  messageText->VisibleCharacters = -1;
}

void HomeCharacterMessage::Skip() {
  fukidashiTween.Kill();
  messageTween.Kill();
  canvasGroup->Alpha = 1;
  nameText->Text = characterName;
  textIndex = 0;
  // Cancels a pending Change, so that the fade-out in End is not followed by another message.
  changeFlag = false;
  OnMessageComplete();
  // Restarts the stay, as if the fade-in had just ended.
  OnCompleteFadeIn();
}

bool HomeCharacterMessage::Change() {
  if (playMessageFlag || changeFlag) return false;
  FadeOut(FADE_TIME);
  changeFlag = true;
  return true;
}

void HomeCharacterMessage::Hide() {
  Skip();
  canvasGroup->Alpha = 0;
}

void HomeCharacterMessage::End() {
  Skip();
  // FadeOut also kills the stay that Skip has just begun.
  FadeOut(FADE_TIME);
}

void HomeCharacterMessage::FadeIn(float time) {
  fukidashiTween.Kill();
  fukidashiTween = Animate(canvasGroup).Fade(1, time).UseRealTime().OnComplete([this] { OnCompleteFadeIn(); });
}

void HomeCharacterMessage::OnCompleteFadeIn() {
  delayedCallTween.Kill();
  if (delayFadeOutTime > 0) delayedCallTween = DelayReal(delayFadeOutTime, [this] { FadeOut(FADE_TIME); });
}

void HomeCharacterMessage::FadeOut(float time) {
  delayedCallTween.Kill();
  fukidashiTween.Kill();
  fukidashiTween = Animate(canvasGroup).Fade(0, time).UseRealTime().OnComplete([this] { OnCompleteFadeOut(); });
}

void HomeCharacterMessage::OnCompleteFadeOut() {
  // Only a fade-out begun by Change plays again. After a stay or End the flag is false and the
  // balloon remains hidden.
  if (std::exchange(changeFlag, false)) Play(StayTime);
}

bool HomeCharacterMessage::IsFirstGreetingOfDay(std::int64_t lastGreeting, std::int64_t now) {
  if (lastGreeting == 0) return true;
  // Shifting back by 4 hours before cutting off the time puts the early hours into the day before.
  // At 02:00 on the 5th the day began at 04:00 on the 4th: a last greeting at 03:00 on the 4th
  // makes this one the first, one at 05:00 does not.
  const DateTime dayBegan = TimeUtility::ToDate(now).AddHours(-GREETING_TIME).Date().AddHours(GREETING_TIME);
  return TimeUtility::ToDate(lastGreeting) < dayBegan;
}

std::shared_ptr<MasterMessageDto> HomeCharacterMessage::GetMessage() const {
  const auto saved = NotNull(LocalStorage::LoadFromFile<UserLocalData>(), "a readable user file");
  const std::int64_t now = TimeUtility::NowUnitxTime();
  const bool isFirst = IsFirstGreetingOfDay(saved->homeCharacterGreeingTime, now);
  if (isFirst) {
    // Saved before a message is looked up, so the day's first greeting is used up even if the
    // speaker has none of that category.
    saved->homeCharacterGreeingTime = now;
    LocalStorage::SaveToFile(saved);
  }

  auto messages =
      MasterMessageRepository().FindList(characterId, isFirst ? FirstGreetingCategory : OrdinaryGreetingCategory);
  // A speaker without a first greeting uses an ordinary one.
  if (messages.empty()) messages = MasterMessageRepository().FindList(characterId, OrdinaryGreetingCategory);
  // The index must stay below the size, so this relies on Random leaving out its upper bound.
  return messages.empty() ? nullptr : messages[MathUtil::Random(0, static_cast<int>(messages.size()))];
}

}  // namespace Vantle
