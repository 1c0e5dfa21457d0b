// The platform's games service: a sign-in, saved games in the player's cloud storage, leaderboards and achievements.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/handler.h"

namespace Vantle {

class GamesService {
 public:
  struct User {
    std::string Id;
    std::string Name;
    bool Underage = false;
  };

  struct Score {
    std::string UserId;
    int64_t Value = 0;
    std::string FormattedValue;
    std::string Date;
  };

  struct Achievement {
    std::string Id;
    double PercentCompleted = 0;
    bool Completed = false;
    std::string LastReportedDate;
  };

  struct AchievementDescription {
    std::string Id;
    std::string Title;
    std::string UnachievedDescription;
  };

  // Unless another is installed, a stand-in whose cloud is the folder VANTLE_CLOUD_FOLDER, or "cloud" beside the saves.
  static GamesService& Current();
  static void Install(std::shared_ptr<GamesService> service);

  virtual ~GamesService() = default;

  virtual void Configure(bool withSavedGames) = 0;
  virtual bool IsAuthenticated() const = 0;
  // The outcome shows in IsAuthenticated, now or later, and in the callback, which a refusal may never reach.
  virtual void Authenticate(const Handler<void(bool, const std::string& error)>& onResult) = 0;
  virtual User LocalUser() const = 0;
  virtual std::vector<User> Friends() const = 0;

  virtual void WriteSavedGame(const std::string& name, const std::string& description, const std::string& content,
                              const Handler<void(bool)>& onWritten) = 0;
  virtual void ReadSavedGame(const std::string& name, const Handler<void(std::optional<std::string>)>& onRead) = 0;

  // Each answers once; nothing means that the service refused.
  virtual void LoadFriends(const Handler<void(bool)>& onLoaded) = 0;
  virtual void LoadScores(const std::string& leaderboardId,
                          const Handler<void(std::optional<std::vector<Score>>)>& onLoaded) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, const Handler<void(bool)>& onReported) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent,
                              const Handler<void(bool)>& onReported) = 0;
  virtual void LoadAchievementDescriptions(
      const Handler<void(std::optional<std::vector<AchievementDescription>>)>& onLoaded) = 0;
  virtual void LoadAchievements(const Handler<void(std::optional<std::vector<Achievement>>)>& onLoaded) = 0;
  virtual void ShowAchievementsUI() = 0;
};

}  // namespace Vantle
