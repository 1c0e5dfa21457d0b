// Why an exchange or a file failed the game: the one list of kinds, which one table turns into the player's words.
#pragma once

namespace Vantle {

// Every cause has its row of words (core/texts/failure_words.cpp); a new one goes last, before Count.
enum class FailureCause {
  // No failure of the exchange: a step of the client's own that threw on a reply that came whole.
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
  Count,
};

// The one answer to whether a failed exchange is asked again, by its cause alone. After the request has left, the
// server may have done it, and it is asked again under the same nonce, which the server answers with the reply that it
// kept, rather than dropped. A request that never left, and the server's own refusal, which a retry would only repeat,
// are not.
constexpr bool MayHaveBeenApplied(FailureCause cause) {
  switch (cause) {
    case FailureCause::Cut:
    case FailureCause::TimedOut:
    case FailureCause::TooLarge:
    case FailureCause::Damaged:
    case FailureCause::OutOfMemory:
    case FailureCause::ServerFailed:
    case FailureCause::ServerUnsure: return true;
    case FailureCause::None:
    case FailureCause::NoConnection:
    case FailureCause::ServerCode:
    case FailureCause::DeviceFull:
    case FailureCause::DeviceUnreadable:
    case FailureCause::DeviceUnwritable:
    case FailureCause::Count: return false;
  }
  return false;
}

// Whether the exchange itself failed on its way, so that the player's signal is to blame, and no one else.
constexpr bool BlamesTheSignal(FailureCause cause) {
  return cause == FailureCause::NoConnection || cause == FailureCause::Cut || cause == FailureCause::TimedOut;
}

}  // namespace Vantle
