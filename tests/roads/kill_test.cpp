// The real client and the real server, each killed with signal 9 at seeded random moments on the road from home into a
// battle and out. After every kill the server's store must be whole and hold the one account, and a launch must resume
// the battle that a checkpoint holds.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "pilot/server_process.h"
#include "roads/kill_processes.h"
#include "server/store/database.h"
#include "server/store/store.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

constexpr int Rounds = 8;
constexpr const char* RoadScript =
    "# A launch resumes the stored battle, or goes home and into a new one; either is fought to its result.\n"
    "launch resumed.play fresh.play\n";
constexpr const char* ResumedScript =
    "include steps/to_resumed_battle.play\n"
    "auto-play\n"
    "see \"タップで次へ\" 40\n";
// A checkpoint of a battle that the server never started, or has ended, is discarded with a word.
constexpr const char* FreshScript =
    "include steps/to_title.play\n"
    "tap StartArea\n"
    "until ProfileButton maybe LoginBonusSheet ; maybe \"OK\" ; wait 0.5\n"
    "wait 2.2\n"
    "maybe \"閉じる\"\n"
    "sortie 3\n"
    "auto-play\n"
    "see \"タップで次へ\" 40\n";

class KilledGame {
 public:
  explicit KilledGame(std::string folder) : folder(std::move(folder)) {
    CopyPlaySteps(this->folder);
    Files::Write(this->folder + "/road.play", RoadScript);
    Files::Write(this->folder + "/resumed.play", ResumedScript);
    Files::Write(this->folder + "/fresh.play", FreshScript);
    StartServer();
  }

  void StartServer() {
    server = std::make_unique<Piloting::ServerProcess>(
        std::vector<std::string>{"--port", ToText(port), "--data", folder + "/server", "--account", "veteran", "--seed",
                                 "1", "--test-controls"});
    port = server->Port();
  }
  void KillServer() { server.reset(); }

  std::unique_ptr<PilotProcess> StartClient(int round) {
    return std::make_unique<PilotProcess>(
        folder + "/road.play", Format("{0}/output{1}.txt", folder, round),
        std::vector<std::string>{"--server-port", ToText(port), "--home", folder + "/device", "--shots",
                                 Format("{0}/shots{1}", folder, round), "--seed", ToText(round + 1)});
  }

  std::string Output(int round) const { return Files::Read(Format("{0}/output{1}.txt", folder, round)).value_or(""); }

  // The store is whole, and holds one player's account, that of the first launch.
  void ExpectWholeAccount(int& accountId) const {
    Server::Database database(folder + "/server/accounts.sqlite");
    EXPECT_EQ(database.Run("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    Server::Store store(folder + "/server");
    const std::vector<int> accounts = store.NewestAccountIds(10);
    ASSERT_EQ(accounts.size(), 1u) << "a launch made a new account";
    if (accountId == 0) accountId = accounts.front();
    ASSERT_EQ(accounts.front(), accountId);
    const std::optional<Server::Account> account = store.Load(accountId);
    ASSERT_TRUE(account.has_value());
    EXPECT_FALSE(account->userCharacterDtoList.empty());
  }

  // Seventeen launches would spend more action points than time gives back; the kills, not the points, are on trial.
  void FillActionPoints() const {
    Server::Store store(folder + "/server");
    std::optional<Server::Account> account = store.Load(store.NewestAccountIds(1).at(0));
    Deref(account).stamina = 999;
    store.Save(*account);
  }

  // Whether the server holds a battle open for the account. A store being written may not be read; then it is not
  // known.
  std::optional<bool> HoldsBattle() const {
    try {
      Server::Store store(folder + "/server");
      const std::vector<int> accounts = store.NewestAccountIds(1);
      if (accounts.empty()) return std::nullopt;
      const std::optional<Server::Account> account = store.Load(accounts.front());
      if (!account) return std::nullopt;
      return account->battle.has_value();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  int Clears() const {
    Server::Store store(folder + "/server");
    const std::optional<Server::Account> account = store.Load(store.NewestAccountIds(1).at(0));
    int clears = 0;
    for (const auto& [area, count] : Deref(account).areaClears) clears += count;
    return clears;
  }

 private:
  const std::string folder;
  int port = 0;
  std::unique_ptr<Piloting::ServerProcess> server;
};

TEST(Kills, LeaveTheAccountWholeAndResumeTheBattle) {
  const char* seedText = std::getenv("VANTLE_KILL_SEED");
  const unsigned seed = seedText ? static_cast<unsigned>(std::stoul(seedText)) : 1;
  SCOPED_TRACE(Format("seed {0}", seed));
  std::mt19937 dice(seed);
  KilledGame game(TestDirectory() + "/game");

  int accountId = 0;
  std::chrono::milliseconds roadTime{0}, battleFrom{0}, battleTo{0};
  {
    // A first whole road makes the account, and shows how long a road and the battle within it take on this machine.
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto since = [started] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    };
    const auto client = game.StartClient(0);
    while (client->IsRunning() && since() < std::chrono::minutes(5)) {
      if (game.HoldsBattle() == true) (battleFrom.count() == 0 ? battleFrom : battleTo) = since();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(client->Succeeds(std::chrono::seconds(1))) << game.Output(0);
    roadTime = since();
  }
  const bool battleSeen = battleTo > battleFrom;
  game.ExpectWholeAccount(accountId);
  const int clearsBefore = game.Clears();

  int resumed = 0;
  for (int round = 1; round <= Rounds; ++round) {
    // Turn about; and mostly after the login, which takes the first part of a road.
    const bool killsServer = round % 2 == 0;
    // The client dies within its battle: once the server holds one, after a share of the battle's time on the first
    // road. A busy machine stretches every road alike, so a fixed moment would often miss the battle.
    const bool inBattle = !killsServer && battleSeen;
    const auto moment = inBattle
                            ? std::chrono::milliseconds((battleTo - battleFrom).count() * (10 + dice() % 70) / 100)
                            : std::chrono::milliseconds(roadTime.count() / 4 + dice() % (roadTime.count() * 3 / 4));
    SCOPED_TRACE(Format("round {0}: the {1} killed {2} ms after {3}", round, killsServer ? "server" : "client",
                        moment.count(), inBattle ? "its battle began" : "the launch"));
    const int killed = 2 * round - 1, checking = 2 * round;
    game.FillActionPoints();
    {
      const auto client = game.StartClient(killed);
      const auto patience = std::chrono::steady_clock::now() + 2 * roadTime;
      while (inBattle && client->IsRunning() && game.HoldsBattle() != true &&
             std::chrono::steady_clock::now() < patience) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      std::this_thread::sleep_for(moment);
      if (killsServer) {
        game.KillServer();
        game.ExpectWholeAccount(accountId);
        game.StartServer();
        // Without its server the client ends at an error, or gets through if the kill fell between two requests.
        client->Succeeds(std::chrono::minutes(2));
      } else {
        client->Kill();
        game.ExpectWholeAccount(accountId);
      }
    }
    if (HasFatalFailure()) return;
    // Whatever the kill left, the next launch resumes the battle or starts one, and sees it through.
    const auto client = game.StartClient(checking);
    ASSERT_TRUE(client->Succeeds(std::chrono::minutes(5))) << game.Output(checking);
    game.ExpectWholeAccount(accountId);
    if (Contains(game.Output(checking), "resumes the battle")) ++resumed;
  }
  EXPECT_GT(game.Clears(), clearsBefore + Rounds - 1);
  std::cout << Format("{0} of {1} launches after a kill resumed a battle\n", resumed, Rounds);
  EXPECT_GE(resumed, 1) << "no kill of the client came during a battle; the first road's battle lasted "
                        << (battleTo - battleFrom).count() << " ms of " << roadTime.count();
}

// A server killed in the middle of writing leaves the last account that it committed, whole.
TEST(Kills, LeaveTheStoreWholeMidWrite) {
  const std::string folder = TestDirectory() + "/store";
  Files::MakeDirectory(folder);
  std::mt19937 dice(1);
  int lastSeen = -1;
  for (int round = 0; round < 12; ++round) {
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      close(committed[0]);
      Server::Store store(folder);
      Server::Account account;
      account.id = 1'000'001;
      for (int count = lastSeen + 1;; ++count) {
        account.gameMoney = count;
        account.name = std::string(static_cast<size_t>(1000 + count % 7 * 3000), static_cast<char>('a' + count % 26));
        store.Save(account);  // Committed at once.
        if (write(committed[1], &count, sizeof count) != sizeof count) _exit(1);
      }
    }
    close(committed[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + dice() % 200));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    for (int count = 0; read(committed[0], &count, sizeof count) == sizeof count;) lastSeen = count;
    close(committed[0]);

    SCOPED_TRACE(Format("round {0}, {1} committed last", round, lastSeen));
    Server::Database database(folder + "/accounts.sqlite");
    ASSERT_EQ(database.Run("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const std::optional<Server::Account> account = Server::Store(folder).Load(1'000'001);
    // On a busy machine the kill can come before the first commit; then there is nothing to keep.
    if (!account && lastSeen < 0) continue;
    ASSERT_TRUE(account.has_value());
    // What was committed stays; at most the write under way when the kill came is there too.
    ASSERT_GE(account->gameMoney, lastSeen);
    ASSERT_LE(account->gameMoney, lastSeen + 1);
    EXPECT_EQ(account->name.size(), static_cast<size_t>(1000 + account->gameMoney % 7 * 3000));
    lastSeen = account->gameMoney;
  }
}

}  // namespace
}  // namespace Vantle
