// The master's MessagePack under the outer layers that the game takes off, decoded into the stores and played in a
// battle. A fuzzer's inputs stay near the size of its seeds, so each input is also tried grown: the item after its
// first list header repeated up to four million times, as a short compressed body can carry it.
#include <cstdint>
#include <optional>

#include "base/codec/value.h"
#include "base/require.h"
#include "fuzz_target.h"

namespace Vantle {
namespace {

// The first list header after the top one, as MessagePack writes it: its offset, length and item count.
struct ListHeader {
  size_t at = 0;
  size_t length = 0;
  uint32_t count = 0;
};

std::optional<ListHeader> FirstInnerList(const std::string& rows) {
  const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(rows[at])); };
  for (size_t at = 1; at < rows.size(); ++at) {
    const uint32_t first = byte(at);
    if (first >= 0x90 && first <= 0x9f) return ListHeader{at, 1, first - 0x90};
    if (first == 0xdc && at + 3 <= rows.size()) return ListHeader{at, 3, byte(at + 1) << 8 | byte(at + 2)};
    if (first == 0xdd && at + 5 <= rows.size()) {
      return ListHeader{at, 5, byte(at + 1) << 24 | byte(at + 2) << 16 | byte(at + 3) << 8 | byte(at + 4)};
    }
  }
  return std::nullopt;
}

// The rows with the list's first item, one byte, repeated: how many times the input's last byte says.
std::optional<std::string> Grown(const std::string& rows) {
  const auto list = FirstInnerList(rows);
  if (!list || list->count == 0 || list->at + list->length >= rows.size()) return std::nullopt;
  const uint32_t copies = uint32_t{1} << (16 + static_cast<uint8_t>(rows.back()) % 7);
  const uint32_t count = list->count + copies;
  std::string grown = rows.substr(0, list->at);
  grown += '\xdd';
  for (int shift = 24; shift >= 0; shift -= 8) grown += static_cast<char>(count >> shift & 0xff);
  grown.append(copies, rows[list->at + list->length]);
  grown.append(rows, list->at + list->length);
  return grown;
}

}  // namespace

std::vector<FormatFeed> Fuzz::Feeds() {
  FormatFeed rows = MasterRowsFeed();
  rows.feed = [feed = rows.feed](const std::string& input) {
    if (const auto grown = Grown(input)) {
      try {
        (void)feed(*grown);
      } catch (const DecodeError&) {
      } catch (const InvariantError&) {
      }
    }
    return feed(input);
  };
  return {rows};
}

}  // namespace Vantle
