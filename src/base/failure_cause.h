// Why an exchange or a file failed the game: the one list of kinds, which one table turns into the player's words.
#pragma once

namespace Vantle {

enum class FailureCause {
  None,
  // Nothing answered at the address: the request never left.
  NoConnection,
  // The connection was cut or reset after the request left, or it closed without a reply.
  Cut,
  TimedOut,
  // A reply longer than the client takes.
  TooLarge,
  // A reply that cannot be read, or that reports success without what a success holds.
  Damaged,
  // The client ran out of memory while it took the reply.
  OutOfMemory,
  // The server, or what stands before it, failed with a status of 500 and above.
  ServerFailed,
  // The server did the request but could not keep it: asked again, it answers what it did.
  ServerUnsure,
  // The server's own refusal, by its result code.
  ServerCode,
  DeviceFull,
  DeviceUnreadable,
  DeviceUnwritable,
};

// Whether the request may have been applied, so that it is asked again rather than dropped.
constexpr bool MayHaveBeenApplied(FailureCause cause) {
  switch (cause) {
    case FailureCause::Cut:
    case FailureCause::TimedOut:
    case FailureCause::TooLarge:
    case FailureCause::Damaged:
    case FailureCause::OutOfMemory:
    case FailureCause::ServerFailed:
    case FailureCause::ServerUnsure: return true;
    default: return false;
  }
}

}  // namespace Vantle
