#include "pilot/pilot.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <thread>

#include "app/game.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "core/random/math_util.h"
#include "core/random/random_generator.h"
#include "core/scene/thread_manager.h"
#include "engine/http/http.h"
#include "engine/input/input.h"
#include "engine/layout/layouts.h"
#include "engine/platform/directories.h"
#include "engine/routine/routine_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/widgets/painter.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"
#include "pilot/server_process.h"
#include "pilot/targets.h"
#include "ui/framework/loading_animation_manager.h"
#include "ui/popups/error_popup.h"

namespace Vantle::Piloting {
namespace {

constexpr float StallSeconds = 60;
constexpr float DeadRoutineSeconds = 10;
// As the window's frame loop.
constexpr int RealFramesPerSecond = 60;

// A request's timeout, which its build's speed and the work beside it decide here, and not the player's network: on a
// busy machine a development build took nine of a player's ten seconds to make an account and log in.
constexpr float RequestSeconds = 120;

// The paths of replies that the server was told to hold back: the next request to each is to time out as a player's
// would, and so waits by its own timeout at most.
std::vector<std::string> heldReplies;
// The paths of such requests under way, and how many the game has sent to this server. The game's clock stands still
// while it waits, so that it sees the same timeout whenever it comes: once the server holds back every one that was
// sent (having applied it, for a `lose`), they time out at once, not at the end of seconds in which nothing happens.
std::vector<std::string> heldExchanges;
int heldSent = 0;
// While the server is frozen every request times out as a player's would.
bool isServerFrozen = false;

float PilotDeadline(const HttpRequest& request) {
  if (request.TimeoutSeconds == 0) return 0;
  if (isServerFrozen) return request.TimeoutSeconds;
  const auto held =
      std::ranges::find_if(heldReplies, [&](const std::string& path) { return Contains(request.Url, path); });
  if (held == heldReplies.end()) return std::max(request.TimeoutSeconds, RequestSeconds);
  heldExchanges.push_back(*held);
  ++heldSent;
  heldReplies.erase(held);
  return request.TimeoutSeconds;
}

// Asks the server how many requests it holds back, and times the held ones out once it holds them all.
void EndHeldExchanges(int serverPort, std::shared_ptr<HttpExchange>& count) {
  if (!count) {
    count = Http::Start({.Method = "POST",
                         .Url = Format("http://127.0.0.1:{0}/control", serverPort),
                         .Body = "held",
                         .TimeoutSeconds = 5});
  }
  if (!count->IsDone) return;
  if (count->Succeeded() && ParseInt(count->Body).value_or(0) >= heldSent) {
    for (const std::string& path : heldExchanges) Http::TimeOutNow(path);
    heldExchanges.clear();
  }
  count = nullptr;
}

// Traces that normal play logs at error level.
constexpr const char* RoutineErrors[] = {"Miss!!", "・敵ID:", "NPC found a target enemy",
                                         "status error. status=InputWait"};

struct Registry {
  std::map<std::string, std::pair<Pilot::Action, bool>> commands;
  std::vector<std::string (*)()> signsOfLife;
  std::vector<void (*)()> watches;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// What the pilot writes or reads itself is not failed by the `storage` command, which is meant for the game alone.
struct PilotsOwnWrites {
  PilotsOwnWrites() : fault(Files::SetWriteFault(0)), readFault(Files::SetReadFault(0)) {}
  PilotsOwnWrites(const PilotsOwnWrites&) = delete;
  ~PilotsOwnWrites() {
    Files::SetWriteFault(fault);
    Files::SetReadFault(readFault);
  }
  const int fault;
  const int readFault;
};

}  // namespace

bool Pilot::AddCommand(const std::string& name, Action action, bool isSetUp) {
  return TheRegistry().commands.try_emplace(name, action, isSetUp).second;
}

bool Pilot::AddSignOfLife(std::string (*describe)()) {
  TheRegistry().signsOfLife.push_back(describe);
  return true;
}

bool Pilot::AddWatch(void (*watch)()) {
  TheRegistry().watches.push_back(watch);
  return true;
}

Pilot::Pilot(Options options)
    : Settings(std::move(options)),
      home(Settings.Home.empty() ? Files::MakeTemporaryDirectory() : Settings.Home),
      serverPort(Settings.ServerPort),
      window(Settings.ShowWindow || Settings.CheckFrames ? std::make_unique<Window>("Vantle pilot") : nullptr) {
  Window::CheckFrames(Settings.CheckFrames);
  for (const char* text : RoutineErrors) AllowError(text, false);
  setenv("VANTLE_CLOUD_FOLDER", (home + "/cloud").c_str(), 1);  // One cloud for all the devices of a script.
  Log::SetListener(this);
  heldReplies.clear();
  heldExchanges.clear();
  heldSent = 0;
  isServerFrozen = false;
  Http::SetDeadline(&PilotDeadline);
  if (Settings.ServerPort == 0 && !Settings.Date.empty()) {
    const std::optional<DateTime> start = DateTime::Parse(Settings.Date);
    Require(start.has_value(), "the date is not one: " + Settings.Date);
    clockShiftSeconds = start->UnixSeconds() - Clock::UnixSeconds();
    Clock::Advance(clockShiftSeconds * 1000);
  }
}

Pilot::~Pilot() {
  Files::SetWriteFault(0);
  Files::SetReadFault(0);
  Game::Stop();
  Log::SetListener(nullptr);
  Log::SetFile("");
  Http::SetDeadline(nullptr);
  server.reset();
  Clock::Advance(-clockShiftSeconds * 1000);
  if (Settings.Home.empty()) Files::Remove(home);
}

bool Pilot::Play(const std::vector<Command>& script) {
  std::string place;
  try {
    for (const Command& command : script) {
      place = command.Place;
      Run(command);
    }
    Step();
    for (const AllowedError& error : allowedErrors)
      Require(!error.missing, "this error was never logged: " + error.text);
    return true;
  } catch (const std::exception& failure) {
    Report(place, failure.what());
    return false;
  }
}

void Pilot::Report(const std::string& place, const std::string& failure) const {
  std::cerr << "FAILED " << place << "\n  " << failure << "\n" << DescribeScreen();
  Shoot("failure.png");
  std::cerr << "screenshot: " << Settings.ShotFolder << "/failure.png\n";
}

void Pilot::Run(const Command& command) {
  const auto found = TheRegistry().commands.find(command.Name);
  Require(found != TheRegistry().commands.end(), "there is no such command");
  const auto [action, isSetUp] = found->second;
  if (!isSetUp && starts == 0) {
    StartServer();
    StartGame();
  }
  action(*this, command);
}

void Pilot::StartServer() {
  if (Settings.ServerPort == 0) {
    std::vector<std::string> options{
        "--port",         ToText(serverPort),        "--data",          home + "/server",
        "--account",      Settings.Account,          "--seed",          ToText(Settings.Seed),
        "--clock-offset", ToText(clockShiftSeconds), "--test-controls", "--debug-endpoints"};
    if (!Settings.ContentFolder.empty()) options.insert(options.end(), {"--content", Settings.ContentFolder});
    server = std::make_unique<ServerProcess>(std::move(options));
    serverPort = server->Port();
    heldSent = 0;  // A new server has held nothing back.
  }
  Game::UseLocalServer(serverPort);
}

void Pilot::StartGame() {
  const bool isGivenHome = !Settings.Home.empty() && deviceName == "device";
  const std::string deviceHome = isGivenHome ? home : home + "/" + deviceName;
  // The home is there before the game, as a disk mounted on it would be, even while `storage` fails every write.
  {
    const PilotsOwnWrites unfailed;
    Files::MakeDirectory(deviceHome);
  }
  Directories::SetHome(deviceHome);
  Require(Game::TakeHome(), "another copy of the game is using " + deviceHome);
  MathUtil::Seed(Settings.Seed + starts);
  RandomGenerator::SeedFreshGenerators(Settings.Seed + starts++);
  for (const std::string& path : ExtraLayouts) Layouts::Define(Deref(Files::Read(path), path), path);
  Game::Start(Settings.FirstScene.empty() ? Game::FirstScene : Settings.FirstScene);
  Step();
}

void Pilot::Restart(const std::optional<std::string>& device, const std::function<void()>& whileStopped) {
  if (!Desktop::Clipboard().empty()) CarriedClipboard = Desktop::Clipboard();
  Game::Stop();
  if (whileStopped) whileStopped();
  deviceName = device.value_or(deviceName);
  StartGame();
}

void Pilot::RestartServer() {
  StopServer();
  StartServer();
}

void Pilot::StopServer() { server.reset(); }

void Pilot::FreezeServer(bool isFrozen) {
  Require(server != nullptr, "the server is not the pilot's own, or stopped");
  server->Freeze(isFrozen);
  isServerFrozen = isFrozen;
}

void Pilot::MoveClocks(int64_t seconds) {
  Clock::Advance(seconds * 1000);
  clockShiftSeconds += seconds;
  ControlServer(Format("clock {0}", seconds));
}

std::string Pilot::ControlServer(const std::string& command) const {
  Require(server != nullptr || Settings.ServerPort != 0, "the server is stopped");
  if (std::vector<std::string> words = SplitWords(command); words.size() >= 2 && words[0] == "fault") {
    // The server spoils the next request whose path holds this, and so does the deadline.
    words.resize(3);
    if (words[1] == "hang" || words[1] == "lose") heldReplies.push_back(words[2]);
  }
  const auto exchange =
      Http::Start({.Method = "POST", .Url = Format("http://127.0.0.1:{0}/control", serverPort), .Body = command});
  AwaitOutsideWork();
  Require(exchange->Succeeded(), "the server refused the command");
  return exchange->Body;
}

void Pilot::AllowError(const std::string& text, bool required) { allowedErrors.push_back({text, required}); }

void Pilot::RefuseWarning(const std::string& text) { refusedWarnings.push_back(text); }

void Pilot::OnLog(Log::Level level, std::string_view text) {
  if (level == Log::Level::Warning && firstError.empty() &&
      std::ranges::any_of(refusedWarnings, [&](const std::string& refused) { return Contains(text, refused); }))
    firstError = text;
  if (level != Log::Level::Error) return;
  bool isAllowed = false;
  for (AllowedError& error : allowedErrors) {
    if (!Contains(text, error.text)) continue;
    error.missing = false;
    isAllowed = true;
  }
  if (!isAllowed && firstError.empty()) firstError = text;
}

bool Pilot::AwaitOutsideWork() const {
  const bool hadWork = Http::IsBusy() || ThreadManager::IsBusy();
  std::shared_ptr<HttpExchange> heldCount;
  for (Http::Poll(); Http::IsBusy(); Http::Poll()) {
    // A frozen server answers nothing until it goes on: what was sent to it times out as after the player's timeout.
    if (isServerFrozen) Http::TimeOutNow("");
    if (!heldExchanges.empty() && !isServerFrozen) EndHeldExchanges(serverPort, heldCount);
    Http::WaitForActivity(20);
  }
  heldExchanges.clear();  // Any left have timed out by themselves.
  while (ThreadManager::IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return hadWork;
}

void Pilot::Step() {
  // At the real speed frames go on while exchanges run; one held back that has ended is no longer to be timed out.
  if (!Http::IsBusy()) heldExchanges.clear();
  const bool hadOutsideWork = realSpeed ? Http::IsBusy() || ThreadManager::IsBusy() : AwaitOutsideWork();
  const float frameSeconds = realSpeed ? realFrames.AwaitFrame(RealFramesPerSecond) : FrameSeconds;
  const auto stepStart = std::chrono::steady_clock::now();
  Stage::Step(frameSeconds);
  LastStepTime = std::chrono::steady_clock::now() - stepStart;
  Require(firstError.empty(), "error in the log: " + firstError);
  if (window) {
    window->PumpEvents();
    window->Present();
    // At real speed the frames already keep to the wall clock.
    if (!Settings.CheckFrames && !realSpeed)
      std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds / 2));
  }
  for (const auto& check : FrameChecks) check();
  for (const auto watch : TheRegistry().watches) watch();
  WatchForStall(hadOutsideWork);
  WatchForDeadRoutines();
}

void Pilot::WatchForStall(bool hadOutsideWork) {
  std::string signs = Join(Scenes::LoadedNames(), " ") + ToText(Input::AcceptedPresses());
  for (const auto describe : TheRegistry().signsOfLife) signs += describe();
  idleSeconds = hadOutsideWork || signs != lastSigns ? 0 : idleSeconds + FrameSeconds;
  lastSigns = std::move(signs);
  Require(idleSeconds < StallSeconds, "the game has stalled");
}

// A routine that died by an exception has been logged, but a script that expects the error would not see a page
// that waits on it for ever: the busy indicator up and nothing said.
void Pilot::WatchForDeadRoutines() {
  routineFailuresSeen = std::min(routineFailuresSeen, RoutineRun::FailedCount());  // A restart resets the count.
  if (RoutineRun::FailedCount() > routineFailuresSeen) {
    routineFailuresSeen = RoutineRun::FailedCount();
    secondsWaitingOnDeadRoutine = 0;
    isAfterDeadRoutine = true;
  }
  if (!isAfterDeadRoutine) return;
  const auto loading = LoadingAnimationManager::Instance();
  const auto popup = ErrorPopup::GetInstance();
  const bool isWaiting = loading && loading->Loading && !loading->Loading->IsFinish() && !(popup && popup->IsOpen());
  if (!isWaiting) {
    isAfterDeadRoutine = false;
    return;
  }
  secondsWaitingOnDeadRoutine += FrameSeconds;
  Require(secondsWaitingOnDeadRoutine < DeadRoutineSeconds, "the page waits for a routine that has died");
}

void Pilot::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Pilot::WaitUntil(const std::function<bool()>& test, float seconds) {
  for (int frame = 0; !test(); ++frame) {
    if (static_cast<float>(frame) * FrameSeconds >= seconds) return false;
    Step();
  }
  return true;
}

void Pilot::Press(Vec2 point, float seconds) {
  Input::PointerDown(point);
  Wait(seconds);
  Input::PointerUp(point);
  Step();
}

void Pilot::Drag(const std::vector<Vec2>& points) {
  Input::PointerDown(points.at(0));
  Step();
  for (size_t leg = 1; leg < points.size(); ++leg) Slide(points[leg]);
  Input::PointerUp(points.back());
  Step();
}

void Pilot::Slide(Vec2 to) {
  constexpr int Frames = 3;
  const Vec2 from = Input::PointerPosition();
  for (int frame = 1; frame <= Frames; ++frame) {
    Input::PointerMove(from + (to - from) * (static_cast<float>(frame) / Frames));
    Step();
  }
}

void Pilot::ResizeWindow(int width, int height) {
  Require(window != nullptr, "there is no window");
  window->Resize(width, height);
}

void Pilot::Shoot(const std::string& fileName, int width) const {
  const PilotsOwnWrites unfailed;
  Files::MakeDirectory(Settings.ShotFolder);
  SaveScreenshot(fileName.starts_with('/') ? fileName : Settings.ShotFolder + "/" + fileName, width);
}

}  // namespace Vantle::Piloting
