// What a login and the present box cost as the master and the box grow: the sample game served as it is beside the
// same game with a master grown many times over, and a present box of a few presents beside one of many thousands.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>

#include "base/codec/json.h"
#include "base/files.h"
#include "base/format.h"
#include "base/moments.h"
#include "base/require.h"
#include "data/wire/endpoints/master_dto.h"
#include "engine/input/input.h"
#include "measures.h"
#include "pilot/pilot.h"
#include "pilot/rest.h"
#include "pilot/targets.h"
#include "script_lines.h"

namespace Vantle::Bench {
namespace {

using Piloting::Pilot;

constexpr int GrownFold = 200;
constexpr int CopyIdStep = 1'000'000;
constexpr int FewPresents = 10, ManyPresents = 10'000;
constexpr float LongestLoginSeconds = 120;

std::vector<Piloting::Command> Steps(const std::string& name) {
  return Piloting::ReadScript(Files::ShareDirectory() + "/tests/play/steps/" + name);
}

std::string ServedFolder() { return Files::ShareDirectory() + "/served"; }

// A folder that serves what the built sample game serves, but for the files given here.
class ContentFolder {
 public:
  explicit ContentFolder(const std::map<std::string, std::string>& replaced) : path(Files::MakeTemporaryDirectory()) {
    for (const auto& entry : std::filesystem::directory_iterator(ServedFolder())) {
      const std::string name = entry.path().filename().string();
      if (replaced.contains(name)) continue;
      std::filesystem::create_symlink(entry.path(), path + "/" + name);
    }
    for (const auto& [name, text] : replaced) Files::Write(path + "/" + name, text);
  }
  ~ContentFolder() { Files::Remove(path); }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

std::string ReadServed(const std::string& name) {
  const std::string path = ServedFolder() + "/" + name;
  return Deref(Files::Read(path), path + " (build the target \"content\")");
}

// `fold - 1` copies of each row before the originals, so that a search that walks the table meets every copy first.
// Each copy has ids of its own, and refers to the copies of the rows that its original refers to, so that no row of
// the sample game finds a copy in its place. Pictures and sounds stay the originals': every copy has the same art.
template <class Dto, class... Ids>
void Grow(std::vector<Dto>& table, int fold, Ids Dto::*... ids) {
  std::vector<Dto> grown;
  grown.reserve(table.size() * static_cast<size_t>(fold));
  for (int copy = fold - 1; copy >= 1; --copy) {
    for (Dto row : table) {
      ((row.*ids += row.*ids != 0 ? copy * CopyIdStep : 0), ...);
      grown.push_back(std::move(row));
    }
  }
  grown.insert(grown.end(), table.begin(), table.end());
  table = std::move(grown);
}

std::string GrownMaster(int fold) {
  auto master = FromJson<GetMasterResponseDto>(ReadServed("master.json"));
  Grow(master.masterCharacterDtoList, fold, &MasterCharacterDto::id, &MasterCharacterDto::itemId);
  Grow(master.masterEquipmentDtoList, fold, &MasterEquipmentDto::id, &MasterEquipmentDto::itemId);
  Grow(master.masterMissionDtoList, fold, &MasterMissionDto::id, &MasterMissionDto::nextMissionId);
  Grow(master.masterAreaDtoList, fold, &MasterAreaDto::id, &MasterAreaDto::missionId, &MasterAreaDto::nextAreaId);
  Grow(master.masterEnemyDtoList, fold, &MasterEnemyDto::id, &MasterEnemyDto::itemId);
  Grow(master.masterItemDtoList, fold, &MasterItemDto::id);
  // A copy of a bundle has a name of its own, which nothing asks for.
  const size_t bundles = master.masterAssetbundleDtoList.size();
  Grow(master.masterAssetbundleDtoList, fold, &MasterAssetbundleDto::id);
  for (size_t index = 0; index + bundles < master.masterAssetbundleDtoList.size(); ++index) {
    MasterAssetbundleDto& copy = master.masterAssetbundleDtoList[index];
    copy.tagName += "_copy" + ToText(copy.id / CopyIdStep);
    copy.fileName += "_copy" + ToText(copy.id / CopyIdStep);
  }
  return ToJson(master);
}

// The sample game with `count` presents waiting for each player who finishes the tutorial.
std::string WithPresents(int count) {
  nlohmann::json game = nlohmann::json::parse(ReadServed("server.json"));
  const nlohmann::json welcome = game.at("welcomePresents");
  Require(!welcome.empty(), "the sample game gives no presents");
  nlohmann::json presents = nlohmann::json::array();
  for (int present = 0; present < count; ++present) {
    nlohmann::json given = welcome.at(static_cast<size_t>(present) % welcome.size());
    given["subject"] = "運営より";
    given["body"] = "日頃のご愛顧に感謝して";
    presents.push_back(std::move(given));
  }
  game["welcomePresents"] = std::move(presents);
  return game.dump();
}

Piloting::Options Serving(const ContentFolder& content) {
  Piloting::Options options;
  options.ContentFolder = content.Path();
  return options;
}

// A player past the tutorial, on a new device.
void ToTitle(Pilot& pilot) {
  std::vector<Piloting::Command> script{Line("account", {"ready"})};
  const auto toTitle = Steps("to_title.play");
  script.insert(script.end(), toTitle.begin(), toTitle.end());
  Play(pilot, script);
}

bool IsShown(const std::string& name) {
  size_t index = 0;
  return Piloting::Target::Read(Line("see", {name}), index).IsVisible();
}

struct Login {
  double Milliseconds = 0;
  std::vector<std::pair<std::string, double>> Steps;
};

// From the finger lifted off the title to the first frame of home, or of the login bonus that comes before it, for a
// player past the tutorial on a new device, which downloads the bundles that a login needs. The steps are the moments
// that the game and the server note meanwhile into `moments`.
Login TimeLogin(const ContentFolder& content, const std::string& moments) {
  Pilot pilot(Serving(content));
  ToTitle(pilot);
  const Vec2 point = PutFingerOn(pilot, "StartArea");
  Files::Write(moments, "");
  const auto start = Clock::now();
  Input::PointerUp(point);
  Require(pilot.WaitUntil([] { return IsShown("ProfileButton") || IsShown("LoginBonusSheet"); }, LongestLoginSeconds),
          "home did not come");
  Login login{.Milliseconds = Milliseconds(Clock::now() - start)};
  for (const auto& moment : Moments::Read(moments)) {
    const Clock::time_point at{
        std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(moment.Nanoseconds))};
    login.Steps.emplace_back(moment.Name, Milliseconds(at - start));
  }
  login.Steps.emplace_back("home is shown", login.Milliseconds);
  return login;
}

struct PresentBox {
  double OpenMilliseconds = 0;  // From the tap on the present box to the frame in which its first row can be tapped.
  double RestFrameMilliseconds = 0;
};

PresentBox MeasurePresentBox(int count) {
  const ContentFolder content({{"server.json", WithPresents(count)}});
  Pilot pilot(Serving(content));
  ToTitle(pilot);
  Play(pilot, Steps("to_home.play"));
  PresentBox box;
  {
    // The game's own work, not the pilot's search for the button among the rows.
    const FrameTimes frames(pilot);
    Play(pilot, {Line("tap", {"PresentBoxButton"}), Line("ready", {"ReceiveButton"})});
    box.OpenMilliseconds = std::accumulate(frames.Samples.begin(), frames.Samples.end(), 0.0);
  }
  Piloting::PrintsRestFigures = false;
  Play(pilot, {Line("wait", {"1"}), Line("rest", {"presents", "0.8"})});
  box.RestFrameMilliseconds = Piloting::RestFigures().back().FrameMilliseconds;
  return box;
}

}  // namespace

ScaleFigures MeasureScale() {
  ScaleFigures figures;
  {
    // Set before the pilot's threads and its server begin, and left set for them: they note as long as they run.
    const std::string folder = Files::MakeTemporaryDirectory(), moments = folder + "/moments";
    ::setenv(Moments::FileVariable, moments.c_str(), 1);
    {
      const ContentFolder sample({});
      Login login = TimeLogin(sample, moments);
      figures.LoginMilliseconds = login.Milliseconds;
      figures.LoginSteps = std::move(login.Steps);
    }
    {
      const ContentFolder grown({{"master.json", GrownMaster(GrownFold)}});
      Login login = TimeLogin(grown, moments);
      figures.GrownLoginMilliseconds = login.Milliseconds;
      figures.GrownLoginSteps = std::move(login.Steps);
    }
    ::unsetenv(Moments::FileVariable);
    Files::Remove(folder);
  }
  figures.FewPresentsRestMilliseconds = MeasurePresentBox(FewPresents).RestFrameMilliseconds;
  const PresentBox many = MeasurePresentBox(ManyPresents);
  figures.ManyPresentsRestMilliseconds = many.RestFrameMilliseconds;
  figures.ManyPresentsOpenMilliseconds = many.OpenMilliseconds;
  return figures;
}

}  // namespace Vantle::Bench
