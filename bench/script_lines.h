// Pilot commands written in code, for the measurements that play the game.
#pragma once

#include <string>
#include <vector>

#include "pilot/pilot.h"

namespace Vantle::Bench {

Piloting::Command Line(const std::string& name, std::vector<std::string> words = {});
// Throws once the pilot has reported a failure.
void Play(Piloting::Pilot& pilot, const std::vector<Piloting::Command>& script);
// Logs in with a new account of that kind and plays on to the home page.
void PlayToHome(Piloting::Pilot& pilot, const std::string& account);

}  // namespace Vantle::Bench
