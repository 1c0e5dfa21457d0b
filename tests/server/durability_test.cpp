// What a crash of the machine leaves: the disk as it was at the last write-through of the accounts' log. A reply that
// shows more than that is one that a restart can take back.
#include <condition_variable>
#include <future>

#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/gacha_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "server/test_client.h"

namespace Vantle::Server {
namespace {

using namespace std::chrono_literals;

// Stands in for the disk: keeps a copy of the files as each write-through leaves them, and can hold one up.
class SlowDisk {
 public:
  explicit SlowDisk(std::string folder) : folder(std::move(folder)) {
    Database::watchWriteThrough = [this](const std::string& path, bool written) {
      if (path == this->folder + "/accounts.sqlite") written ? Keep() : Wait();
    };
  }
  ~SlowDisk() {
    Release();
    Database::watchWriteThrough = nullptr;
  }

  void Hold() {
    const std::lock_guard lock(mutex);
    holding = true;
  }
  void Release() {
    const std::lock_guard lock(mutex);
    holding = false;
    changed.notify_all();
  }
  // Whether a write-through is held up.
  bool AwaitHeld(std::chrono::milliseconds most) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, most, [this] { return held; });
  }

  // The accounts' files after a crash now, in a folder of their own.
  std::string Crash() {
    const std::lock_guard lock(mutex);
    const std::string after = TestDirectory() + "/crashed" + ToText(++crashes);
    Files::MakeDirectory(after);
    for (const auto& [name, bytes] : durable) Files::Write(after + "/" + name, bytes);
    return after;
  }

 private:
  void Wait() {
    std::unique_lock lock(mutex);
    held = holding;
    changed.notify_all();
    changed.wait(lock, [this] { return !holding; });
    held = false;
  }
  void Keep() {
    const std::lock_guard lock(mutex);
    for (const char* name : {"accounts.sqlite", "accounts.sqlite-wal"})
      durable[name] = Files::Read(folder + "/" + name).value_or("");
  }

  const std::string folder;
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false, held = false;
  int crashes = 0;
  std::map<std::string, std::string> durable;
};

std::string CommentAfterRestart(const std::string& folder, int accountId) {
  Store store(folder);
  return store.Load(accountId).value().comment;
}

// One player changes the comment while the disk is slow; another looks the first one up meanwhile. Until the disk
// holds the change, a crash would take it back, so the look-up may not show it yet.
TEST(Durability, NoReplyShowsAChangeThatACrashCouldTakeBack) {
  const Settings settings = TestSettings(AccountKind::Ready);
  Api api(settings);
  TestClient writer(api), reader(api);
  const UserInformationDto profile = *writer.login.userInformationDto;
  SlowDisk disk(settings.dataFolder);
  writer.Ok(SaveProfileRequestDto{{}, profile.userName, "before"});

  disk.Hold();
  auto written = std::async(std::launch::async, [&] {
    return writer.Send(SaveProfileRequestDto{{}, profile.userName, "after"});
  });
  ASSERT_TRUE(disk.AwaitHeld(5s));
  auto lookedUp = std::async(std::launch::async, [&] {
    return reader.Send(GetFriendsSearchRequestDto{{}, 2, profile.searchUserId}).userInformationDtoList.at(0).comment;
  });
  if (lookedUp.wait_for(500ms) == std::future_status::ready) {
    const std::string shown = lookedUp.get();
    EXPECT_EQ(shown, CommentAfterRestart(disk.Crash(), profile.userId)) << "a restart took back what a reply showed";
  } else {
    EXPECT_EQ(CommentAfterRestart(disk.Crash(), profile.userId), "before");
  }

  disk.Release();
  EXPECT_EQ(written.get().resultCode, 0);
  if (lookedUp.valid()) {
    EXPECT_EQ(lookedUp.get(), "after");
  }
  EXPECT_EQ(CommentAfterRestart(disk.Crash(), profile.userId), "after");
}

// While the disk holds up one player's change, another player's request, which reads nothing of it, is answered.
TEST(Durability, ARequestWaitsOnlyForTheChangesThatItSaw) {
  const Settings settings = TestSettings(AccountKind::Ready);
  Api api(settings);
  TestClient writer(api), other(api);
  SlowDisk disk(settings.dataFolder);
  disk.Hold();
  auto written = std::async(std::launch::async, [&] {
    return writer.Send(SaveProfileRequestDto{{}, writer.login.userInformationDto->userName, "held up"});
  });
  ASSERT_TRUE(disk.AwaitHeld(5s));
  auto read = std::async(std::launch::async, [&] { return other.Send(GetMyOrdersRequestDto{}); });
  EXPECT_EQ(read.wait_for(2s), std::future_status::ready) << "it waited for the other account's change";
  disk.Release();
  EXPECT_EQ(read.get().resultCode, 0);
  EXPECT_EQ(written.get().resultCode, 0);
}

// The holdings of the newest player are told only once the disk holds them, and meanwhile that player is answered.
TEST(Durability, TellingTheHoldingsHoldsUpNoRequestOfTheirPlayer) {
  const Settings settings = TestSettings(AccountKind::Ready);
  Api api(settings);
  TestClient writer(api), newest(api);
  SlowDisk disk(settings.dataFolder);
  disk.Hold();
  auto written = std::async(std::launch::async, [&] {
    return writer.Send(SaveProfileRequestDto{{}, writer.login.userInformationDto->userName, "held up"});
  });
  ASSERT_TRUE(disk.AwaitHeld(5s));
  auto holdings = std::async(std::launch::async, [&] { return api.DescribeHoldings(); });
  EXPECT_EQ(holdings.wait_for(300ms), std::future_status::timeout) << "told before the disk held it";
  auto read = std::async(std::launch::async, [&] { return newest.Send(GetMyOrdersRequestDto{}); });
  EXPECT_EQ(read.wait_for(2s), std::future_status::ready) << "the player waited while its holdings were told";
  disk.Release();
  EXPECT_EQ(read.get().resultCode, 0);
  EXPECT_EQ(written.get().resultCode, 0);
  EXPECT_NE(holdings.get().find("gold "), std::string::npos) << "no holdings told";
}

// A scout whose write-through fails may stand, so it is not refused: the client is asked to try again, and the same
// request then gets the scout that was paid for, once. A login is told the same.
TEST(Durability, AChangeThatTheDiskMayNotHoldIsAskedForAgain) {
  const Settings settings = TestSettings(AccountKind::Veteran);
  Api api(settings);
  TestClient client(api);
  ExpectLoggedError("cannot write the accounts' log to the disk");
  const GameData game = GameData::Load(settings.contentFolder);
  const MasterGachaDto& gacha = *FindBy(game.gachas, &MasterGachaDto::itemId, ItemId::Diamonds);
  const int diamonds = client.login.userDto->chargeMoney;

  api.FailNextWriteThrough();
  EXPECT_EQ(client.Send(SaveGachaRequestDto{{}, gacha.id, 1}).resultCode, ResultCode::REQUEST_SERVER_TIME_OUT);
  const SaveGachaResponseDto retried = client.Send(SaveGachaRequestDto{{}, gacha.id, 1}, true);
  ASSERT_EQ(retried.resultCode, 0);
  ASSERT_EQ(retried.userCharacterDtoList.size(), 1u);
  const LoginResponseDto after = client.LogIn();
  EXPECT_EQ(after.userDto->chargeMoney, diamonds - gacha.amount);
  EXPECT_TRUE(FindBy(after.userCharacterDtoList, &UserCharacterDto::id, retried.userCharacterDtoList[0].id));

  api.FailNextWriteThrough();
  EXPECT_EQ(client.Send(LoginRequestDto{{}, client.uuId}).resultCode, ResultCode::REQUEST_SERVER_TIME_OUT);
  const LoginResponseDto login = client.Send(LoginRequestDto{{}, client.uuId}, true);
  EXPECT_EQ(login.resultCode, 0);
  EXPECT_FALSE(login.sessionKey.empty());
}

}  // namespace
}  // namespace Vantle::Server
