// The requests on the road from launch to a battle's result, and those that spend something, each met with every
// kind of network failure. Every row is played by the pilot against its own server: the game must offer a way on, and
// after a new login the account must hold what one clean success leaves, no less and no more.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "roads/kill_processes.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

enum class Failure { None, Refused, TimedOut, Garbage, ReplyLost, ReplyLostThenTitle, SessionExpired };

struct FailureName {
  Failure failure;
  const char* name;
};
constexpr FailureName FailureNames[] = {
    {Failure::None, "none"},
    {Failure::Refused, "refused"},
    {Failure::TimedOut, "timed out"},
    {Failure::Garbage, "garbage"},
    {Failure::ReplyLost, "applied, reply lost, retried"},
    {Failure::ReplyLostThenTitle, "applied, reply lost, back to the title"},
    {Failure::SessionExpired, "session expired"},
};

// How the player goes on from the failure.
enum class Way {
  Retry,          // The popup's retry sends the request again.
  Title,          // Back to the title and logged in again, the player does it again.
  TitleApplied,   // Back to the title and logged in again; it was done, so the player leaves it.
  TitleRepeated,  // Back to the title and logged in again, the player does it again, and the server knows it for a
                  // repeat.
  TitleResent,    // Back to the title and logged in again; where the player goes on, the game sends it again by
                  // itself, and the server knows it for a repeat if it was done.
  Unseen,         // The game mends it without asking: a new login and the request sent again.
};

struct Road {
  const char* name;
  const char* path;  // Of the request that fails.
  const char* account;
  const char* start;                 // From a launch to where `before` begins.
  const char* before;                // Up to the touch that sends the request.
  const char* act;                   // That touch, and whatever play sends it.
  const char* done;                  // Waits until the game has taken the reply.
  const char* finish;                // From a restart: a new login, to a page at rest.
  std::vector<std::string> changes;  // Holdings that one success must change.
  std::map<Failure, Way> ways;       // Where the game answers other than by the failure's usual way.
  const char* again = nullptr;       // From the title through the act; by default `start`, `before` and `act`.
  const char* resumed = nullptr;     // From the title to rest, where the request took effect or is sent again; by
                                     // default `start`.
  std::vector<std::string> allowedErrors = {};  // That the game logs, as it is meant to, for a failure.
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

constexpr const char* ToHome = "include steps/to_home.play";
constexpr const char* ToTitle = "include steps/to_title.play";
constexpr const char* ToResumedBattle = "include steps/to_resumed_battle.play\nturn";
constexpr const char* FightToClear = "until \"CLEAR!\" fight";
constexpr const char* ResumeThenClear = "include steps/to_resumed_battle.play\nuntil \"CLEAR!\" fight";
// A battle whose clear the server took in is told as counted, and its checkpoint goes.
constexpr const char* TellCountedClear =
    "include steps/to_title.play\ntap StartArea\nsee \"のクリアは記録されています\" 40\ntap \"OK\"\n"
    "until ProfileButton maybe LoginBonusSheet ; wait 0.5\nwait 2.2\nmaybe \"閉じる\"\nready ProfileButton";
constexpr const char* ContinueAfterSortie = "sortie 12\nturn\nhitpoints 1\nuntil \"コンティニューしますか\" fight";
constexpr const char* TakeLogin = "tap StartArea";
constexpr const char* ReachHome =
    "until ProfileButton maybe LoginBonusSheet ; wait 0.5\nwait 2.2\nmaybe \"閉じる\"\nready ProfileButton";

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads = {
      // An ended session does not stop a login, which makes a new one.
      {"Login",
       "/user/login",
       "veteran",
       ToTitle,
       "",
       TakeLogin,
       ReachHome,
       ToHome,
       {},
       {{Failure::SessionExpired, Way::Unseen}}},
      // A reply that cannot be read or that brings no tables is logged as an error, as the master data are required.
      {"MasterData",
       "/master/getMaster",
       "veteran",
       ToTitle,
       "",
       TakeLogin,
       ReachHome,
       ToHome,
       {},
       {{Failure::SessionExpired, Way::Unseen}},
       nullptr,
       nullptr,
       {"dtoList is null.", "exception on thread process"}},
      {"SupportList",
       "/mission/supportUserList",
       "veteran",
       ToHome,
       "tap MissionButton\ntap NormallMissionListViewItem",
       "tap NormalMissionAreaListViewItem",
       "ready SupportPlayerListViewItem",
       ToHome,
       {},
       {}},
      {"EventAreaList",
       "/mission/getEventAreas",
       "veteran",
       ToHome,
       "tap MissionButton",
       "tap EventTab",
       "ready EventMissionListViewItem",
       ToHome,
       {},
       {}},
      // The area's files come first, and a failed download offers only a retry. A sortie sent again after a lost reply
      // is answered with that reply, and charges nothing more; one left for the title is asked for again at the next
      // login, which offers its battle to resume.
      {"AreaStart",
       "/mission/areaStart",
       "veteran",
       ToHome,
       "include steps/to_sortie.play",
       "tap MissionStartButton",
       "scene InGameScene 40\nturn",
       ToResumedBattle,
       {"stamina", "openBattle"},
       {{Failure::Refused, Way::Retry}, {Failure::ReplyLostThenTitle, Way::TitleResent}},
       nullptr,
       ToResumedBattle},
      // A battle that was left for the title is resumed from its checkpoint; one that the server ended is told as
      // counted.
      {"BattleResult",
       "/mission/areaClear",
       "veteran",
       ToHome,
       "sortie 1\nturn",
       FightToClear,
       "see \"タップで次へ\" 40",
       ToHome,
       {"clears", "gold"},
       {},
       ResumeThenClear,
       TellCountedClear},
      // The continue logs in again by itself when the session has ended. The checkpoint keeps a continue that was
      // sent and not answered, and the resumed battle sends it again under the same nonce: the player, who chose it,
      // is not asked again, and pays once whether or not the first one reached the server.
      {"Continue",
       "/mission/saveAreaContinue",
       "veteran",
       ToHome,
       ContinueAfterSortie,
       "tap YesButton",
       "gone \"コンティニューしますか\"\nturn",
       ToResumedBattle,
       {"diamonds", "continues"},
       {{Failure::Refused, Way::TitleResent},
        {Failure::ReplyLostThenTitle, Way::TitleResent},
        {Failure::SessionExpired, Way::Unseen}},
       nullptr,
       ToResumedBattle},
      {"Gacha",
       "/gacha/saveGacha",
       "veteran",
       ToHome,
       "tap GachaButton\ntap CenterGachaButton\nsee \"ダイヤを5個消費して\"",
       "tap \"はい\"",
       "see SwipePrompt",
       ToHome,
       {"diamonds", "members"},
       {}},
      {"Forge",
       "/equipment/saveForgeEquipment",
       "veteran",
       ToHome,
       "page EquipmentListScene\ntap CreateTab\ntap EquipmentRecipeListItem_1\nsee \"作成可能です\"",
       "tap \"作成する\"",
       "see \"装備の作成が完了しました\"",
       ToHome,
       {"gold", "equipment"},
       {}},
      {"Training",
       "/character/mix",
       "veteran",
       ToHome,
       "tap MemberButton\ntap TrainingTab\ntap CharacterListViewItem_1044\ntap BatchSelectButton\ntap TrainButton\n"
       "see \"人を相手に訓練しますか？\"",
       "tap \"はい\"",
       "ready TrainingHitArea",
       ToHome,
       {"gold", "members", "memberLevels"},
       {}},
      {"ItemUse",
       "/item/saveUsedStaminaRecoveryItem",
       "veteran",
       ToHome,
       "tap ItemButton\ntap ItemCell\ntap \"使用\"\nready \"使用する\"",
       "tap \"使用する\"",
       "see \"行動力を回復しました\"",
       ToHome,
       {"stamina"},
       {}},
      // Full points are not offered a recovery, so a battle given up at once spends some first.
      {"StaminaRecovery",
       "/item/saveStaminaFullRecovery",
       "veteran",
       "include steps/to_home.play\nsortie 1\nturn\ntap MenuButton\ntap RetireButton\ntap YesButton\n"
       "scene HomeScene\ntap \"閉じる\"",
       "tap MenuButton\ntap ShopTile\ntap RecoveryTile\nready \"はい\"",
       "tap \"はい\"",
       "see \"行動力を回復しました\"",
       ToHome,
       {"diamonds", "stamina"},
       {},
       "include steps/to_home.play\ntap MenuButton\ntap ShopTile\ntap RecoveryTile\nready \"はい\"\ntap \"はい\"",
       ToHome},
  };
  return roads;
}

Way UsualWay(Failure failure) {
  switch (failure) {
    case Failure::TimedOut:
    case Failure::Garbage:
    case Failure::ReplyLost: return Way::Retry;
    case Failure::ReplyLostThenTitle: return Way::TitleApplied;
    default: return Way::Title;
  }
}

std::string Spoiling(Failure failure, const Road& road) {
  switch (failure) {
    case Failure::None: return "";
    case Failure::Refused: return "stop-server";
    case Failure::TimedOut: return Format("server fault hang {0}", road.path);
    case Failure::Garbage: return Format("server fault garbage {0}", road.path);
    case Failure::ReplyLost:
    case Failure::ReplyLostThenTitle: return Format("server fault lose {0}", road.path);
    case Failure::SessionExpired: return "server expire";
  }
  return "";
}

Way WayOf(const Road& road, Failure failure) {
  const auto found = road.ways.find(failure);
  return failure == Failure::None ? Way::Unseen : found != road.ways.end() ? found->second : UsualWay(failure);
}

// The script of one row. `Way` decides how it goes on after the failure.
std::string Script(const Road& road, Failure failure, const std::string& changesFile) {
  const Way way = WayOf(road, failure);
  std::string script = Format("account {0}\n", road.account);
  if (failure == Failure::Refused) script += "allow-error \"DownloadError:\"\n";
  for (const std::string& error : road.allowedErrors) script += Format("allow-error \"{0}\"\n", error);
  // The account exists before the row's request: it is made and noted at a first login.
  script += Format("{0}\nholdings note\nrestart\n{1}\n{2}\n", ToHome, road.start, road.before);
  script += Spoiling(failure, road) + "\n" + road.act + "\n";

  const std::string serverBack = failure == Failure::Refused ? "restart-server\n" : "";
  const std::string again =
      (road.again ? std::string(road.again) : Format("{0}\n{1}\n{2}", road.start, road.before, road.act)) + "\n" +
      road.done + "\n";
  const std::string toTitle =
      Format("see \"タイトルへ\" 40\n{0}tap \"タイトルへ\"\nmaybe \"はい\"\nscene TitleScene\n", serverBack);
  switch (way) {
    case Way::Unseen: script += std::string(road.done) + "\n"; break;
    case Way::Retry: script += Format("see \"リトライ\" 40\n{0}tap \"リトライ\"\n{1}\n", serverBack, road.done); break;
    case Way::Title:
    case Way::TitleRepeated: script += toTitle + again; break;
    case Way::TitleApplied:
    case Way::TitleResent: script += toTitle + (road.resumed ? road.resumed : road.start) + "\n"; break;
  }
  script += Format("restart\n{0}\nholdings changes {1}\n", road.finish, changesFile);
  return script;
}

struct Played {
  bool passed = false;
  std::string output;
  std::map<std::string, int> changes;
};

// Runs the pilot on the script, in a folder of its own that keeps its shots.
Played Play(const std::string& script, const std::string& folder) {
  CopyPlaySteps(folder);
  Files::Write(folder + "/row.play", script);
  PilotProcess pilot(folder + "/row.play", folder + "/output.txt", {"--shots", folder + "/shots"});
  Played played{.passed = pilot.Succeeds(std::chrono::minutes(5)),
                .output = Files::Read(folder + "/output.txt").value_or(""),
                .changes = {}};
  for (const std::string& line : Split(Files::Read(folder + "/changes.txt").value_or(""), '\n')) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.size() == 2) played.changes[words[0]] = ParseInt(words[1]).value_or(0);
  }
  return played;
}

std::string Describe(const std::map<std::string, int>& changes) {
  std::string text;
  for (const auto& [name, change] : changes) text += Format("{0} {1}, ", name, change);
  return text.empty() ? "nothing" : text;
}

// Action points come back with the wall clock, one every three minutes, so a row that took longer than the clean
// one may have earned one more.
bool AreSame(std::map<std::string, int> clean, std::map<std::string, int> failed) {
  const int regained = failed["stamina"] - clean["stamina"];
  if (regained == 0 || regained == 1) clean.erase("stamina"), failed.erase("stamina");
  std::erase_if(clean, [](const auto& entry) { return entry.second == 0; });
  std::erase_if(failed, [](const auto& entry) { return entry.second == 0; });
  return clean == failed;
}

class NetworkFailures : public testing::TestWithParam<Road> {};

TEST_P(NetworkFailures, LeaveAWayOnAndChargeOnce) {
  const Road& road = GetParam();
  const std::string folder = TestDirectory();
  std::map<std::string, int> clean;
  for (const auto& [failure, name] : FailureNames) {
    SCOPED_TRACE(Format("{0} × {1}", road.name, name));
    const std::string rowFolder = Format("{0}/{1}", folder, static_cast<int>(failure));
    const Played played = Play(Script(road, failure, rowFolder + "/changes.txt"), rowFolder);
    if (!played.passed) {
      ADD_FAILURE() << played.output << "\nThe script:\n" << Script(road, failure, "changes.txt");
      if (failure == Failure::None) return;
      continue;
    }
    if (failure == Failure::None) {
      clean = played.changes;
      for (const std::string& name : road.changes) EXPECT_TRUE(clean.contains(name)) << name << " did not change";
    } else {
      EXPECT_TRUE(AreSame(clean, played.changes))
          << "a clean success changed " << Describe(clean) << "\n  this row changed " << Describe(played.changes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, NetworkFailures, testing::ValuesIn(Roads()),
                         [](const testing::TestParamInfo<Road>& info) { return info.param.name; });

}  // namespace
}  // namespace Vantle
