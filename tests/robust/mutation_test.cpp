// Seeded damage to everything that the client reads from outside, fed to the real decoders and loaders. Each case must
// end in a clear error (a DecodeError or a broken invariant) or in a sane result; never in a crash, a hang, another
// kind of exception or a huge allocation, which AddressSanitizer is told to report.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include "base/codec/json.h"
#include "base/codec/message_pack.h"
#include "base/format.h"
#include "base/require.h"
#include "core/random/random_generator.h"
#include "data/wire/endpoints/master_dto.h"
#include "data/wire/master_codec.h"
#include "robust/support/feeds.h"
#include "support/log_expectations.h"

// No single allocation that a damaged input brings about may come near this.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }

namespace Vantle {
namespace {

constexpr float LongestCaseSeconds = 20;

// Ends the program, naming the case, when one case runs for too long: a hang would otherwise meet only the timeout.
class Watchdog {
 public:
  Watchdog()
      : thread([this] {
          std::unique_lock lock(mutex);
          while (!stopping) {
            const auto started = caseStart;
            if (wake.wait_for(lock, std::chrono::milliseconds(200), [&] { return stopping; })) return;
            if (started == caseStart &&
                std::chrono::steady_clock::now() - started > std::chrono::duration<float>(LongestCaseSeconds)) {
              std::fprintf(stderr, "a case hung: %s\n", caseName.c_str());
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Begin(std::string name) {
    std::lock_guard lock(mutex);
    caseName = std::move(name);
    caseStart = std::chrono::steady_clock::now();
  }

 private:
  std::mutex mutex;
  std::condition_variable wake;
  std::string caseName;
  std::chrono::steady_clock::time_point caseStart = std::chrono::steady_clock::now();
  bool stopping = false;
  std::thread thread;
};

// Damage of the kinds that a bad disk, a bad network or a hostile server brings: flipped bits, cut and doubled
// stretches, huge numbers and lengths, and values of another type.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : dice(seed) {}

  std::string Mutate(std::string bytes, bool isText) {
    for (int count = 1 + dice.Next(3); count > 0; --count) MutateOnce(bytes, isText);
    return bytes;
  }

 private:
  size_t Position(const std::string& bytes) {
    return static_cast<size_t>(dice.Next(static_cast<int>(bytes.size()) + 1));
  }

  void MutateOnce(std::string& bytes, bool isText) {
    static const std::string textTokens[] = {"99999999999999999999",
                                             "-2147483649",
                                             "2147483648",
                                             "1e309",
                                             "-1",
                                             "NaN",
                                             "null",
                                             "true",
                                             "\"\"",
                                             "[]",
                                             "{}",
                                             "\"\\ud800\"",
                                             "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                             "<color=#ff0000>",
                                             "<size=99999999>",
                                             "</color>",
                                             "<",
                                             "\xe3\x81",
                                             "\xff"};
    static const std::string binaryTokens[] = {std::string("\xdd\xff\xff\xff\xff", 5),
                                               std::string("\xdf\xff\xff\xff\xff", 5),
                                               std::string("\xdb\xff\xff\xff\xff", 5),
                                               std::string("\xc6\xff\xff\xff\xff", 5),
                                               std::string("\xcf\xff\xff\xff\xff\xff\xff\xff\xff", 9),
                                               std::string("\xcb\x7f\xf8\0\0\0\0\0\0", 9),
                                               std::string("\xd3\x80\0\0\0\0\0\0\0", 9),
                                               std::string("\xc1", 1),
                                               std::string("\xc0", 1),
                                               std::string(64, '\x91')};
    if (bytes.empty()) {
      bytes = "\0";
      return;
    }
    const size_t at = static_cast<size_t>(dice.Next(static_cast<int>(bytes.size())));
    switch (dice.Next(isText ? 7 : 6)) {
      case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Next(8))); break;
      case 1: bytes.resize(at); break;
      case 2: {
        const size_t length = std::min<size_t>(bytes.size() - at, 1 + static_cast<size_t>(dice.Next(256)));
        bytes.insert(Position(bytes), bytes.substr(at, length));
        break;
      }
      case 3: bytes.erase(at, 1 + static_cast<size_t>(dice.Next(64))); break;
      case 4: bytes[at] = static_cast<char>(dice.Next(256)); break;
      case 5: {
        const auto& tokens = isText ? textTokens : binaryTokens;
        const int count = static_cast<int>(isText ? std::size(textTokens) : std::size(binaryTokens));
        bytes.insert(at, tokens[dice.Next(count)]);
        break;
      }
      default: ReplaceValue(bytes, at, textTokens[dice.Next(12)]);
    }
  }

  // Swaps the first number or text at or after `at` for another value.
  static void ReplaceValue(std::string& text, size_t at, const std::string& value) {
    const size_t start = text.find_first_of("-0123456789\"", at);
    if (start == std::string::npos) return;
    size_t end = start + 1;
    if (text[start] == '"') {
      end = text.find('"', end);
      if (end == std::string::npos) return;
      ++end;
    } else {
      end = text.find_first_not_of("0123456789.eE+-", end);
      if (end == std::string::npos) end = text.size();
    }
    text.replace(start, end - start, value);
  }

  RandomGenerator dice;
};

struct Outcome {
  int sane = 0;
  int refused = 0;
};

// Feeds the sample itself and then its mutations, and fails on anything but a clear error. A feed answers false, or
// throws a clear error, for input that it refuses; a decoder must refuse some.
void Feed(const FormatFeed& format, int cases) {
  const auto& [name, sample, isText, feed, refusesSome, moreSamples] = format;
  Watchdog watchdog;
  watchdog.Begin(name + ", undamaged");
  EXPECT_TRUE(feed(sample)) << name << ": the undamaged sample";
  AllowLoggedError("");  // What damage brings about may well be logged.
  // VANTLE_MUTATION_SEED tries other damage by hand.
  const char* seed = std::getenv("VANTLE_MUTATION_SEED");
  Mutator mutator(std::hash<std::string>()(name) + (seed ? std::strtoull(seed, nullptr, 10) : 0));
  Outcome outcome;
  for (int index = 0; index < cases; ++index) {
    const std::string bytes = mutator.Mutate(sample, isText);
    watchdog.Begin(Format("{0}, case {1}", name, index));
    try {
      ++(feed(bytes) ? outcome.sane : outcome.refused);
    } catch (const DecodeError&) {
      ++outcome.refused;
    } catch (const InvariantError&) {
      ++outcome.refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << ", case " << index << ": " << error.what() << "\n  input: " << ToJson(bytes);
    }
  }
  std::printf("%s: %d cases, %d sane, %d refused\n", name.c_str(), cases, outcome.sane, outcome.refused);
  if (refusesSome) {
    EXPECT_GT(outcome.refused, 0) << name << ": the damage never showed";
  }
}

TEST(Mutation, MasterReply) {
  Feed(MasterReplyFeed(), 1000);
  Feed(MasterRowsFeed(), 2000);
}

TEST(Mutation, LoginReply) { Feed(LoginReplyFeed(), 1500); }

TEST(Mutation, AreaStartReply) { Feed(AreaStartReplyFeed(), 1500); }

TEST(Mutation, WaveLayout) { Feed(WaveLayoutFeed(), 3000); }

TEST(Mutation, Checkpoint) { Feed(CheckpointFeed(), 2000); }

TEST(Mutation, SaveFiles) {
  Feed(SaveFileFeed(), 1500);
  Feed(BackupFileFeed(), 500);
}

TEST(Mutation, Bundle) {
  for (const char* name : {"enemy000001.zip", "character000001.zip"}) Feed(BundleFeed(name), 500);
  // Whole zip files whose entries are damaged: a template and the pictures that it places.
  for (const FormatFeed& entry : BundleEntryFeeds()) Feed(entry, 300);
}

TEST(Mutation, StoryScript) { Feed(StoryScriptFeed(), 2000); }

TEST(Mutation, TutorialScript) { Feed(TutorialScriptFeed(), 1000); }

TEST(Mutation, MarkedUpText) { Feed(MarkedUpTextFeed(), 3000); }

TEST(Mutation, Replies) { Feed(ReplyFeed(), 1000); }

TEST(Mutation, ServerRequests) {
  Feed(ServerRequestFeed(true), 500);
  Feed(ServerRequestFeed(false), 500);
}

// Inputs that once did harm, each of which must now be refused.
std::string WithMaster(const std::function<void(GetMasterResponseDto&)>& change) {
  GetMasterResponseDto master = ServedMaster();
  change(master);
  return PackPositional(master);
}

// The rows with the first table's rows replaced by `count` nils: a short body that asked for gigabytes.
std::string FirstTableOfNils(size_t count) {
  const GetMasterResponseDto master = SmallMaster();
  const std::string rows = PackPositional(master);
  const std::string first = PackPositional(master.masterCharacterDtoList);
  const size_t at = rows.find(first);
  std::string nils = "\xdd";
  for (int shift = 24; shift >= 0; shift -= 8) nils += static_cast<char>(count >> shift & 0xff);
  return rows.substr(0, at) + nils + std::string(count, '\xc0') + rows.substr(at + first.size());
}

// Whether the feed refused the input with a clear error. Any other exception fails the test.
bool IsRefused(const FormatFeed& format, const std::string& input) {
  try {
    return !format.feed(input);
  } catch (const DecodeError&) {
    return true;
  } catch (const InvariantError&) {
    return true;
  }
}

TEST(Mutation, FoundInputsAreRefused) {
  using Change = std::function<void(GetMasterResponseDto&)>;
  const auto eachEnemyLevel = [](float MasterEnemyLevelDto::*field, float value) -> Change {
    return [=](GetMasterResponseDto& master) {
      for (auto& level : master.masterEnemyLevelDtoList) level.*field = value;
    };
  };
  const auto eachMemberLevel = [](float value) -> Change {
    return [=](GetMasterResponseDto& master) {
      for (auto& level : master.masterCharacterLevelDtoList) level.attackCorrection = value;
    };
  };
  const struct {
    const char* name;
    std::string rows;
  } cases[] = {
      {"4 million nils for the first table", FirstTableOfNils(4'000'000)},
      {"20 million nils for the first table", FirstTableOfNils(20'000'000)},
      {"an enemy's defence corrected by 1e12",
       WithMaster(eachEnemyLevel(&MasterEnemyLevelDto::defenseCorrectionValue, 1e12f))},
      {"an enemy's defence corrected by -1.5e14",
       WithMaster(eachEnemyLevel(&MasterEnemyLevelDto::defenseCorrectionValue, -1.5e14f))},
      {"an enemy's hit points corrected by 1e12",
       WithMaster(eachEnemyLevel(&MasterEnemyLevelDto::hitPointCorrectionValue, 1e12f))},
      {"an enemy's attack corrected by 1e12",
       WithMaster(eachEnemyLevel(&MasterEnemyLevelDto::attackCorrectionValue, 1e12f))},
      {"a member's attack corrected by 1e12", WithMaster(eachMemberLevel(1e12f))},
  };
  AllowLoggedError("");
  const FormatFeed rows = MasterRowsFeed();
  EXPECT_FALSE(IsRefused(rows, PackPositional(ServedMaster()))) << "the whole master";
  for (const auto& [name, bytes] : cases) EXPECT_TRUE(IsRefused(rows, bytes)) << name;

  // A picture with a JPEG signature and SVG after it once reached the image library's SVG parser, which leaks.
  const std::vector<FormatFeed> entries = BundleEntryFeeds();
  EXPECT_TRUE(IsRefused(entries.at(1), "\xff\xd8\x05<svgg\xc6")) << entries.at(1).name;
}

}  // namespace
}  // namespace Vantle
