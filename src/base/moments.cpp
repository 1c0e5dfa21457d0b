/*
 * Appends timed names to the file that an environment variable gives, and reads such a file back
 * in order of time.
 */
#include "base/moments.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "base/files.h"
#include "base/format.h"

namespace Vantle::Moments {

void Note(const char* name) {
  const char* path = std::getenv(FileVariable);
  if (!path || !*path) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::string line = Format("{0} {1}\n", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count(), name);
  // One write of an opened-for-appending file, so that the lines of several threads and processes do not mix.
  const int file = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return;
  (void)!::write(file, line.data(), line.size());
  ::close(file);
}

std::vector<Moment> Read(const std::string& path) {
  std::vector<Moment> moments;
  std::istringstream lines(Files::Read(path).value_or(""));
  // Reused for each line; "12 draw start" gives 12 and "draw start". Reading ends at the first
  // entry without a leading number, and keeps those before it.
  Moment moment;
  while (lines >> moment.Nanoseconds && std::getline(lines >> std::ws, moment.Name)) moments.push_back(moment);
  // Stable, so moments with equal times keep their order in the file.
  std::ranges::stable_sort(moments, {}, &Moment::Nanoseconds);
  return moments;
}

}  // namespace Vantle::Moments
