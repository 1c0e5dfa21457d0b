#pragma once

// What the player is told when the device's own files stand in the way of a start. Placeholders such as {0} are filled
// by Format.

namespace Vantle {

namespace GameString {
// When the device's own files stand in the way: a second copy of the game, a user file that cannot be read.
extern const char* const HomeInUseMessage;
extern const char* const StartFailureMessage;
extern const char* const FirstPageFailureMessage;
extern const char* const UnreadableUserDataMessage;
extern const char* const StartWithNewDataMessage;
}  // namespace GameString

}  // namespace Vantle
