// The platform's games service: a sign-in, and saved games in the player's cloud storage.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/handler.h"

namespace Vantle {

class GamesService {
 public:
  // Unless another is installed, a stand-in whose cloud is the folder VANTLE_CLOUD_FOLDER, or "cloud" beside the saves.
  static GamesService& Current();
  static void Install(std::shared_ptr<GamesService> service);

  virtual ~GamesService() = default;
  virtual bool IsAuthenticated() const = 0;
  // The outcome shows in IsAuthenticated, now or later.
  virtual void Authenticate() = 0;
  virtual void WriteSavedGame(const std::string& name, const std::string& description, const std::string& content,
                              const Handler<void(bool)>& onWritten) = 0;
  virtual void ReadSavedGame(const std::string& name, const Handler<void(std::optional<std::string>)>& onRead) = 0;
};

}  // namespace Vantle
