/*
 * Names the sounds and their settings at compile time, without state or methods. Most downloaded
 * sounds come as a pair, a text key and a number, which belong together only through the shared
 * end of their names, so both must be added or changed together. Sounds that ship with the
 * application have a key and no id here. The keys are C strings: comparing two with == compares
 * addresses, so compare their text instead.
 */
#pragma once

namespace Vantle {

// Sound types, load timings and the named sounds: a key names a sound in the sound manager, an id its master row.
struct SoundConstant {
  static constexpr int INGAME_JINGLE_CONTINUE_ID = 10001;
  // Not interchangeable with the sound types below: 1 is BGM there, and JINGLE is 3.
  static constexpr int SOUND_TYPE_INGAME_JINGLE_ID = 1;

  static constexpr int SOUND_TYPE_BGM = 1;
  static constexpr int SOUND_TYPE_SE = 2;
  static constexpr int SOUND_TYPE_JINGLE = 3;
  static constexpr int SOUND_TYPE_VOICE = 4;

  // The values are not consecutive, as no constant here has 1; do not loop over them or use them
  // as a dense index.
  static constexpr int LOAD_TIMING_TYPE_ANY_TIME = 0;
  static constexpr int LOAD_TIMING_TYPE_LOGIN = 2;
  static constexpr int LOAD_TIMING_TYPE_INGAME = 3;

  // How many sounds of a kind can play at once.
  static constexpr int AUDIO_SLOT_COUNT_BGM = 1;
  // With three slots, a fourth effect has no free slot while three still play. Music has a single
  // slot, so two tracks cannot overlap, and jingles have no count of their own here.
  static constexpr int AUDIO_SLOT_COUNT_SE = 3;
  static constexpr int AUDIO_SLOT_COUNT_VOICE = 3;

  // Sounds that ship with the application.
  static constexpr const char* SOUND_KEY_INCLUSION_SE_ENTER1 = "INCLUSION_SE_ENTER1";
  static constexpr const char* SOUND_KEY_INCLUSION_SE_ENTER2 = "INCLUSION_SE_ENTER2";
  static constexpr const char* SOUND_KEY_INCLUSION_SE_CANCEL = "INCLUSION_SE_CANCEL";
  static constexpr const char* SOUND_KEY_INCLUSION_BGM_TITLE = "INCLUSION_BGM_TITLE";

  // Downloaded sounds of the out-game.
  static constexpr const char* SOUND_KEY_OUTGAME_VOICE_CHARACTER = "OUTGAME_VOICE_CHARACTER_{0}_{1}";
  // The character voice key above is a pattern, not a finished key: both placeholders must be
  // filled first. With 12 and 3 it becomes OUTGAME_VOICE_CHARACTER_12_3. It has no id constant
  // beside it, since one pattern stands for many sounds.
  static constexpr const char* SOUND_KEY_OUTGAME_SE_OPEN_TURBINE = "OUTGAME_SE_OPEN_TURBINE";
  static constexpr int SOUND_ID_OUTGAME_SE_OPEN_TURBINE = 100013;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_CLOSE_TURBINE = "OUTGAME_SE_CLOSE_TURBINE";
  static constexpr int SOUND_ID_OUTGAME_SE_CLOSE_TURBINE = 100014;
  static constexpr const char* SOUND_KEY_OUTGAME_BGM_HOME = "OUTGAME_BGM_HOME";
  static constexpr int SOUND_ID_OUTGAME_BGM_HOME = 21;
  static constexpr const char* SOUND_KEY_OUTGAME_BGM_SCOUT = "OUTGAME_BGM_SCOUT";
  static constexpr int SOUND_ID_OUTGAME_BGM_SCOUT = 3;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT1 = "OUTGAME_SE_SCOUT_EFFECT1";
  // The eight scout effects have consecutive ids, 100004 plus the effect's number: effect 8 is
  // 100012. The turbine sounds take the next two, 100013 and 100014, so a ninth effect could not
  // continue the row.
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT1 = 100005;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT2 = "OUTGAME_SE_SCOUT_EFFECT2";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT2 = 100006;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT3 = "OUTGAME_SE_SCOUT_EFFECT3";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT3 = 100007;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT4 = "OUTGAME_SE_SCOUT_EFFECT4";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT4 = 100008;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT5 = "OUTGAME_SE_SCOUT_EFFECT5";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT5 = 100009;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT6 = "OUTGAME_SE_SCOUT_EFFECT6";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT6 = 100010;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT7 = "OUTGAME_SE_SCOUT_EFFECT7";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT7 = 100011;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_SCOUT_EFFECT8 = "OUTGAME_SE_SCOUT_EFFECT8";
  static constexpr int SOUND_ID_OUTGAME_SE_SCOUT_EFFECT8 = 100012;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_VALUATION_CHECK = "OUTGAME_SE_VALUATION_CHECK";
  static constexpr int SOUND_ID_OUTGAME_SE_VALUATION_CHECK = 100087;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_VALUATION_STAMP = "OUTGAME_SE_VALUATION_STAMP";
  static constexpr int SOUND_ID_OUTGAME_SE_VALUATION_STAMP = 100088;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_OPEN_DROP_ITEM = "OUTGAME_SE_OPEN_DROP_ITEM";
  static constexpr int SOUND_ID_OUTGAME_SE_OPEN_DROP_ITEM = 100090;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_TRAINING_EFFECT1 = "OUTGAME_SE_TRAINING_EFFECT1";
  static constexpr int SOUND_ID_OUTGAME_SE_TRAINING_EFFECT1 = 100093;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_TRAINING_EFFECT2 = "OUTGAME_SE_TRAINING_EFFECT2";
  static constexpr int SOUND_ID_OUTGAME_SE_TRAINING_EFFECT2 = 100094;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_CREATE_AND_STRENGTHEN_EQUIPMENT =
      "OUTGAME_SE_CREATE_AND_STRENGTHEN_EQUIPMENT";
  static constexpr int SOUND_ID_OUTGAME_SE_CREATE_AND_STRENGTHEN_EQUIPMENT = 100110;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_LEVEL_UP = "OUTGAME_SE_LEVEL_UP";
  static constexpr int SOUND_ID_OUTGAME_SE_LEVEL_UP = 100111;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_LIMIT_BREAK = "OUTGAME_SE_LIMIT_BREAK";
  static constexpr int SOUND_ID_OUTGAME_SE_LIMIT_BREAK = 100112;
  static constexpr const char* SOUND_KEY_OUTGAME_SE_UNLOCK = "OUTGAME_SE_UNLOCK";
  static constexpr int SOUND_ID_OUTGAME_SE_UNLOCK = 100113;
  static constexpr const char* SOUND_KEY_OUTGAME_VOICE_MISSION_RESULT = "OUTGAME_VOICE_MISSION_RESULT";
  static constexpr int SOUND_ID_OUTGAME_VOICE_MISSION_RESULT = 100116;
  static constexpr const char* SOUND_KEY_OUTGAME_VOICE_VALUATION = "OUTGAME_VOICE_VALUATION";
  static constexpr int SOUND_ID_OUTGAME_VOICE_VALUATION = 100117;
  static constexpr const char* SOUND_KEY_OUTGAME_BGM_RESULT = "OUTGAME_BGM_RESULT";
  static constexpr int SOUND_ID_OUTGAME_BGM_RESULT = 15;

  // Ids without keys, numbered 30000 plus the voice's number, so voice 5 is 30005.
  static constexpr int SOUND_CHARACTER_VOICE1 = 30001;
  static constexpr int SOUND_CHARACTER_VOICE2 = 30002;
  static constexpr int SOUND_CHARACTER_VOICE3 = 30003;
  static constexpr int SOUND_CHARACTER_VOICE4 = 30004;
  static constexpr int SOUND_CHARACTER_VOICE5 = 30005;

  // The title call.
  static constexpr const char* SOUND_KEY_TITLE_VOICE_INCLUSION_TITLE_CALL = "INCLUSION_VOICE_TITLE_CALL";
  // The title call has two keys, one for the built-in voice and one for the loaded voice, so both
  // can be registered without one replacing the other. Their text does not follow the constant's
  // name as the other keys do. The file name below is not a key and cannot be used to look up a
  // sound by key.
  static constexpr const char* SOUND_KEY_TITLE_VOICE_LOAD_TITLE_CALL = "LOAD_VOICE_TITLE_CALL";
  static constexpr const char* SOUND_FILE_NAME_TITLE_CALL = "character_voice000001";
};

// Fallback keys of the out-game sounds.
struct OutGameSound {
  // One fallback for each of music, voice and effects; jingles have none here. These keys differ
  // from the named keys above, so a fallback does not collide with a named sound.
  static constexpr const char* BGM_KEY_DEFAULT = "BGM_DEFAULT";
  static constexpr const char* VOICE_KEY_DEFAULT = "VOICE_DEFAULT";
  static constexpr const char* SE_KEY_DEFAULT = "SE_DEFAULT";
};

}  // namespace Vantle
