// Names that the development tools reserve and that hold nothing yet: scene singletons for a debug menu, console,
// domain and result-code overrides, and the records of a test scene. Nothing reads or writes them.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "core/scene/mono_singleton_base.h"

namespace Vantle {

class DebugManager : public MonoSingletonBase<DebugManager> {};
class DebugMenuManager : public MonoSingletonBase<DebugMenuManager> {};
class DebugConsoleManager : public MonoSingletonBase<DebugConsoleManager> {};
class DebugDomainManager : public MonoSingletonBase<DebugDomainManager> {};
class DebugResultCodeManager : public MonoSingletonBase<DebugResultCodeManager> {};
class DebugTestAPIManager : public MonoSingletonBase<DebugTestAPIManager> {};
class DummyServer : public Component {};
class EditorBootService {};
struct DebugDomainTextData {};
struct DummyResponse {};

struct TestDto {
  int test = 0;
  std::string result;
  float time = 0;
  VANTLE_FIELDS(test, result, time)
};

// One line of a story script.
struct TestScriptParam {
  int id = 0;
  int type = 0;
  std::string se;
  std::string bgm;
  bool bgmStop = false;
  std::string backgroundImage;
  std::string actor1Image;
  std::string actor2Image;
  int actor1StartPosition = 0;
  int actor2StartPosition = 0;
  int actor1EndPosition = 0;
  int actor2EndPosition = 0;
  int actor1Emotion = 0;
  int actor2Emotion = 0;
  std::string name;
  std::string words;
  VANTLE_FIELDS(id, type, se, bgm, bgmStop, backgroundImage, actor1Image, actor2Image, actor1StartPosition,
                actor2StartPosition, actor1EndPosition, actor2EndPosition, actor1Emotion, actor2Emotion, name, words)
};

struct TestScriptStoryData {
  std::vector<TestScriptParam> storyList;
  VANTLE_FIELDS(storyList)
};

}  // namespace Vantle
