// Saves the profile on the server, and then in the stored player.
#pragma once

#include <memory>
#include <string>

#include "base/handler.h"

namespace Vantle {

class SetUserfileService : public std::enable_shared_from_this<SetUserfileService> {
 public:
  // `charaID` is the user character id of the support member; 0 leaves the member as it is.
  void Set(const std::string& name, const std::string& comment, int charaID, int sex);

  // Not called when the server refuses.
  Handler<void()> OnSavedHandler;

 private:
  void SetComplete() const;  // The take-in: the profile as saved.

  std::string username;
  std::string usercomment;
  int usercharaID = 0;
  int usersex = 0;
};

}  // namespace Vantle
