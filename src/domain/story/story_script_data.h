#pragma once

// A story scene's script as it is stored in its asset bundle, and the words that its text fields may hold.

#include <string>

#include "base/fields.h"
#include "domain/shared/shared_list.h"

namespace Vantle {

struct ScriptParamType {
  static constexpr const char* SlideIn = "SlideIn";
  static constexpr const char* SlideOut = "SlideOut";
  static constexpr const char* FadeIn = "FadeIn";
  static constexpr const char* FadeOut = "FadeOut";
  static constexpr const char* Talk = "Talk";
  static constexpr const char* ScreenEffect = "ScreenEffect";
};

struct ScriptPositionType {
  static constexpr const char* Left = "Left";
  static constexpr const char* Center = "Center";
  static constexpr const char* Right = "Right";
};

struct ScriptEmotionType {
  static constexpr const char* Joy = "Joy";
  static constexpr const char* Angry = "Angry";
  static constexpr const char* Happy = "Happy";
  static constexpr const char* Surprise = "Surprise";
  static constexpr const char* Question = "Question";
  static constexpr const char* Amazement = "Amazement";
  static constexpr const char* Impatient = "Impatient";
};

struct ScriptParamActorEffectType {
  static constexpr const char* Shake = "Shake";
};

struct ScriptParamScreenEffectType {
  static constexpr const char* Shake = "Shake";
  static constexpr const char* Blackout = "Blackout";
  static constexpr const char* Whiteout = "Whiteout";
  static constexpr const char* FadeIn = "FadeIn";
};

// One line. Times are in seconds; an id of 0 means no sound, no music or no actor.
struct ScriptParam {
  int id = 0;  // A line with an id below 1 is skipped.
  std::string type;
  int se = 0;
  int bgm = 0;
  bool bgmStop = false;
  std::string screenEffect;
  float screenEffectTime = 0.0f;
  int actor1Image = 0;
  int actor2Image = 0;
  std::string actor1StartPosition;
  std::string actor2StartPosition;
  std::string actor1EndPosition;
  std::string actor2EndPosition;
  std::string actor1Emotion;
  std::string actor2Emotion;
  std::string actor1Effect;
  std::string actor2Effect;
  float actor1EffectTime = 0.0f;
  float actor2EffectTime = 0.0f;
  std::string balloonPosition;
  std::string name;
  int voice = 0;  // The asset bundle's id times 1000, plus the clip's number.
  std::string words;
  VANTLE_FIELDS(id, type, se, bgm, bgmStop, screenEffect, screenEffectTime, actor1Image, actor2Image,
                actor1StartPosition, actor2StartPosition, actor1EndPosition, actor2EndPosition, actor1Emotion,
                actor2Emotion, actor1Effect, actor2Effect, actor1EffectTime, actor2EffectTime, balloonPosition, name,
                voice, words)
};

struct StoryScriptData {
  int storyId = 0;
  std::vector<ScriptParam> list;
  VANTLE_FIELDS(storyId, list)
};

}  // namespace Vantle
