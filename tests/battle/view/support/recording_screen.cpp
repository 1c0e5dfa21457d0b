/*
 * Registers the recording screen so that a layout can name it as a component.
 */
#include "battle/view/support/recording_screen.h"

#include "engine/layout/binder.h"

namespace Vantle {

VANTLE_COMPONENT(RecordingScreen)

}  // namespace Vantle
