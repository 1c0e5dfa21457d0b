// Parts of a target's rows that painting a picture leaves alone, because what is painted over them afterwards hides
// them wholly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantle {

// The columns [First, End) of one row.
struct Span {
  int First = 0;
  int End = 0;

  bool IsEmpty() const { return End <= First; }
  bool operator==(const Span&) const = default;
};

// Rows one after another from a first one, each with spans in order and apart from one another.
class RowSpans {
 public:
  // Starts over with no rows, the next one added being `top`.
  void Reset(int top) {
    first = top;
    starts.assign(1, 0);
    spans.clear();
    pixels = 0;
  }
  // Adds the next row from spans in any order, which may overlap; it reorders them.
  void AddRow(std::vector<Span>& row) {
    std::ranges::sort(row, {}, &Span::First);
    for (const Span& span : row) {
      if (span.IsEmpty()) continue;
      if (spans.size() > starts.back() && spans.back().End >= span.First) {
        pixels += std::max(span.End - spans.back().End, 0);
        spans.back().End = std::max(spans.back().End, span.End);
      } else {
        spans.push_back(span);
        pixels += span.End - span.First;
      }
    }
    starts.push_back(static_cast<uint32_t>(spans.size()));
  }
  std::span<const Span> Row(int y) const {
    if (y < first || y - first + 1 >= static_cast<int>(starts.size())) return {};
    const auto row = static_cast<size_t>(y - first);
    return std::span<const Span>(spans).subspan(starts[row], starts[row + 1] - starts[row]);
  }
  bool IsEmpty() const { return spans.empty(); }
  int64_t Pixels() const { return pixels; }

 private:
  int first = 0;
  std::vector<uint32_t> starts{0};
  std::vector<Span> spans;
  int64_t pixels = 0;
};

// Calls `paint(first, end)` for each part of the columns [first, end) of row `y` that `hidden` leaves, left to right.
template <class Paint>
void ForEachShown(const RowSpans* hidden, int y, int first, int end, Paint&& paint) {
  if (hidden != nullptr) {
    for (const Span& span : hidden->Row(y)) {
      if (span.End <= first) continue;
      if (span.First >= end) break;
      if (span.First > first) paint(first, span.First);
      first = span.End;
      if (first >= end) return;
    }
  }
  if (first < end) paint(first, end);
}

}  // namespace Vantle
