// A device that takes no file beyond a size, as a full one does, while this object lives.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Vantle {

struct FileSizeCap {
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  FileSizeCap(const FileSizeCap&) = delete;
  ~FileSizeCap() { setrlimit(RLIMIT_FSIZE, &saved); }
  rlimit saved{};
};

}  // namespace Vantle
