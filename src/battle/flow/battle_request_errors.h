// How the battle's requests answer a time-out or an expired login, in place of the common error actions.
#pragma once

#include "base/handler.h"

namespace Vantle {

class ServerRequestBase;

struct BattleRequestErrors {
  // Also stops the loading indicator, which every error handler does first.
  static int TakeResultCode(const ServerRequestBase& request);

  // Offers a retry after any failure of the exchange that may have left the request applied: a cut, a time-out, a
  // reply that is lost, damaged or too large, the server's 201. For the server's refusals it logs a warning and
  // answers false: not handled.
  static bool OfferRetry(const ServerRequestBase& request, const Handler<>& retry);

  // The same for a request in mid-battle, which after an expired login is made anew by `resend`.
  static bool Recover(ServerRequestBase& request, int resultCode, const Handler<>& resend);
};

}  // namespace Vantle
