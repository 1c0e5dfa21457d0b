// Pilot commands written in code, for the measurements that play the game.
#pragma once

#include <string>
#include <vector>

#include "pilot/pilot.h"

namespace Vantle::Bench {

Piloting::Command Line(const std::string& name, std::vector<std::string> words = {});
// Throws once the pilot has reported a failure.
void Play(Piloting::Pilot& pilot, const std::vector<Piloting::Command>& script);
// Milliseconds of the game's work in each frame while it lives, with the draw list built as a window would build it.
class FrameTimes {
 public:
  explicit FrameTimes(Piloting::Pilot& pilot);
  ~FrameTimes();
  FrameTimes(const FrameTimes&) = delete;
  FrameTimes& operator=(const FrameTimes&) = delete;

  std::vector<double> Samples;

 private:
  Piloting::Pilot& pilot;
};

// Puts a finger down on the named node and steps a frame. The caller lifts it with Input::PointerUp, so that its clock
// starts as the tap lands.
Vec2 PutFingerOn(Piloting::Pilot& pilot, const std::string& name);
// Logs in with a new account of that kind and plays on to the home page.
void PlayToHome(Piloting::Pilot& pilot, const std::string& account);

}  // namespace Vantle::Bench
