/*
 * Fills one bound label with a name: the text handed in or, without an argument, the logged-in
 * player's name at the time of the call.
 */
#include "ui/widgets/player_name.h"

#include "domain/player/player.h"
#include "engine/layout/binder.h"
#include "engine/widgets/label.h"

namespace Vantle {

VANTLE_COMPONENT(PlayerName)

void PlayerName::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND_FIELDS(playerName);
}

void PlayerName::Set() { Set(PlayerRepository::LoggedInPlayer().Name); }

void PlayerName::Set(const std::string& text) { playerName->Text = text; }

}  // namespace Vantle
