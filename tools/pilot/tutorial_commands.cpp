// Passes through the tutorials by their requests alone, as the development shortcut does.
#include "pilot/pilot.h"
#include "tutorial/tutorial_skip_service.h"

namespace Vantle::Piloting {

// skip-tutorial
PILOT_COMMAND(SkipTutorial, "skip-tutorial") {
  std::make_shared<TutorialSkipService>()->TutorialStart();
  pilot.Wait(0.5f);
}

}  // namespace Vantle::Piloting
