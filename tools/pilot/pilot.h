// Plays the real game through real hit-testing, on a fixed-step clock that stands still for the network and for
// worker threads, or on the wall clock as a window would. It fails on an error in the log and on a stall.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "base/log.h"
#include "engine/window/frame_loop.h"
#include "pilot/script.h"

namespace Vantle {
class Window;
}

namespace Vantle::Piloting {

class ServerProcess;

struct Options {
  uint64_t Seed = 1;
  std::string Home;  // Empty for a temporary folder.
  std::string ShotFolder = ".";
  int ServerPort = 0;  // 0 for a server of the pilot's own.
  std::string Account = "new";
  // With a server of its own, the built sample game that it serves; empty for the one built with the game.
  std::string ContentFolder;
  std::string FirstScene;
  bool ShowWindow = false;
  // Shows the play in a window, as fast as it goes, and fails on a frame that drawing by changes left otherwise than
  // the same frame drawn whole.
  bool CheckFrames = false;
  // With a server of its own, the game's and the server's clocks start at this local moment, so that what depends on
  // the day comes out the same on any date. Empty for the machine's time.
  std::string Date = "2026-06-10 12:00:00";
};

class Pilot final : Log::Listener {
 public:
  static constexpr float FrameSeconds = 1.0f / 30;
  static constexpr float Patience = 20;  // Game seconds that a command waits by default.

  using Action = void (*)(Pilot& pilot, const Command& command);
  // A set-up command runs before the game starts. Use the macros below.
  static bool AddCommand(const std::string& name, Action action, bool isSetUp);
  // The game is alive while any such text changes. Register as commands are registered.
  static bool AddSignOfLife(std::string (*describe)());
  // Runs after every frame of every script, and throws to fail it. Register as commands are registered.
  static bool AddWatch(void (*watch)());

  explicit Pilot(Options options);
  ~Pilot();

  // False on a failure, which has then been printed with its line and a screenshot.
  bool Play(const std::vector<Command>& script);
  void Run(const Command& command);

  void Step();
  void Wait(float seconds);
  // Steps until the test holds; false if it still does not after so many game seconds.
  bool WaitUntil(const std::function<bool()>& test, float seconds = Patience);
  void Press(Vec2 point, float seconds);
  void Drag(const std::vector<Vec2>& points);
  // Moves the finger, which is down, to the point over a few frames.
  void Slide(Vec2 to);
  // At the stage's size, or scaled down to `width` pixels across.
  void Shoot(const std::string& fileName, int width = 0) const;
  // Only with a window.
  void ResizeWindow(int width, int height);

  // As if killed and started again; with a name, on that other device, which starts empty.
  // `whileStopped` runs between the two launches.
  void Restart(const std::optional<std::string>& device = std::nullopt, const std::function<void()>& whileStopped = {});
  void RestartServer();
  // Until the next RestartServer, connections are refused.
  void StopServer();
  // Stops the server where it is, or lets it go on; requests meanwhile wait only by the player's timeout.
  void FreezeServer(bool isFrozen);
  // Answers the server's reply.
  std::string ControlServer(const std::string& command) const;
  // Moves the game's clock and the server's, also across a restart of the server.
  void MoveClocks(int64_t seconds);
  void AllowError(const std::string& text, bool required);
  // A warning with this text fails the script as an error would.
  void RefuseWarning(const std::string& text);
  void ExcuseIdleness() { idleSeconds = 0; }
  // Frames then follow the wall clock at the window's rate, and the network and worker threads take the time they
  // take, as in a window: for timing what a player waits for.
  void SetRealSpeed(bool on) {
    realSpeed = on;
    realFrames = {};
  }

  Options Settings;
  std::string CarriedClipboard;                    // What was copied last before a restart.
  std::vector<std::string> ExtraLayouts;           // Paths.
  std::vector<std::function<void()>> FrameChecks;  // Run after every frame; they throw to fail the script.
  std::chrono::nanoseconds LastStepTime{};         // Of the game's own work in the last frame, for measurements.

 private:
  struct AllowedError {
    std::string text;
    bool missing;
  };

  void OnLog(Log::Level level, std::string_view text) override;
  void StartServer();
  void StartGame();
  bool AwaitOutsideWork() const;
  void WatchForStall(bool hadOutsideWork);
  void WatchForDeadRoutines();
  void Report(const std::string& place, const std::string& failure) const;

  std::string home;
  std::string deviceName = "device";
  int serverPort = 0;
  int starts = 0;
  int64_t clockShiftSeconds = 0;  // How far both clocks are from the machine's.
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<Window> window;
  std::vector<AllowedError> allowedErrors;
  std::vector<std::string> refusedWarnings;
  std::string firstError;
  std::string lastSigns;
  float idleSeconds = 0;
  int routineFailuresSeen = 0;
  bool isAfterDeadRoutine = false;
  float secondsWaitingOnDeadRoutine = 0;
  bool realSpeed = false;
  FramePacer realFrames;
};

// PILOT_COMMAND(Tap, "tap") { ... } defines a command whose body sees `pilot` and `command`.
#define PILOT_DEFINE_COMMAND(function, name, isSetUp)                                              \
  static void function(Pilot& pilot, const Command& command);                                      \
  [[maybe_unused]] static const bool added##function = Pilot::AddCommand(name, function, isSetUp); \
  static void function([[maybe_unused]] Pilot& pilot, [[maybe_unused]] const Command& command)
#define PILOT_COMMAND(function, name) PILOT_DEFINE_COMMAND(function, name, false)
#define PILOT_SET_UP(function, name) PILOT_DEFINE_COMMAND(function, name, true)

}  // namespace Vantle::Piloting
