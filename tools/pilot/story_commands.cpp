// Plays a story without the battle that leads to it.
#include "pilot/pilot.h"
#include "ui/framework/screen_arguments.h"
#include "ui/framework/screen_manager.h"
#include "ui/framework/sub_scene_manager.h"

namespace Vantle::Piloting {

// story ID [result]
PILOT_COMMAND(PlayStory, "story") {
  ScreenManager::Instance()->SetArgments(StoryScreenArguments(std::stoi(command.At(0).Text), command.Words.size() > 1));
  SubSceneManager::Instance()->Add<StoryScene>();
  pilot.Wait(0.5f);
}

}  // namespace Vantle::Piloting
