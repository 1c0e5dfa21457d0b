// Requests of different accounts run side by side; requests that touch two accounts lose no change of either.
#include <future>
#include <thread>

#include "base/crypto.h"

#include "data/wire/endpoints/friend_dto.h"
#include "data/wire/endpoints/login_dto.h"
#include "data/wire/endpoints/mission_dto.h"
#include "data/wire/endpoints/player_dto.h"
#include "data/wire/endpoints/reward_dto.h"
#include "server/test_client.h"

namespace Vantle::Server {
namespace {

using namespace std::chrono_literals;

// Another program holds the file's write lock, so that one player's change waits for it. Meanwhile another player's
// request is answered: it waits for no commit but its own.
TEST(SideBySide, AChangeThatWaitsForTheFileHoldsUpNoOtherAccount) {
  const Settings settings = TestSettings(AccountKind::Ready);
  Api api(settings);
  TestClient writer(api), reader(api);
  const std::string name = writer.login.userInformationDto->userName;
  Database elsewhere(settings.dataFolder + "/accounts.sqlite");
  elsewhere.Run("BEGIN IMMEDIATE");

  auto written = std::async(std::launch::async, [&] { return writer.Send(SaveProfileRequestDto{{}, name, "later"}); });
  ASSERT_EQ(written.wait_for(300ms), std::future_status::timeout) << "the change did not wait for the file";
  const auto start = std::chrono::steady_clock::now();
  auto read = std::async(std::launch::async, [&] { return reader.Send(GetMyOrdersRequestDto{}); });
  const bool answeredMeanwhile = read.wait_for(2s) == std::future_status::ready;
  const double waited = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  elsewhere.Run("ROLLBACK");

  EXPECT_TRUE(answeredMeanwhile) << "the other account's request waited " << waited << " ms for the change";
  EXPECT_EQ(read.get().resultCode, 0);
  EXPECT_EQ(written.get().resultCode, 0);
  EXPECT_EQ(writer.LogIn().userInformationDto->comment, "later");
}

// A new account whose commit finds that another program wrote the file meanwhile is made again, and counts against
// the caller's allowance of new accounts once.
TEST(SideBySide, ANewAccountMadeAgainCountsOnceAgainstTheAllowance) {
  Settings settings = TestSettings(AccountKind::Ready);
  settings.tries.newAccounts = 2;
  Api api(settings);
  TestClient client(api);  // Its account is the first of the two.
  Database elsewhere(settings.dataFolder + "/accounts.sqlite");
  elsewhere.Run("BEGIN IMMEDIATE");
  auto made = std::async(std::launch::async, [&] { return client.Send(CreateUniqueKeyRequestDto{}); });
  ASSERT_EQ(made.wait_for(300ms), std::future_status::timeout) << "the new account did not wait for the file";
  elsewhere.Run("INSERT OR REPLACE INTO settings VALUES ('elsewhere', 'written')");
  elsewhere.Run("COMMIT");
  const CreateUniqueKeyResponseDto reply = made.get();
  EXPECT_EQ(reply.resultCode, 0) << "its second run counted against the allowance again";
  EXPECT_FALSE(reply.uuId.empty());
  EXPECT_EQ(client.Send(CreateUniqueKeyRequestDto{}).resultCode, ResultCode::FAILED) << "a third one was allowed";
}

// A take-over tried with a wrong password makes the password's slow hash without holding the owner's account, so
// that the owner is answered meanwhile.
TEST(SideBySide, APasswordHashHoldsNoAccount) {
  Api api(TestSettings(AccountKind::Ready));
  TestClient owner(api), guesser(api);
  const std::string key = owner.Ok(GenerateBackupKeyRequestDto{{}, 1, "clockwork-owl"}).backupKey;
  const auto hashStart = std::chrono::steady_clock::now();
  Crypto::HashPassword("a guess", "a salt");
  const auto hashTime = std::chrono::steady_clock::now() - hashStart;

  // The owner's wait is weighed against the guess's own time, taken meanwhile: a busy machine slows both alike.
  std::chrono::steady_clock::duration guessTime{};
  auto guessed = std::async(std::launch::async, [&] {
    const auto sent = std::chrono::steady_clock::now();
    const auto reply = guesser.Send(GetBackupUserRequestDto{{}, 1, key, "a guess"});
    guessTime = std::chrono::steady_clock::now() - sent;
    return reply;
  });
  std::this_thread::sleep_for(hashTime / 4);
  const auto asked = std::chrono::steady_clock::now();
  owner.Ok(GetMyOrdersRequestDto{});
  const auto waited = std::chrono::steady_clock::now() - asked;
  EXPECT_EQ(guessed.get().resultCode, ResultCode::BACKUPKEY_AUTH_FAILED);
  EXPECT_LT(waited, guessTime / 2) << "the owner waited " << std::chrono::duration<double, std::milli>(waited).count()
                                   << " ms of a guess of "
                                   << std::chrono::duration<double, std::milli>(guessTime).count() << " ms";
}

// Two players ask each other for friendship at once, round after round, while one clears battles with the other's
// support and the other changes its profile. Each round ends with both as friends, and nothing of either is lost:
// every support is counted and the profile is the last one saved.
TEST(SideBySide, RequestsThatTouchTwoAccountsLoseNoChangeOfEither) {
  Api api(TestSettings(AccountKind::Veteran));
  TestClient first(api), second(api);
  const int firstId = first.login.userDto->id, secondId = second.login.userDto->id;
  const std::string name = second.login.userInformationDto->userName;
  constexpr int Rounds = 15, ChangesARound = 3;  // A veteran has action points for 15 battles.
  for (int round = 0; round < Rounds; ++round) {
    SCOPED_TRACE(Format("round {0}", round));
    auto other = std::async(std::launch::async, [&] {
      second.Ok(SaveFriendProposeRequestDto{{}, firstId});
      for (int change = 0; change < ChangesARound; ++change)
        second.Ok(SaveProfileRequestDto{{}, name, Format("{0}-{1}", round, change)});
    });
    first.Ok(SaveFriendProposeRequestDto{{}, secondId});
    first.Ok(AreaStartRequestDto{{{}, 1, secondId, 1}});
    first.Ok(AreaClearRequestDto{});
    other.get();

    for (auto [client, otherId] : {std::pair{&first, secondId}, std::pair{&second, firstId}}) {
      const auto friends = client->Ok(GetFriendUsersRequestDto{}).userInformationDtoList;
      ASSERT_EQ(friends.size(), 1u);
      EXPECT_EQ(friends.front().userId, otherId);
      for (const UserInformationDto& asking : client->Ok(GetFriendRequestsRequestDto{}).userInformationDtoList)
        EXPECT_NE(asking.userId, otherId) << "a request still waits between friends";
    }
    first.Ok(SaveDivorceRequestDto{{}, secondId});
  }
  const LoginResponseDto login = second.LogIn();
  EXPECT_EQ(login.userFriendPointMessageDto.value_or(UserFriendPointMessageDto{}).supportCount, Rounds);
  EXPECT_EQ(login.userInformationDto->comment, Format("{0}-{1}", Rounds - 1, ChangesARound - 1));
  EXPECT_TRUE(first.Ok(GetFriendUsersRequestDto{}).userInformationDtoList.empty());
}

}  // namespace
}  // namespace Vantle::Server
