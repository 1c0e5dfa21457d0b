/*
 * Holds the values given to Set until the server has accepted them, and only then writes them to
 * the logged-in player, so a refused save changes nothing here.
 */
#include "services/account/set_userfile_service.h"

#include "domain/player/player.h"
#include "net/requests/player_requests.h"

namespace Vantle {

void SetUserfileService::Set(const std::string& name, const std::string& comment, int charaID, int sex) {
  username = name;
  usercomment = comment;
  usercharaID = charaID;
  usersex = sex;
  const auto request = std::make_shared<SaveProfileRequest>();
  request->OnSuccess({shared_from_this(), &SetUserfileService::SetComplete},
                     {shared_from_this(), [this] { OnSavedHandler(); }});
  request->Send(name, comment, charaID, sex);
}

void SetUserfileService::SetComplete() const {
  Player& player = PlayerRepository::LoggedInPlayer();
  // SetProfile takes a member in every call, so for 0 the player's present one is passed back.
  player.SetProfile(username, usercomment, usercharaID != 0 ? usercharaID : player.SupportUserCharacterId);
  player.SetSex(usersex);
}

}  // namespace Vantle
