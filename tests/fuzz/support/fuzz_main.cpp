// The driver's two entry points, and what the feeds expect of a test: a folder of their own and a log that nobody
// watches. An input that a feed refuses with a clear error passes; any other exception, and anything that a
// sanitizer sees, ends the program, so that libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/codec/value.h"
#include "base/files.h"
#include "base/format.h"
#include "base/require.h"
#include "base/text.h"
#include "fuzz_target.h"
#include "support/log_expectations.h"

namespace Vantle {
namespace {

std::string directory;
std::vector<FormatFeed> feeds;

// With VANTLE_FUZZ_SEEDS set to a folder, the target writes its undamaged samples there and ends: the seed corpus.
void WriteSeeds(const std::string& folder) {
  int count = 0;
  for (size_t index = 0; index < feeds.size(); ++index) {
    std::vector<std::string> samples{feeds[index].sample};
    samples.insert(samples.end(), feeds[index].moreSamples.begin(), feeds[index].moreSamples.end());
    for (const std::string& sample : samples) {
      const std::string prefix = feeds.size() > 1 ? std::string(1, static_cast<char>(index)) : "";
      Files::Write(Format("{0}/seed-{1:D3}", folder, count++), prefix + sample);
    }
  }
  std::printf("%d seeds in %s\n", count, folder.c_str());
}

// A feed that refuses its own samples would fuzz nothing but its first check.
void ExpectSamplesTaken() {
  for (const FormatFeed& feed : feeds) {
    std::vector<std::string> samples{feed.sample};
    samples.insert(samples.end(), feed.moreSamples.begin(), feed.moreSamples.end());
    for (const std::string& sample : samples) {
      std::string failure;
      try {
        if (!feed.feed(sample)) failure = "refused";
      } catch (const std::exception& error) {
        failure = error.what();
      }
      if (failure.empty()) continue;
      std::fprintf(stderr, "%s: an undamaged sample: %s\n", feed.name.c_str(), failure.c_str());
      std::exit(1);
    }
  }
}

}  // namespace

void AllowLoggedError(const std::string&) {}
void ExpectLoggedError(const std::string&) {}
std::vector<std::string> LoggedMessages() { return {}; }
const std::string& TestDirectory() { return directory; }

}  // namespace Vantle

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace Vantle;
  directory = Files::MakeTemporaryDirectory();
  setenv("XDG_DATA_HOME", (directory + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (directory + "/config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (directory + "/cache").c_str(), 1);
  // As the tests run: no window, no sound.
  setenv("DISPLAY", "", 1);
  setenv("WAYLAND_DISPLAY", "", 1);
  setenv("SDL_AUDIODRIVER", "none", 1);
  feeds = Fuzz::Feeds();
  if (const char* folder = std::getenv("VANTLE_FUZZ_SEEDS")) {
    WriteSeeds(folder);
    std::exit(0);
  }
  std::atexit([] { Files::Remove(directory); });
  ExpectSamplesTaken();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Vantle;
  std::string input(reinterpret_cast<const char*>(data), size);
  const FormatFeed* feed = &feeds.front();
  if (feeds.size() > 1) {
    if (input.empty()) return 0;
    feed = &feeds[static_cast<uint8_t>(input[0]) % feeds.size()];
    input.erase(0, 1);
  }
  try {
    (void)feed->feed(input);
  } catch (const DecodeError&) {
  } catch (const InvariantError&) {
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", feed->name.c_str(), error.what());
    std::abort();
  }
  return 0;
}
