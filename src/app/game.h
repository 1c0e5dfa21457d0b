// Starts and stops the game, for the real program and for the pilot alike.
#pragma once

#include <string>

namespace Vantle {

struct Game {
  static constexpr const char* FirstScene = "StartScene";

  // Sends all traffic for the development host to a port of this machine.
  static void UseLocalServer(int port);

  // Keeps the home to this copy of the game, and its log in it: false while another copy holds it.
  static bool TakeHome();
  // From here on, each Stage::Step moves the game.
  static void Start(const std::string& scene = FirstScene);
  // In place of Start, when another copy of the game holds this device's data: says so, and quits when told.
  static void ShowHomeInUse();
  // The window is closing: sends what the open page keeps on the device, and waits a little for the exchanges in
  // flight.
  static void Finish();
  // Leaves the process as it was before Start.
  static void Stop();
};

}  // namespace Vantle
