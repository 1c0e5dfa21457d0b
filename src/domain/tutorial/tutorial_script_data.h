// A tutorial script: what to show or do at which moment of which scene.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace Vantle {

enum class PlayTiming : int {
  None = 0,
  SceneStart = 1,
  InGamePlayerTurnStart = 2,
  InGamePlayerTurnEnd = 3,
  InGameAfterUseSkill = 4,
  InGameAddBlock = 5,
  InGameNpcTurnStart = 6,
  InGameNpcTurnEnd = 7,
  InGameGimmickTurnStart = 8,
  InGameGimmickTurnEnd = 9,
  InGameEnemyTurnStart = 10,
  InGameEnemyTurnEnd = 11,
  InGameTurnEndStart = 12,
  InGameTurnEndEnd = 13,
  InGameWaveChangeStart = 14,
  InGameAfterTurnBonus = 15,
};

struct TutorialScriptParam {
  using PlayTiming = Vantle::PlayTiming;

  enum class CommandType : int {
    None = 0,
    LoadScript = 1,  // Value is the script id.
    ClearScript = 2,
    ShowMessage = 3,
    Popup = 4,
    ShowArrowUp = 5,
    ShowArrowDown = 6,
    HideArrow = 7,
    ForceClickButton = 8,
    ShowRoot = 9,  // ValueList is a route, each step a key of a telephone's keypad.
    HideRoot = 10,
    ForceMoveRoot = 11,
    ShowSkillArrow = 12,  // Value is the skill slot.
    HideSkillArrow = 13,
    ForceUseSkill = 14,
    AddBlock = 15,     // ValueList holds the attributes of the next blocks; turn 0 gives a wave's opening board.
    SetKeyValue = 16,  // ValueList is the key and the value.
  };

  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    VANTLE_FIELDS(x, y, z)
  };

  int Id = 0;
  int Step = 0;
  int NextStep = 0;
  std::string Scene;  // The name of a sub-scene class.
  PlayTiming Timing = PlayTiming::None;
  CommandType Command = CommandType::None;
  std::string Words;
  std::string CharacterImage;
  Point Position;
  float Value = 0.0f;
  std::vector<std::string> StrList;
  std::vector<float> ValueList;
  int Wave = 0;
  int Turn = 0;
  VANTLE_FIELDS(Id, Step, NextStep, Scene, Timing, Command, Words, CharacterImage, Position, Value, StrList, ValueList,
                Wave, Turn)
};

struct TutorialScriptData {
  int TutorialId = 0;
  std::vector<TutorialScriptParam> List;
  VANTLE_FIELDS(TutorialId, List)
};

}  // namespace Vantle
