// Moments of a piece of work, noted where they happen so that a measurement can tell its steps apart afterwards.
//
// Nothing is noted unless the environment variable VANTLE_MOMENTS names a file. Then each moment appends a line to it:
// the steady clock's nanoseconds, a space and the moment's name. The steady clock is the machine's, so the lines of the
// game and of its stand-in server, each a process of its own, fall into one order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantle::Moments {

constexpr const char* FileVariable = "VANTLE_MOMENTS";

// Any thread may note a moment.
void Note(const char* name);

struct Moment {
  int64_t Nanoseconds = 0;  // On the steady clock.
  std::string Name;
};
// The moments that the file holds, in the order of their times.
std::vector<Moment> Read(const std::string& path);

}  // namespace Vantle::Moments
