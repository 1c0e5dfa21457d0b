/*
 * Implements the games service without a platform and hands out whichever service is installed.
 * Callbacks run before the method that takes them returns, so a caller must have its own state
 * ready before the call. Scores and achievements are refused until Authenticate has run, whereas
 * saved games depend only on the flag set by Configure.
 */
#include "outgame/backup/games_service.h"

#include <algorithm>
#include <cstdlib>

#include "base/clock.h"
#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/static_store.h"
#include "base/text.h"
#include "engine/platform/directories.h"

namespace Vantle {
namespace {

// Signs in at once, as one local player without friends. Saved games are files of a folder; leaderboards and
// achievements last as long as the process, and no screen shows them.
class FolderGamesService final : public GamesService {
 public:
  void Configure(bool withSavedGames) override { hasSavedGames = withSavedGames; }
  bool IsAuthenticated() const override { return isSignedIn; }
  void Authenticate(const Handler<void(bool, const std::string&)>& onResult) override {
    // Set before the callback, which may ask IsAuthenticated or go straight on to a call that
    // needs the sign-in.
    isSignedIn = true;
    onResult(true, "");
  }
  User LocalUser() const override { return isSignedIn ? User{.Id = "local", .Name = "local"} : User{}; }
  std::vector<User> Friends() const override { return {}; }

  void WriteSavedGame(const std::string& name, const std::string& description, const std::string& content,
                      const Handler<void(bool)>& onWritten) override {
    // With saved games off, nothing is written and the answer is false. The content goes first, so
    // a failure on the description also answers false, with the content already written.
    onWritten(hasSavedGames && Succeeds([&] {
                Files::Write(PathOf(name), content);
                Files::Write(PathOf(name) + ".txt", description);
              }));
  }

  void ReadSavedGame(const std::string& name, const Handler<void(std::optional<std::string>)>& onRead) override {
    if (!hasSavedGames) Log::Warning("savedGameClient is null.");
    std::optional<std::string> content;
    // If the read throws, the assignment never happens and the caller gets nothing, just as with
    // saved games off.
    if (hasSavedGames) Succeeds([&] { content = Files::Read(PathOf(name)); });
    onRead(content);
  }

  void LoadFriends(const Handler<void(bool)>& onLoaded) override { onLoaded(isSignedIn); }

  void LoadScores(const std::string& leaderboardId,
                  const Handler<void(std::optional<std::vector<Score>>)>& onLoaded) override {
    // A refusal is nullopt, while a known sign-in with no scores on the board gives an empty list.
    if (!isSignedIn || leaderboardId.empty()) return onLoaded(std::nullopt);
    std::vector<Score> found;
    for (const auto& [board, score] : scores) {
      if (board == leaderboardId) found.push_back(score);
    }
    onLoaded(found);
  }

  void ReportScore(int64_t score, const std::string& leaderboardId, const Handler<void(bool)>& onReported) override {
    if (!isSignedIn || leaderboardId.empty()) return onReported(false);
    // Reports are added, not merged: 50 and then 30 on one board leaves two rows, in that order.
    scores.emplace_back(leaderboardId, Score{LocalUser().Id, score, ToText(score), DateTime::Now().ToString()});
    onReported(true);
  }

  void ShowLeaderboardUI() override { Log::Info("The stand-in games service has no leaderboard screen."); }

  void ReportProgress(const std::string& achievementId, double percent,
                      const Handler<void(bool)>& onReported) override {
    if (!isSignedIn || achievementId.empty()) return onReported(false);
    const auto found = std::find_if(achievements.begin(), achievements.end(),
                                    [&](const Achievement& row) { return row.Id == achievementId; });
    // The reference points into the vector, so it must not be kept beyond this call: a later
    // emplace_back can move the rows.
    Achievement& achievement = found != achievements.end() ? *found : achievements.emplace_back();
    achievement.Id = achievementId;
    // Progress never goes down: 40 reported after 60 leaves 60. Nothing caps it either, so 120 is
    // kept as 120 and counts as completed.
    achievement.PercentCompleted = std::max(achievement.PercentCompleted, percent);
    achievement.Completed = achievement.PercentCompleted >= 100;
    achievement.LastReportedDate = DateTime::Now().ToString();
    onReported(true);
  }

  void LoadAchievementDescriptions(
      const Handler<void(std::optional<std::vector<AchievementDescription>>)>& onLoaded) override {
    if (!isSignedIn) return onLoaded(std::nullopt);
    std::vector<AchievementDescription> descriptions;
    // Only achievements already reported in this process are known, and the ID doubles as the
    // title.
    for (const Achievement& achievement : achievements) descriptions.push_back({achievement.Id, achievement.Id, ""});
    onLoaded(descriptions);
  }

  void LoadAchievements(const Handler<void(std::optional<std::vector<Achievement>>)>& onLoaded) override {
    onLoaded(isSignedIn ? std::optional(achievements) : std::nullopt);
  }

  void ShowAchievementsUI() override { Log::Info("The stand-in games service has no achievements screen."); }

 private:
  static std::string PathOf(const std::string& name) {
    // Looked up at each call. The name is encoded before it joins the folder, as callers pass
    // Base64 text, whose alphabet includes the slash.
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
  // On by default, so saved games work even if Configure is never called.
  bool hasSavedGames = true;
  std::vector<std::pair<std::string, Score>> scores;
  std::vector<Achievement> achievements;
};

StaticStore<std::shared_ptr<GamesService>> gamesService;

}  // namespace

GamesService& GamesService::Current() {
  // Made on the first request only. Another service should be installed before that, or the
  // sign-in and scores gathered here are lost with the replaced one.
  if (!*gamesService) Install(std::make_shared<FolderGamesService>());
  // The reference must not be kept across an Install, which can destroy the service behind it.
  return **gamesService;
}

void GamesService::Install(std::shared_ptr<GamesService> service) { *gamesService = std::move(service); }

}  // namespace Vantle
