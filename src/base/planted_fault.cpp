/*
 * Keeps one flag for each fault kind in a development build: Plant sets it, and the check that
 * finds it set clears it, so one planting fires once. Names and kinds are matched by their
 * position in one table. Other builds hold no flags, so Plant and TextOf throw there and Clear
 * does nothing.
 */
#include "base/planted_fault.h"

#include <array>
#include <atomic>

namespace Vantle {
namespace {

// Must keep the order of FaultKind, as an index here is cast to a kind and back: "battle" at index
// 2 is FaultKind::Battle.
constexpr std::array<std::string_view, 7> Names{"reply", "download", "battle", "routine", "fade", "take-in", "show"};

}  // namespace

namespace PlantedFaults {

bool Parse(std::string_view name, FaultKind& kind) {
  for (size_t i = 0; i < Names.size(); ++i) {
    if (Names[i] != name) continue;
    kind = static_cast<FaultKind>(i);
    return true;
  }
  // An unknown name leaves `kind` as it was.
  return false;
}

std::string_view NameOf(FaultKind kind) { return Names[static_cast<size_t>(kind)]; }

}  // namespace PlantedFaults

#if VANTLE_DEVELOPMENT

namespace {

// One flag a kind; a worker thread may check as the frame loop plants.
std::array<std::atomic<bool>, Names.size()> planted{};

std::atomic<bool>& FlagOf(FaultKind kind) { return planted[static_cast<size_t>(kind)]; }

}  // namespace

PlantedFault::PlantedFault(FaultKind kind) : std::runtime_error(PlantedFaults::TextOf(kind)), Kind(kind) {}

namespace PlantedFaults {

std::string TextOf(FaultKind kind) { return "a fault planted in the next " + std::string(NameOf(kind)); }

void Plant(FaultKind kind) { FlagOf(kind) = true; }

bool IsPlanted(FaultKind kind) { return FlagOf(kind).load(); }

void FireIfPlanted(FaultKind kind) {
  if (Take(kind)) throw PlantedFault(kind);
}

// Reads and clears in one step, so that of two threads checking at once only one gets the fault.
bool Take(FaultKind kind) { return FlagOf(kind).exchange(false); }

void Clear() {
  for (auto& flag : planted) flag = false;
}

}  // namespace PlantedFaults

#else

namespace {

[[noreturn]] void RefusePlanting() { throw std::logic_error("only a development build plants faults"); }

}  // namespace

namespace PlantedFaults {

std::string TextOf(FaultKind) { RefusePlanting(); }

void Plant(FaultKind) { RefusePlanting(); }

void Clear() {}

}  // namespace PlantedFaults

#endif

}  // namespace Vantle
