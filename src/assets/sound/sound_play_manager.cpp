/*
 * Turns game events and screen changes into sounds, so that callers need not know keys, ids or
 * types. The public methods choose a sound and hand it to the Cue helpers, which pass it to
 * SoundManager, or drop it silently when there is no instance. Music and greetings also depend on
 * the current screen, whose name comes from a source that has to be set before PlayBGM or
 * PlaySceneChangeVoice is called.
 */
#include "assets/sound/sound_play_manager.h"

#include <algorithm>

#include "assets/sound/sound_manager.h"
#include "base/log.h"
#include "core/random/math_util.h"
#include "data/master_repositories.h"
#include "domain/organization/all_maincharacter.h"
#include "domain/player/player.h"

namespace Vantle {
namespace {

using Sounds = SoundConstant;

// Asked anew at each use, so the answer is the screen at that moment and not the one at
// registration.
StaticStore<Handler<std::string()>> currentScreenSource;

// These start music of their own, or are visited from places whose music should go on.
constexpr std::string_view ScreensThatKeepTheMusic[] = {"MenuScreen",       "InGameScreen", "StoryScreen",
                                                        "ResultScreen",     "GachaScreen",  "CharacterDetailScreen",
                                                        "DiamondShopScreen"};

// Pairs a screen with the voice id that a random party member speaks there. Each screen is listed
// once, so a screen change cues at most one greeting.
constexpr std::pair<std::string_view, int> PartyGreetings[] = {{"PresentBoxScreen", 2},  {"MandateScreen", 3},
                                                               {"MissionListScreen", 4}, {"EquipmentListScreen", 6},
                                                               {"ItemBoxScreen", 7},     {"TeamPortalScreen", 8}};
// Kept out of the table because its speaker is drawn from the main characters, not from the party.
constexpr int ScoutGreeting = 13;

// The default type is OutGame, which ClearExceptInGameSound releases; a sound that belongs
// elsewhere must pass its own type.
void CueMusic(const char* key, int soundId, SoundData::Type type = SoundData::Type::OutGame) {
  if (const auto sounds = SoundManager::GetInstance()) sounds->PlayBGM(type, key, soundId);
}

void CueEffect(const char* key, int soundId, SoundData::Type type = SoundData::Type::OutGame) {
  if (const auto sounds = SoundManager::GetInstance()) sounds->PlaySE(type, key, soundId);
}

// Goes straight to the effect channel without a sound id, so nothing is loaded on demand. The key
// must already be registered, as the built-in clips are by LoadAppInclusionSounds; otherwise the
// channel logs a warning and stays silent.
void CueBuiltInEffect(const char* key) {
  if (const auto sounds = SoundManager::GetInstance()) sounds->PlaySe(key, false);
}

void CueVoice(SoundData::Type type, int characterId, int voiceId) {
  if (const auto sounds = SoundManager::GetInstance()) sounds->PlayVoice(type, characterId, voiceId);
}

}  // namespace

void SoundPlayManager::SetCurrentScreenSource(const Handler<std::string()>& source) { *currentScreenSource = source; }

void SoundPlayManager::PlayBGM() {
  const std::string screen = (*currentScreenSource)();
  // An unknown screen or one on the list leaves the current music untouched. "GachaScreen" returns
  // here, while "MissionListScreen" goes on to the home music.
  if (screen.empty() || std::ranges::count(ScreensThatKeepTheMusic, screen) > 0) return;
  if (screen == "TitleScreen") {
    // The title music is a built-in clip, so it goes by its key with 0 as the sound id, and its
    // Title type lets it be released apart from the out-game music.
    CueMusic(Sounds::SOUND_KEY_INCLUSION_BGM_TITLE, 0, SoundData::Type::Title);
  } else {
    CueMusic(Sounds::SOUND_KEY_OUTGAME_BGM_HOME, Sounds::SOUND_ID_OUTGAME_BGM_HOME);
  }
}

// Stays silent until there is a player whose registration is finished. After that, "MandateScreen"
// cues voice 3 from a party member and "GachaScreen" cues voice 13 from a main character, while a
// screen with no greeting cues nothing.
void SoundPlayManager::PlaySceneChangeVoice() {
  const auto player = PlayerRepository::Player();
  if (!player || !player->RegistrationEndFlag) return;

  const std::string screen = (*currentScreenSource)();
  if (screen == "GachaScreen") PlayRandomMainCharacterVoice(SoundData::Type::OutGame, ScoutGreeting);
  for (const auto& [greetingScreen, voiceId] : PartyGreetings) {
    if (screen == greetingScreen) PlayRandomPartyMemberVoice(SoundData::Type::OutGame, voiceId);
  }
}

void SoundPlayManager::PlayBGMGachaAnimationPlaying() {
  CueMusic(Sounds::SOUND_KEY_OUTGAME_BGM_SCOUT, Sounds::SOUND_ID_OUTGAME_BGM_SCOUT);
}

void SoundPlayManager::PlayBGMResult() {
  CueMusic(Sounds::SOUND_KEY_OUTGAME_BGM_RESULT, Sounds::SOUND_ID_OUTGAME_BGM_RESULT);
}

void SoundPlayManager::PlayRandomPartyMemberVoice(SoundData::Type type, int voiceId) {
  const int characterId = AllMaincharacter::GetRandomMemberId();
  // An id of 0 or less stands for no member, and no voice is cued.
  if (characterId > 0) CueVoice(type, characterId, voiceId);
}

void SoundPlayManager::PlayRandomMainCharacterVoice(SoundData::Type type, int voiceId) {
  PlayMainCharacterVoice(AllMaincharacter::GetRandom(), type, voiceId);
}

void SoundPlayManager::PlayMainCharacterVoice(Maincharacter character, SoundData::Type type, int voiceId) {
  // The enum's number serves as the character id, so the values of Maincharacter have to match the
  // ids in the voice data.
  CueVoice(type, static_cast<int>(character), voiceId);
}

// The category only narrows the choice: the voice that plays is the voiceNumber of the message
// drawn. A character with no message in the category gets an error in the log and no sound.
void SoundPlayManager::PlayVoiceRandomCategory(int characterId, int categoryId) {
  if (const auto message = GetRandomMasterMessage(characterId, categoryId)) {
    CueVoice(SoundData::Type::OutGame, characterId, message->voiceNumber);
  } else {
    Log::Error("play voice failure. MasterMessageDto == null. characterId = {0} , category = {1}", characterId,
               categoryId);
  }
}

// Returns null for an empty list, which callers must check. The size is passed as the upper bound,
// so that bound has to be exclusive: 3 messages need indexes 0 to 2.
std::shared_ptr<MasterMessageDto> SoundPlayManager::GetRandomMasterMessage(int characterId, int categoryId) {
  const auto messages = MasterMessageRepository().FindList(characterId, categoryId);
  return messages.empty() ? nullptr : messages[MathUtil::Random(0, static_cast<int>(messages.size()))];
}

void SoundPlayManager::PlaySEClickEnter1Button() { CueBuiltInEffect(Sounds::SOUND_KEY_INCLUSION_SE_ENTER1); }

void SoundPlayManager::PlaySEClickEnter2Button() { CueBuiltInEffect(Sounds::SOUND_KEY_INCLUSION_SE_ENTER2); }

void SoundPlayManager::PlaySEClickCancelButton() { CueBuiltInEffect(Sounds::SOUND_KEY_INCLUSION_SE_CANCEL); }

// Registered as Common, unlike the other effects cued by id here, because ClearExceptInGameSound
// leaves that type in place. PlaySECloseTurbine does the same.
void SoundPlayManager::PlaySEOpenTurbine() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_OPEN_TURBINE, Sounds::SOUND_ID_OUTGAME_SE_OPEN_TURBINE,
            SoundData::Type::Common);
}

void SoundPlayManager::PlaySECloseTurbine() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_CLOSE_TURBINE, Sounds::SOUND_ID_OUTGAME_SE_CLOSE_TURBINE,
            SoundData::Type::Common);
}

// The eight gacha effects have a key each. A play by key in a channel stops only an earlier play
// of that same key, so one effect need not cut off another.
void SoundPlayManager::PlaySEGachaEffect1() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT1, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT1);
}

void SoundPlayManager::PlaySEGachaEffect2() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT2, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT2);
}

void SoundPlayManager::PlaySEGachaEffect3() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT3, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT3);
}

void SoundPlayManager::PlaySEGachaEffect4() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT4, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT4);
}

void SoundPlayManager::PlaySEGachaEffect5() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT5, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT5);
}

void SoundPlayManager::PlaySEGachaEffect6() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT6, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT6);
}

void SoundPlayManager::PlaySEGachaEffect7() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT7, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT7);
}

void SoundPlayManager::PlaySEGachaEffect8() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT8, Sounds::SOUND_ID_OUTGAME_SE_SCOUT_EFFECT8);
}

void SoundPlayManager::PlaySEValuationCheck() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_VALUATION_CHECK, Sounds::SOUND_ID_OUTGAME_SE_VALUATION_CHECK);
}

void SoundPlayManager::PlaySEValuationStamp() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_VALUATION_STAMP, Sounds::SOUND_ID_OUTGAME_SE_VALUATION_STAMP);
}

void SoundPlayManager::PlaySEOpenDropItem() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_OPEN_DROP_ITEM, Sounds::SOUND_ID_OUTGAME_SE_OPEN_DROP_ITEM);
}

// A voice clip by its key, but cued on the effect channel: the effect volume and mute apply to it,
// and StopVoice does not reach it.
void SoundPlayManager::PlaySEMissionResult() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_VOICE_MISSION_RESULT, Sounds::SOUND_ID_OUTGAME_VOICE_MISSION_RESULT);
}

// Also runs on the effect channel, like PlaySEMissionResult.
void SoundPlayManager::PlaySEVoiceValuation() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_VOICE_VALUATION, Sounds::SOUND_ID_OUTGAME_VOICE_VALUATION);
}

void SoundPlayManager::PlaySETrainingEffect1() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_TRAINING_EFFECT1, Sounds::SOUND_ID_OUTGAME_SE_TRAINING_EFFECT1);
}

void SoundPlayManager::PlaySETrainingEffect2() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_TRAINING_EFFECT2, Sounds::SOUND_ID_OUTGAME_SE_TRAINING_EFFECT2);
}

// Creating and strengthening share one key, so callers use this for both.
void SoundPlayManager::PlaySECreateAndStrengthenEquipment() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_CREATE_AND_STRENGTHEN_EQUIPMENT,
            Sounds::SOUND_ID_OUTGAME_SE_CREATE_AND_STRENGTHEN_EQUIPMENT);
}

void SoundPlayManager::PlaySELevelUp() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_LEVEL_UP, Sounds::SOUND_ID_OUTGAME_SE_LEVEL_UP);
}

void SoundPlayManager::PlaySELimitBreak() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_LIMIT_BREAK, Sounds::SOUND_ID_OUTGAME_SE_LIMIT_BREAK);
}

// Like the other cues that name no type, it is OutGame and goes when that type is cleared.
void SoundPlayManager::PlaySEUnlock() {
  CueEffect(Sounds::SOUND_KEY_OUTGAME_SE_UNLOCK, Sounds::SOUND_ID_OUTGAME_SE_UNLOCK);
}

}  // namespace Vantle
