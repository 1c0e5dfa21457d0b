// Loads and unloads the scenes that the layouts declare.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"

namespace Vantle {

enum class SceneLoadMode { Additive, Replace };

struct SceneLoad {
  bool AllowActivation = true;  // While off, the scene is held back.
  bool IsDone = false;
  bool Failed = false;           // Done, but the layout was faulty; the error is in the log.
  std::string Error;             // What was wrong, when it failed.
  std::exception_ptr Exception;  // The same, as it was thrown.
  Wakeup Done;                   // Told as IsDone turns on.
};

class Scenes {
 public:
  // Never ends inside the call, but late in the same frame when nothing holds it back. What a scene that came on stage
  // late in a frame asks for as it starts or in its first late update, and what a destruction asks for, comes at the
  // start of the next frame. The scene's components start later in the frame in which IsDone turns on, after the
  // routines of that frame, and those that wait for it, have seen it. Throws when no layout declares the scene.
  static std::shared_ptr<SceneLoad> Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Additive);
  // Until the load is done: it goes on as the scene comes onto the stage, before the scene's components start.
  static Routine WaitFor(std::shared_ptr<SceneLoad> load);
  // Makes the scene's tree now, in a frame with time to spare, so that a load of it soon after costs little; without
  // `firstBuildToo` only when that is the copy of a scene built once before. A faulty layout is left for the load to
  // tell.
  static void Prepare(std::string_view name, bool firstBuildToo);
  // For the first scene and for tests. Throws what is wrong with the layout.
  static Ref<Node> LoadNow(std::string_view name);
  // At the end of the frame.
  static void Unload(std::string_view name);

  static bool Exists(std::string_view name);
  static bool IsLoading();
  static Ref<Node> RootOf(std::string_view name);
  static std::vector<std::string> LoadedNames();

 private:
  friend class Stage;
  // Puts on the stage what may come: at the frame's start what was asked for in the frames before, late in the frame
  // also what was asked for in it until then. True when it put a scene there.
  static bool FinishLoads(bool lateInFrame);
};

}  // namespace Vantle
