#include "outgame/backup/games_service.h"

#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/platform/directories.h"

namespace Vantle {
namespace {

class FolderGamesService final : public GamesService {
 public:
  bool IsAuthenticated() const override { return isSignedIn; }
  void Authenticate() override { isSignedIn = true; }

  void WriteSavedGame(const std::string& name, const std::string& description, const std::string& content,
                      const Handler<void(bool)>& onWritten) override {
    onWritten(Succeeds([&] {
      Files::Write(PathOf(name), content);
      Files::Write(PathOf(name) + ".txt", description);
    }));
  }

  void ReadSavedGame(const std::string& name, const Handler<void(std::optional<std::string>)>& onRead) override {
    std::optional<std::string> content;
    Succeeds([&] { content = Files::Read(PathOf(name)); });
    onRead(content);
  }

 private:
  static std::string PathOf(const std::string& name) {
    const char* folder = std::getenv("VANTLE_CLOUD_FOLDER");
    return (folder ? folder : Directories::PersistentData() + "/cloud") + "/" + PercentEncode(name, "");
  }

  template <class Work>
  static bool Succeeds(Work work) {
    try {
      work();
      return true;
    } catch (const FileError& error) {
      Log::Warning(error.what());
      return false;
    }
  }

  bool isSignedIn = false;
};

StaticStore<std::shared_ptr<GamesService>> gamesService;

}  // namespace

GamesService& GamesService::Current() {
  if (!*gamesService) Install(std::make_shared<FolderGamesService>());
  return **gamesService;
}

void GamesService::Install(std::shared_ptr<GamesService> service) { *gamesService = std::move(service); }

}  // namespace Vantle
