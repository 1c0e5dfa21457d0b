/*
 * Drives the account services against a scripted server and checks what they leave on the device
 * and in the player. The fixture first saves a key, a backup record and a suspended run, so a test
 * can tell a take-over that replaced them from one that left them alone. Each test scripts its
 * replies first, then starts a service and runs the exchanges to their end before it looks at any
 * result.
 */
#include "core/application/application_status.h"
#include "core/storage/back_up_data.h"
#include "core/storage/in_game_suspend_data_file.h"
#include "core/storage/local_storage.h"
#include "core/storage/user_local_data.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/result_code.h"
#include "domain/player/player.h"
#include "net/support/network_fixture.h"
#include "services/account/save_generate_inquiry_key_request_service.h"
#include "services/account/set_backup_user_service.h"
#include "services/account/set_userfile_service.h"

namespace Vantle {
namespace {

// Stands for any suspended run: it is saved and looked up by its type, and its content plays no
// part in the tests.
struct SomeCheckpoint : InGameSuspendDataFile {
  int wave = 1;
  VANTLE_FIELDS(wave)
};

class AccountServices : public NetworkTest {
 protected:
  AccountServices() {
    UserLocalData user;
    user.uuId = "own-key";
    LocalStorage::SaveToFile(user);
    LocalStorage::SaveToFile(BackUpData());
    LocalStorage::SaveToFile(SomeCheckpoint());
  }

  // Nothing if the service did not report.
  std::optional<bool> TakeOver(const ScriptedReply& reply) {
    server.Answer(GetBackupUserRequestDto::Path, reply);
    std::optional<bool> outcome;
    auto service = std::make_shared<SetBackupUserService>();
    service->OnCompleteHandler = [&](bool isSuccess) { outcome = isSuccess; };
    // The exchange empties the local pointer before Set runs, so the caller's last reference dies
    // with this statement. The service has to stay alive by itself until the reply is in.
    std::exchange(service, nullptr)->Set("backup-key", "password");
    // The handler writes to a local by reference, so the exchanges must end before this method
    // returns.
    FinishExchanges();
    return outcome;
  }

  static std::string SavedKey() { return LocalStorage::LoadFromFile<UserLocalData>()->uuId; }
};

TEST_F(AccountServices, ATakeOverSwapsTheKeyAndDropsWhatBelongedToTheOldAccount) {
  EXPECT_EQ(TakeOver({.Body = R"({"uuId":"other-key"})"}), true);
  EXPECT_EQ(server.Received().back().Body,
            R"({"buildVersion":"1.3.0","osType":1,"backupKey":"backup-key","password":"password"})");
  EXPECT_EQ(SavedKey(), "other-key");
  EXPECT_FALSE(LocalStorage::ExistsFile<SomeCheckpoint>());
  EXPECT_FALSE(LocalStorage::ExistsFile<BackUpData>());
}

TEST_F(AccountServices, AFailedTakeOverChangesNothingOnTheDevice) {
  EXPECT_EQ(TakeOver(ScriptedReply::WithCode(ResultCode::INVALID_KEY)), false);
  // A success code without a key in the reply still counts as a failed take-over.
  EXPECT_EQ(TakeOver(ScriptedReply::WithCode(ResultCode::SUCCESS)), false);
  // For this code the handler is not called at all, unlike the two failures above, which report
  // false.
  EXPECT_EQ(TakeOver(ScriptedReply::WithCode(ResultCode::BACKUPKEY_AUTH_FAILED)), std::nullopt);
  // From here on the reply is a good one, so it is the completed login alone that keeps the key
  // from being swapped and the handler from being called.
  ApplicationStatus::SetLoginComplete();
  EXPECT_EQ(TakeOver({.Body = R"({"uuId":"other-key"})"}), std::nullopt);

  EXPECT_EQ(SavedKey(), "own-key");
  EXPECT_TRUE(LocalStorage::ExistsFile<SomeCheckpoint>());
  EXPECT_TRUE(LocalStorage::ExistsFile<BackUpData>());
}

TEST_F(AccountServices, TheProfileChangesOnlyOnceTheServerHasAcceptedIt) {
  const auto player = std::make_shared<Player>();
  PlayerRepository().Set(player);
  // The refusal holds for one request, so the second Set below gets the server's usual answer.
  server.AnswerOnce(SaveProfileRequestDto::Path, ScriptedReply::WithCode(ResultCode::NAME_IS_NG_WORD));
  std::make_shared<SetUserfileService>()->Set("rude", "", 4, 1);
  FinishExchanges();
  EXPECT_EQ(player->Name, "");
  // The left button of the refusal's popup leads back to the profile form.
  ui->PressLeft();
  EXPECT_EQ(ui->Shown, Popup::UserProfile);

  std::make_shared<SetUserfileService>()->Set("あおい", "よろしく", 4, 2);
  FinishExchanges();
  EXPECT_EQ(player->Name + player->Comment, "あおいよろしく");
  EXPECT_EQ(player->SupportUserCharacterId, 4);
  EXPECT_EQ(player->Sex, 2);
}

TEST_F(AccountServices, TheInquiryKeyArrivesAfterTheCallerHasDroppedTheService) {
  server.Answer(SaveGenerateInquiryKeyRequestDto::Path, {.Body = R"({"inquiryKey":"Q-17"})"});
  std::string key;
  auto service = std::make_shared<SaveGenerateInquiryKeyRequestService>();
  service->OnCompleteHandler = [&](const std::string& issued) { key = issued; };
  std::exchange(service, nullptr)->Get();
  FinishExchanges();
  EXPECT_EQ(key, "Q-17");
}

}  // namespace
}  // namespace Vantle
