/*
 * Calls the social helpers first signed out and then signed in, and reads the results from the log
 * they write. Auth divides the two halves, so the order of the calls matters.
 */
#include <gmock/gmock.h>

#include "outgame/backup/social_utility.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(SocialUtility, TheDiagnosticsLogWhatTheServiceAnswers) {
  SocialUtility::LoadLeaderboard();
  SocialUtility::ReportScore(120);
  SocialUtility::LoadAchievements();
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("No scores loaded")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("スコア報告は失敗しました")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("No achievements returned")));
  EXPECT_TRUE(SocialUtility::UnAuthenticateUser());

  std::vector<bool> answers;
  // Set before Auth, because the answer is checked as soon as Auth returns, with no frames run in
  // between.
  SocialUtility::OnCompleteHandler() = [&answers](bool success, const std::string&) { answers.push_back(success); };
  SocialUtility::Auth();
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_TRUE(SocialUtility::AuthenticateUser());

  SocialUtility::ReportScore(120);
  SocialUtility::ReportScore(80);
  SocialUtility::LoadLeaderboard();
  EXPECT_EQ(SocialUtility::Create(), "AchievementTest001");
  SocialUtility::ReportProgress(50);
  SocialUtility::LoadAchievements();
  SocialUtility::LoadFriends();
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("スコア 120 を次の Leaderboard に報告します。LeaderBordTest001")));
  // These are the 120 and the 80 reported after Auth; the 120 from before it failed and is not
  // counted.
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("Got 2 scores")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("\tlocal 80 ")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("achievement report : success")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("achievement report progress : failed")));  // It names none.
  // The refused progress of 50 does not show here: the created achievement stands at 100.
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("\tAchievementTest001 100 True ")));
  EXPECT_THAT(LoggedMessages(), Contains(HasSubstr("Loaded 0 friends")));
  EXPECT_THAT(LoggedMessages(), Not(Contains(HasSubstr("leaderboard laod : failed"))));
}

}  // namespace
}  // namespace Vantle
