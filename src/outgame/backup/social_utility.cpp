/*
 * Forwards static calls to the current games service and writes its answers to the log. Sign-in
 * differs: its answer goes to one shared handler, which callers reach through OnCompleteHandler().
 * Answers arrive through callbacks, so an id returned by a method here is just the constant that
 * was requested and tells nothing about success.
 */
#include "outgame/backup/social_utility.h"

#include "base/format.h"
#include "base/log.h"
#include "base/static_store.h"

namespace Vantle {
namespace {

// Complete() invokes the same object that OnCompleteHandler() hands out by reference, so a
// listener has to be set before the answer arrives.
StaticStore<Handler<void(bool, const std::string&)>> signInHandler;

// The text is passed as an argument and not as the format, so braces in a title or name from the
// service are not read as placeholders.
void Note(const std::string& text) { Log::Info("{0}", text); }

std::string Success(bool success) { return success ? "success" : "failed"; }

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

Handler<void(bool, const std::string&)>& SocialUtility::OnCompleteHandler() { return *signInHandler; }

void SocialUtility::Auth() {
  // Runs before every request, so no sign-in started here goes out ahead of the saved games
  // setting.
  Initialize();
  GamesService::Current().Authenticate([](bool success, const std::string& error) { Complete(success, error); });
}

// Saved games carry the take-over key.
void SocialUtility::Initialize() { GamesService::Current().Configure(true); }

void SocialUtility::Complete(bool success, const std::string& error) { (*signInHandler)(success, error); }

// Complements UnAuthenticateUser(): for a given sign-in state exactly one of the two returns a
// user and the other is empty.
std::optional<GamesService::User> SocialUtility::AuthenticateUser() {
  if (!Authenticated()) return std::nullopt;
  return GamesService::Current().LocalUser();
}

std::optional<GamesService::User> SocialUtility::UnAuthenticateUser() {
  if (Authenticated()) return std::nullopt;
  return GamesService::Current().LocalUser();
}

void SocialUtility::LoadFriends() {
  // The answer is only a bool, so the count is read from the service's own friend list, and only
  // after it has reported success.
  GamesService::Current().LoadFriends(
      [](bool success) { Note(success ? Format("Loaded {0} friends", Friends().size()) : "Loading friends failed"); });
}

std::string SocialUtility::CreateLeaderboard() {
  GamesService::Current().LoadScores(LeaderboardId, [](const std::optional<std::vector<GamesService::Score>>& scores) {
    Note(scores ? "leaderboard load : success" : "leaderboard laod : failed");
    // A failed load becomes an empty list, so its log line is followed by "Received 0 scores".
    const auto found = scores.value_or(std::vector<GamesService::Score>{});
    Note(Format("Received {0} scores", found.size()));
    for (const auto& score : found) Note(Format("{0} {1} {2}", score.UserId, score.FormattedValue, score.Date));
  });
  return LeaderboardId;
}

void SocialUtility::ReportScore(int64_t score) {
  Note(Format("スコア {0} を次の Leaderboard に報告します。{1}", score, LeaderboardId));
  GamesService::Current().ReportScore(score, LeaderboardId, [](bool success) {
    Note(success ? "スコア報告は成功しました" : "スコア報告は失敗しました");
  });
}

void SocialUtility::LoadLeaderboard() {
  GamesService::Current().LoadScores(LeaderboardId, [](const std::optional<std::vector<GamesService::Score>>& scores) {
    // A failed load and an empty board share one message; leaving here also keeps the dereferences
    // below valid.
    if (!scores || scores->empty()) return Note("No scores loaded");
    Note(Format("Got {0} scores", scores->size()));
    // The rows are gathered into one text, so the table is a single log entry.
    std::string text = "Leaderboard:\n";
    for (const auto& score : *scores) text += Format("\t{0} {1} {2}\n", score.UserId, score.FormattedValue, score.Date);
    Note(text);
  });
}

std::string SocialUtility::Create() {
  GamesService::Current().ReportProgress(AchievementId, 100,
                                         [](bool success) { Note("achievement report : " + Success(success)); });
  return AchievementId;
}

void SocialUtility::LoadAchievementDescriptions() {
  GamesService::Current().LoadAchievementDescriptions(
      [](const std::optional<std::vector<GamesService::AchievementDescription>>& descriptions) {
        // Only a missing answer counts as a failure. An empty list logs a count of 0 and the bare
        // heading, whereas LoadAchievements() treats empty like missing.
        if (!descriptions) return Note("Failed to load achievement descriptions");
        Note(Format("Got {0} achievement descriptions", descriptions->size()));
        std::string text = "Achievement Descriptions:\n";
        for (const auto& row : *descriptions)
          text += Format("\t{0} {1} {2}\n", row.Id, row.Title, row.UnachievedDescription);
        Note(text);
      });
}

void SocialUtility::LoadAchievements() {
  GamesService::Current().LoadAchievements([](const std::optional<std::vector<GamesService::Achievement>>& found) {
    if (!found || found->empty()) return Note("No achievements returned");
    Note(Format("Got {0} achievement instances", found->size()));
    std::string text = "My achievements:\n";
    for (const auto& row : *found) {
      text += Format("\t{0} {1} {2} {3}\n", row.Id, row.PercentCompleted, Flag(row.Completed), row.LastReportedDate);
    }
    Note(text);
  });
}

void SocialUtility::ReportProgress(double progress) {
  GamesService::Current().ReportProgress(
      "", progress, [](bool success) { Note("achievement report progress : " + Success(success)); });
}

}  // namespace Vantle
