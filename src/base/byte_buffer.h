// Bytes in room of their own that is not cleared before they are written: for the megabytes of a download, written
// once and whole, where clearing the room first would touch each of its pages for nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Vantle {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  // Room for `size` bytes, not yet written.
  explicit ByteBuffer(size_t size) : bytes(std::make_unique_for_overwrite<char[]>(size)), size(size) {}

  char* Data() { return bytes.get(); }
  size_t Size() const { return size; }
  bool IsEmpty() const { return size == 0; }
  // Keeps the first `count` bytes; the room stays.
  void Shorten(size_t count) { size = std::min(size, count); }
  std::string_view View() const { return {bytes.get(), size}; }

 private:
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
};

}  // namespace Vantle
