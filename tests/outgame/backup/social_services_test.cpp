/*
 * Restores a cloud backup against a scripted server and checks the message in the alert popup. The
 * fixture signs in and stores a save first; each test then sets one condition and calls Restore,
 * which drives the service until its exchange is over and the mask is down.
 */
#include <gtest/gtest.h>

#include "base/crypto.h"
#include "core/application/application_status.h"
#include "engine/layout/layouts.h"
#include "engine/support/frames.h"
#include "engine/widgets/label.h"
#include "net/support/network_fixture.h"
#include "outgame/backup/games_service.h"
#include "outgame/backup/social_services.h"
#include "ui/framework/ui_mask_manager.h"
#include "ui/popups/alert_popup.h"
#include "ui/support/main_scene_fixture.h"

namespace Vantle {
namespace {

class CloudRestore : public NetworkTest {
 protected:
  CloudRestore() {
    PlaceMainScene();
    Layouts::Build(R"(<group component="SocialAuthenticateManager"/>)");
    GamesService& cloud = GamesService::Current();
    cloud.Authenticate([](bool, const std::string&) {});
    cloud.WriteSavedGame(Crypto::ToBase64("BackupKey"), "", "0123456789abcdef", [](bool) {});
  }

  // The message that the player is shown, once the mask is down.
  std::string Restore() {
    const auto mask = UIMaskManager::GetInstance()->UIFrontMask;
    RunSocialService(*std::make_shared<SocialRestoreService>(), mask);
    // These frames let the service get going before FinishExchanges completes its requests; the
    // later ones let the answer reach the popup and the mask.
    RunFrames(3);
    FinishExchanges();
    RunFrames(3);
    EXPECT_FALSE(mask->IsEnabled());
    return AlertPopup::GetInstance()->GetNode()->Find("message")->GetComponent<Label>()->Text;
  }
};

TEST_F(CloudRestore, WhileLoggedInItSendsNothingAndSaysSo) {
  ApplicationStatus::SetLoginComplete();
  EXPECT_EQ(Restore(), "データの読み込みに失敗しました");
  // The message alone does not tell where the restore stopped; the empty path list shows that no
  // request left.
  EXPECT_TRUE(server.ReceivedPaths().empty());
}

TEST_F(CloudRestore, AKeyThatTheServerDoesNotKnowIsAnInvalidId) {
  server.Answer("/player/getBackupUser", ScriptedReply::WithCode(5));
  EXPECT_EQ(Restore(), "無効なIDです");
}

}  // namespace
}  // namespace Vantle
