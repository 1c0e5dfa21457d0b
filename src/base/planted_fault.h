// Faults planted on purpose, so that tests can see that every kind of callback that throws still leaves the player a
// way on, and that the checks of what the screen shows catch a frame drawn wrong. A planted fault fires once, at the
// next place of its kind that checks for it; nothing is planted unless a test plants it.
//
// Only the development build carries them. In any other build the checks are constants that find nothing planted, so
// that the places which check compile to nothing, and planting refuses.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vantle {

enum class FaultKind {
  Reply,     // The next reply throws as its success begins, before anything of it is taken in.
  Download,  // The next download's completion handler throws.
  Battle,    // The next battle phase throws part-way, after it has changed something.
  Routine,   // The next step of a running routine throws.
  Fade,      // The next fade of the whole screen covers it wholly for one frame half-way, and throws nothing.
  TakeIn,    // The next reply's take-in throws part-way, once it has made its first change to the stores.
  Show,      // The next reply's show step throws.
};

class PlantedFault : public std::runtime_error {
 public:
  explicit PlantedFault(FaultKind kind);
  const FaultKind Kind;
};

namespace PlantedFaults {

// The kind that a name gives (reply, download, battle, routine, fade, take-in, show), or nothing.
bool Parse(std::string_view name, FaultKind& kind);
std::string_view NameOf(FaultKind kind);
// The text that a planted fault of this kind carries, and so logs. Throws where faults are not carried.
std::string TextOf(FaultKind kind);

// Throws where faults are not carried.
void Plant(FaultKind kind);
// Takes out every planted fault.
void Clear();

#if VANTLE_DEVELOPMENT
// Whether one of this kind is planted and not yet fired.
bool IsPlanted(FaultKind kind);
// Throws a PlantedFault when one of this kind is planted, and takes it out, so that it fires once.
void FireIfPlanted(FaultKind kind);
// For a place that shows a fault instead of throwing it: whether one of this kind was planted, which is then taken out.
bool Take(FaultKind kind);
#else
constexpr bool IsPlanted(FaultKind) { return false; }
constexpr void FireIfPlanted(FaultKind) {}
constexpr bool Take(FaultKind) { return false; }
#endif

}  // namespace PlantedFaults
}  // namespace Vantle
