/*
 * Exercises the sound managers with a silent clip: how effects share their slots, which clips each
 * clearing releases, where volumes come from, and which music and voices the screens start. The
 * tests look at keys, slots and volumes, as there is nothing to hear. Time passes only through
 * RunFrames() and RunSeconds(), and the clip lasts one second, so running for longer tells a
 * looping sound from one that plays once. The current screen is a plain string that a test sets
 * before it calls SoundPlayManager.
 */
#include <cerrno>

#include <gmock/gmock.h>

#include "assets/sound/sound_manager.h"
#include "assets/sound/sound_play_manager.h"
#include "assets/support/asset_fixtures.h"
#include "base/files.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "domain/support/domain_fixtures.h"
#include "engine/support/frames.h"

namespace Vantle {
namespace {

using testing::ElementsAre;

struct SoundTest : testing::Test {
  using Type = SoundData::Type;

  void SetUp() override {
    PlaceAssetManagers();
    sounds = SoundManager::GetInstance();
    // Reads the field at each call, so a test changes screen by assigning to it.
    SoundPlayManager::SetCurrentScreenSource([this] { return screen; });
  }

  const std::vector<std::string>& EffectSlots() const { return sounds->SEManagementParameter.PlayingKeys(); }

  Ref<SoundManager> sounds;
  const AudioClipPtr clip = AudioClip::Decode("clip", SilentWav());
  std::string screen;
};

TEST_F(SoundTest, EffectsTakeTheSlotsInTurnAndRestartThemselves) {
  for (const char* key : {"a", "b", "c", "d"}) {
    sounds->AddSE({key, clip, Type::OutGame});
    sounds->PlaySe(key, false);
  }
  // There are three slots: a, b and c fill them, then d comes round to the first and replaces a.
  EXPECT_THAT(EffectSlots(), ElementsAre("d", "b", "c"));
  sounds->PlaySe("d", false);
  sounds->PlaySe("unknown", false);
  // Playing d again empties its old slot and takes the next in turn, the second, from b. The
  // unknown key neither takes a slot nor stops anything.
  EXPECT_THAT(EffectSlots(), ElementsAre("", "d", "c"));
}

TEST_F(SoundTest, BattleEffectsOverlapAndNeverLoop) {
  sounds->AddInGameSE("hit", clip);
  // Adding the key again without a clip must not replace the one it has, or the plays below would
  // be silent.
  sounds->AddInGameSE("hit", nullptr);
  for (int i = 0; i < 3; ++i) sounds->PlayInGameSe("hit", true);
  sounds->StopSe("hit");
  // Three plays of one key hold three slots, and StopSe() empties only the first of them.
  EXPECT_THAT(EffectSlots(), ElementsAre("", "hit", "hit"));
  EXPECT_TRUE(sounds->IsPlayingSe("hit"));
  // Beyond the clip's one second: the effects have ended although looping was asked for.
  RunSeconds(1.5f);
  EXPECT_FALSE(sounds->IsPlayingSe("hit"));
}

TEST_F(SoundTest, ClipsAreReleasedByType) {
  sounds->AddVoice({"common", clip, Type::Common});
  sounds->AddVoice({"title", clip, Type::Title});
  sounds->AddVoice({"outGame", clip, Type::OutGame});
  sounds->AddInGameVoice("inGame", clip);
  sounds->AddStoryVoice("story", clip);
  const auto keys = [this] {
    std::vector<std::string> registered;
    for (const auto& data : sounds->VoiceManagementParameter.GetTableList()) registered.push_back(data.key);
    return registered;
  };

  sounds->PlayInGameVoice("story");
  // Played twice, so that clearing has to stop every source that plays the key and not just one.
  sounds->PlayInGameVoice("story");
  sounds->ClearStorySound();
  EXPECT_FALSE(sounds->IsPlayingVoice("story"));
  sounds->ClearExceptInGameSound();
  // The title and out-of-game voices go; common ones outlive this clearing and the in-game one
  // below.
  EXPECT_THAT(keys(), ElementsAre("common", "inGame"));
  sounds->ClearInGameSound();
  EXPECT_THAT(keys(), ElementsAre("common"));
}

TEST_F(SoundTest, StartsAtTheSavedVolumes) {
  // Saved before any frame runs. The three volumes differ, so that a mix-up between music, effects
  // and voices would show.
  OptionSettingService::Save({0.1f, 0.2f, 0.3f, true, 0});
  RunFrames();
  EXPECT_EQ(sounds->BGMManagementParameter.Sources().back().Volume(), 0.1f);
  EXPECT_EQ(sounds->SEManagementParameter.Sources().back().Volume(), 0.2f);
  EXPECT_EQ(sounds->VoiceManagementParameter.Sources().back().Volume(), 0.3f);
}

// A first start on a full device cannot save the fresh record that holds the options: the built-in sounds load all
// the same, at the default volumes, and nothing is told as an error.
TEST_F(SoundTest, StartsAtTheDefaultVolumesOnADeviceThatTakesNoFile) {
  Files::SetWriteFault(ENOSPC);
  RunFrames();
  // Lifted before the checks, so that the fault does not reach later writes.
  Files::SetWriteFault(0);
  for (const auto* parameter :
       {&sounds->BGMManagementParameter, &sounds->SEManagementParameter, &sounds->VoiceManagementParameter}) {
    ASSERT_FALSE(parameter->Sources().empty());
    EXPECT_EQ(parameter->Sources().back().Volume(), 0.5f);
  }
  EXPECT_FALSE(LocalStorage::ExistsFile<UserLocalData>());
}

TEST_F(SoundTest, EachScreenKeepsOrChoosesItsMusic) {
  // The entry is named after the row's file, "file5" for bundle 5, and the home music's sound row
  // points to that bundle.
  AddCachedBundle(5, {{"clip/file5.wav", SilentWav()}});
  MasterSoundRepository().Add({SoundConstant::SOUND_ID_OUTGAME_BGM_HOME, "", 1, 2, 5});
  sounds->AddBGM({"INCLUSION_BGM_TITLE", clip, Type::Title});
  // The order matters: the unnamed screen and the story have no music of their own here and pass
  // only because the title's is still playing.
  const std::pair<const char*, const char*> steps[] = {{"TitleScreen", "INCLUSION_BGM_TITLE"},
                                                       {"", "INCLUSION_BGM_TITLE"},
                                                       {"StoryScreen", "INCLUSION_BGM_TITLE"},
                                                       {"FriendScreen", "OUTGAME_BGM_HOME"}};
  for (const auto& [name, music] : steps) {
    screen = name;
    SoundPlayManager::PlayBGM();
    // Twice the clip's length, so the music must be looping to be found playing.
    RunSeconds(2);
    EXPECT_TRUE(sounds->IsPlayingBgm(music)) << name;
  }
}

TEST_F(SoundTest, MusicThatIsPlayingIsNotRestarted) {
  sounds->AddBGM({"theme", clip, Type::OutGame});
  sounds->PlayBgm("theme", false);
  sounds->PlayBGM(Type::OutGame, "theme", 0);  // A restart would make it loop.
  RunSeconds(1.5f);
  EXPECT_FALSE(sounds->IsPlayingBgm("theme"));
}

TEST_F(SoundTest, AVoiceThatFailedToPlayStaysSilentButAFailedPreloadLeavesNoTrace) {
  AddTestCharacter(1).voiceAssetbundleId = 7;
  AddBundleRow(7);
  // Both calls fail, as bundle 7 has a row but no file yet. The failed play of 13 is remembered
  // and keeps it silent once the file is there; the failed preload of 14 is not.
  sounds->PlayVoice(Type::OutGame, 1, 13);
  sounds->LoadVoice(Type::OutGame, 1, 14);

  AddCachedBundle(7,
                  {{"clip/character_voice000013.wav", SilentWav()}, {"clip/character_voice000014.wav", SilentWav()}});
  sounds->PlayVoice(Type::OutGame, 1, 13);
  sounds->PlayVoice(Type::OutGame, 1, 14);
  // Loading a voice that is already playing must not cut it off.
  sounds->LoadVoice(Type::OutGame, 1, 14);
  EXPECT_FALSE(sounds->IsPlayingVoice("OUTGAME_VOICE_CHARACTER_7_13"));
  EXPECT_TRUE(sounds->IsPlayingVoice("OUTGAME_VOICE_CHARACTER_7_14"));
}

TEST_F(SoundTest, ScreensGreetOnlyARegisteredPlayer) {
  AddCachedBundle(7, {{"clip/character_voice000013.wav", SilentWav()}});
  // All five share voice bundle 7, so the key below is the same whichever of them speaks.
  for (const int id : {1, 15, 29, 41, 53}) AddTestCharacter(id).voiceAssetbundleId = 7;
  screen = "GachaScreen";
  Player& player = LogInTestPlayer();
  // The unregistered case goes first, while no voice has been started yet.
  for (const bool isRegistered : {false, true}) {
    player.RegistrationEndFlag = isRegistered;
    SoundPlayManager::PlaySceneChangeVoice();
    EXPECT_EQ(sounds->IsPlayingVoice("OUTGAME_VOICE_CHARACTER_7_13"), isRegistered);
  }
}

}  // namespace
}  // namespace Vantle
