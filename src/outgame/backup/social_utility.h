// Static access to the games service, and diagnostics of its leaderboards and achievements, which write what they
// find to the development log. The game's own flows use only the sign-in.
#pragma once

#include <optional>

#include "outgame/backup/games_service.h"

namespace Vantle {

struct SocialUtility {
  static constexpr const char* LeaderboardId = "LeaderBordTest001";
  static constexpr const char* AchievementId = "AchievementTest001";

  // The games service's own answer to a sign-in; nothing in the game sets it.
  static Handler<void(bool, const std::string&)>& OnCompleteHandler();

  static bool Authenticated() { return GamesService::Current().IsAuthenticated(); }
  static void Auth();
  static void Initialize();
  static void Complete(bool success, const std::string& error);

  // The local player while signed in, and while not.
  static std::optional<GamesService::User> AuthenticateUser();
  static std::optional<GamesService::User> UnAuthenticateUser();
  static bool Underage() { return GamesService::Current().LocalUser().Underage; }
  static std::vector<GamesService::User> Friends() { return GamesService::Current().Friends(); }

  static void LoadUsers() {}
  static void LoadFriends();
  static std::string CreateLeaderboard();
  static void ShowLeaderboard() { GamesService::Current().ShowLeaderboardUI(); }
  static void ReportScore(int64_t score);
  static void LoadLeaderboard();
  static std::string Create();
  static void ShowAchievementsUI() { GamesService::Current().ShowAchievementsUI(); }
  static void LoadAchievementDescriptions();
  static void LoadAchievements();
  static void ReportProgress(double progress);
};

}  // namespace Vantle
