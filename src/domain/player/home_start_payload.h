#pragma once

#include <utility>

#include "domain/player/player.h"
#include "domain/shared/domain_payload_object_base.h"

namespace Vantle {

// What the home screen needs to open.
struct HomeStartPayload : DomainPayloadObjectBase {
  std::shared_ptr<Vantle::Player> Player;
  bool LoginBonusReceived;  // A login bonus of either kind waits to be shown.
  bool ManateNewArrivals;   // Some mandate is New.

  HomeStartPayload(std::shared_ptr<Vantle::Player> player, bool loginBonusReceived, bool manateNewArrivals)
      : Player(std::move(player)), LoginBonusReceived(loginBonusReceived), ManateNewArrivals(manateNewArrivals) {}
};

}  // namespace Vantle
