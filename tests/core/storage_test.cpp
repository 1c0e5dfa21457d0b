/*
 * Checks that saved records survive interrupted saves, damage and deletion, and that the bytes of
 * a damaged file are kept instead of being lost. LocalStorage keeps a record's file and the copy
 * from before its last save, so tests set up a history with SaveToFile and then damage either one
 * directly through BlobStore, which leaves the other as it was. What a load does with damage
 * depends on the record type: it returns null or a fresh record. ContentsOfAllFiles then looks for
 * the damaged bytes under whatever name they now have.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "core/storage/asset_bundle_management_data.h"
#include "core/storage/back_up_data.h"
#include "core/storage/local_storage.h"
#include "core/storage/player_prefs_utils.h"
#include "core/storage/sha256.h"
#include "core/storage/user_local_data.h"
#include "engine/platform/blob_store.h"
#include "engine/platform/preferences.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

// A minimal record for following the life of a file: Initialize marks a newly created record with
// turn 1, and Expand marks one that was read from an existing file.
struct Checkpoint : ILocalStorageData {
  static constexpr const char* TypeName = "Checkpoint";
  // With false, an unreadable file makes the load return null instead of a new record.
  static constexpr bool StartsAfreshWhenUnreadable = false;

  int turn = 0;
  // Left out of VANTLE_FIELDS, so it is not saved and tells only whether Expand ran on this very
  // object.
  bool expanded = false;
  VANTLE_FIELDS(turn)

  void Initialize() override { turn = 1; }
  void Expand() override { expanded = true; }
};

// Reads the raw bytes past LocalStorage, so looking at them neither restores nor moves a damaged
// file.
template <class T>
std::string SavedBytes() {
  return BlobStore::Load(LocalStorage::GetFileName<T>()).value();
}

// Collects contents without names, so that a test can find bytes that were set aside without
// knowing what the file is called.
std::vector<std::string> ContentsOfAllFiles() {
  std::vector<std::string> contents;
  for (const auto& name : Files::ListRecursive(TestDirectory()))
    contents.push_back(*Files::Read(TestDirectory() + "/" + name));
  return contents;
}

TEST(LocalStorage, NamesFilesByAKeyedHash) {
  EXPECT_EQ(SHA256::Hash("what do ya want for nothing?", "Jefe"),  // RFC 4231, case 2.
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_NE(LocalStorage::GetFileName<UserLocalData>(), LocalStorage::GetFileName<BackUpData>());
}

TEST(LocalStorage, TheFirstLoadCreatesTheFileAndLaterOnesExpandIt) {
  // This load finds no file, so it creates one through Initialize and does not call Expand; the
  // load after it reads that file and does.
  EXPECT_FALSE(LocalStorage::LoadFromFile<Checkpoint>()->expanded);
  ASSERT_TRUE(LocalStorage::ExistsFile<Checkpoint>());
  const auto loaded = LocalStorage::LoadFromFile<Checkpoint>();
  EXPECT_EQ(loaded->turn, 1);
  EXPECT_TRUE(loaded->expanded);
  LocalStorage::DeleteFile<Checkpoint>();
  EXPECT_FALSE(LocalStorage::ExistsFile<Checkpoint>());
}

TEST(LocalStorage, KeepsTheUserRecord) {
  auto user = LocalStorage::LoadFromFile<UserLocalData>();
  EXPECT_FALSE(user->optionPayload);
  user->uuId = "key";
  // Five billion does not fit into 32 bits, so a narrower field anywhere on the way to the file
  // and back would change it.
  user->characterBookReadingTime[7] = 5'000'000'000;
  user->optionPayload = std::make_shared<OptionPayload>(0.1f, 0.2f, 0.3f, false, 2);
  LocalStorage::SaveToFile(user);

  user = LocalStorage::LoadFromFile<UserLocalData>();
  EXPECT_EQ(user->uuId, "key");
  EXPECT_EQ(user->characterBookReadingTime.At(7), 5'000'000'000);
  EXPECT_EQ(user->optionPayload->VoiceValue, 0.3f);
}

TEST(LocalStorage, ASaveThatIsCutOffLeavesTheEarlierFile) {
  UserLocalData user;
  user.uuId = "old";
  LocalStorage::SaveToFile(user);
  user.uuId = "new";

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error, which SaveToFile turns into a FileError.
  const auto usualHandler = signal(SIGXFSZ, SIG_IGN);
  // Both ids have three letters, so the new record is as long as the old one and each limit tried
  // here is too short for it. The cuts fall at 0, 13, 26 and so on.
  for (rlim_t length = 0; length < SavedBytes<UserLocalData>().size(); length += 13) {
    // Only the soft limit is lowered; the hard one keeps its value so that the soft one can be
    // raised again.
    const rlimit cut{length, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cut);
    EXPECT_THROW(LocalStorage::SaveToFile(user), FileError);
    // The limit holds for the whole process, so it is lifted before the load and before the test
    // reports anything to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "old");
  }
  signal(SIGXFSZ, usualHandler);
}

// One shared list, so that the bytes a test writes are the same ones that it later looks for among
// the files.
const std::vector<std::string>& DamagedBytes() {
  static const std::vector<std::string> damaged{"\x8b\xa4uuId\xa3k", "", "\xc0", "not a record"};
  return damaged;
}

// Two calls in a row leave the second record in the file and the first in the previous copy.
void SaveUser(const std::string& uuId) {
  UserLocalData user;
  user.uuId = uuId;
  LocalStorage::SaveToFile(user);
}

TEST(LocalStorage, ADamagedFileGivesWayToTheCopyBeforeItsLastSave) {
  for (const auto& bytes : DamagedBytes()) {
    SaveUser("older");
    SaveUser("newer");
    // Written past LocalStorage, so the previous copy still holds "older"; a save through
    // SaveToFile would have moved "newer" there.
    BlobStore::Save(LocalStorage::GetFileName<UserLocalData>(), bytes);
    EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "older");
    EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "older");  // Restored, not read aside each time.
  }
  EXPECT_THAT(ContentsOfAllFiles(), testing::IsSupersetOf(DamagedBytes()));
  EXPECT_THAT(LoggedMessages(), testing::Contains(testing::HasSubstr("its previous copy took its place")));
}

TEST(LocalStorage, AUserFileWithNoReadableCopyStaysAndGivesNothing) {
  ExpectLoggedError("UserLocalData is unreadable");
  for (const auto& bytes : DamagedBytes()) {
    SaveUser("key");
    BlobStore::Save(LocalStorage::GetFileName<UserLocalData>(), bytes);
    // The copy has to be damaged as well, or the load would restore it and return a record.
    BlobStore::Save(LocalStorage::GetPreviousFileName<UserLocalData>(), "\xc1");
    EXPECT_FALSE(LocalStorage::LoadFromFile<UserLocalData>());
    EXPECT_FALSE(LocalStorage::LoadFromFile<UserLocalData>());
    // Neither load has touched the file: an unreadable user record stays in place until something
    // is saved over it.
    EXPECT_EQ(SavedBytes<UserLocalData>(), bytes);

    // A record saved in its place, as a take-over does, moves the damaged bytes aside and keeps them.
    SaveUser("taken over");
    EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "taken over");
  }
  EXPECT_THAT(ContentsOfAllFiles(), testing::IsSupersetOf(DamagedBytes()));
  // Each damage is reported once, however often the file is read.
  const auto messages = LoggedMessages();
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& message) { return Contains(message, "it stays at"); }),
            DamagedBytes().size());
}

// A player who starts with new data leaves both damaged copies aside, never deleted, and the next load starts afresh.
TEST(LocalStorage, SettingAsideKeepsTheDamagedBytesAndStartsAfresh) {
  ExpectLoggedError("UserLocalData is unreadable");
  BlobStore::Save(LocalStorage::GetFileName<UserLocalData>(), "\xc1 file");
  BlobStore::Save(LocalStorage::GetPreviousFileName<UserLocalData>(), "\xc1 previous");
  EXPECT_FALSE(LocalStorage::LoadFromFile<UserLocalData>());

  // The load before this returned null and the one after it succeeds, because neither the file nor
  // its copy is left in the way and a new record is created.
  LocalStorage::SetAsideFiles<UserLocalData>();
  const auto fresh = LocalStorage::LoadFromFile<UserLocalData>();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->uuId, "");
  EXPECT_THAT(ContentsOfAllFiles(), testing::IsSupersetOf({"\xc1 file", "\xc1 previous"}));
}

// With the file gone, a damaged previous copy is still the account's only trace: no fresh record, which would log in
// as a new account, and the save that replaces that copy later keeps its bytes aside.
TEST(LocalStorage, AUserFileWhoseOnlyCopyIsDamagedIsNotTakenForAFirstLaunch) {
  ExpectLoggedError("UserLocalData is unreadable");
  BlobStore::Save(LocalStorage::GetPreviousFileName<UserLocalData>(), "\x81\xa4uuId");
  EXPECT_FALSE(LocalStorage::LoadFromFile<UserLocalData>());
  // The failed load must not have created a file, since the next load would take that for the
  // account.
  EXPECT_FALSE(LocalStorage::ExistsFile<UserLocalData>());

  SaveUser("taken over");
  // The first save has no file to keep as the previous copy. The second does, so it is the one
  // that has to replace the damaged copy.
  SaveUser("taken over");
  EXPECT_EQ(LocalStorage::LoadFromFile<UserLocalData>()->uuId, "taken over");
  EXPECT_THAT(ContentsOfAllFiles(), testing::Contains("\x81\xa4uuId"));
}

TEST(LocalStorage, OtherRecordsStartAfreshBesideTheirDamagedFile) {
  ExpectLoggedError("BackUpData is unreadable");
  BlobStore::Save(LocalStorage::GetFileName<BackUpData>(), "\xc1");
  // Where a user record gives null, this type gives a new, empty record at once, and the damaged
  // bytes still remain on disk.
  EXPECT_EQ(LocalStorage::LoadFromFile<BackUpData>()->id, "");
  EXPECT_THAT(ContentsOfAllFiles(), testing::Contains("\xc1"));
}

TEST(LocalStorage, DeletingAFileDeletesItsPreviousCopy) {
  auto checkpoint = LocalStorage::LoadFromFile<Checkpoint>();
  // After these saves the file holds turn 5 and the copy turn 4. If the copy outlived the
  // deletion, the next load would bring back 4 instead of the initial 1.
  for (const int turn : {4, 5}) {
    checkpoint->turn = turn;
    LocalStorage::SaveToFile(checkpoint);
  }
  LocalStorage::DeleteFile<Checkpoint>();
  EXPECT_EQ(LocalStorage::LoadFromFile<Checkpoint>()->turn, 1);
}

TEST(LocalStorage, AnUnreadableCheckpointGivesNothing) {
  ExpectLoggedError("Checkpoint is unreadable");
  BlobStore::Save(LocalStorage::GetFileName<Checkpoint>(), "\x81\xa4turn");
  EXPECT_FALSE(LocalStorage::LoadFromFile<Checkpoint>());
  // Unlike the user's file, an unreadable checkpoint does not stay under its name, so it no longer
  // counts as existing.
  EXPECT_FALSE(LocalStorage::ExistsFile<Checkpoint>());
}

TEST(BackUpData, APasswordFoundInTheClearIsEncryptedByTheNextSave) {
  const OrderedMap<std::string, std::string> clear{{"id", "A1"}, {"password", "hunter22"}};
  // Packs a plain map by hand, since saving a BackUpData would encrypt the password already. The
  // load has to accept the clear text for the next line to save it encrypted.
  BlobStore::Save(LocalStorage::GetFileName<BackUpData>(), PackKeyed(clear));
  LocalStorage::SaveToFile(LocalStorage::LoadFromFile<BackUpData>());

  EXPECT_FALSE(Contains(SavedBytes<BackUpData>(), "hunter22"));
  const auto loaded = LocalStorage::LoadFromFile<BackUpData>();
  EXPECT_EQ(loaded->id, "A1");
  EXPECT_EQ(loaded->password, "hunter22");
}

TEST(BackUpData, AChangedCipherTextIsNeverTakenForThePassword) {
  ExpectLoggedError("does not decrypt");
  BackUpData data;
  data.password = "hunter22";
  std::string bytes = MessagePackUtil::Pack(data);
  char& digit = bytes[bytes.size() - 10];
  // Swaps in a different letter whatever stood there, so the byte is sure to change. The password
  // then comes back empty, not garbled.
  digit = digit == 'A' ? 'B' : 'A';
  BlobStore::Save(LocalStorage::GetFileName<BackUpData>(), bytes);
  EXPECT_EQ(LocalStorage::LoadFromFile<BackUpData>()->password, "");
}

TEST(AssetBundleManagementDataManager, SavesUpdatesAndDropsItsCopy) {
  auto* manager = AssetBundleManagementDataManager::GetInstance();
  manager->Update(5, 1);
  manager->Update(6, 1);
  // Updates entry 5 in place, which is why two entries and not three are read back.
  manager->Update(5, 2);
  manager->Save();
  // Save lets go of the list in memory, so the checks after Load see what was really written.
  EXPECT_FALSE(manager->AssetBundleVersionDataList());
  manager->Load();
  EXPECT_EQ(manager->AssetBundleVersionDataList()->size(), 2u);
  EXPECT_EQ(manager->Get(5)->version, 2);
}

TEST(PlayerPrefsUtils, AnUnsetOrDamagedSettingCountsAsNone) {
  EXPECT_FALSE(PlayerPrefsUtils::GetObject<AssetBundleVersionData>("key"));
  PlayerPrefsUtils::SetObject("key", AssetBundleVersionData{3, 4});
  EXPECT_EQ(PlayerPrefsUtils::GetObject<AssetBundleVersionData>("key")->version, 4);
  Preferences::SetString("key", R"({"id":3,"version":[]})");
  // The id is fine, but one field of the wrong type voids the whole object.
  EXPECT_FALSE(PlayerPrefsUtils::GetObject<AssetBundleVersionData>("key"));
}

}  // namespace
}  // namespace Vantle
