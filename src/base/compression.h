// zlib streams.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_buffer.h"

namespace Vantle {

std::string Deflate(std::string_view bytes);

// The start of a zlib stream whose bytes are deflated once and whose end is deflated anew for each use. It is
// byte-aligned and refers to nothing after it, and its length is a multiple of `lengthMultiple` (empty stored blocks
// make it up), so that an encoding of whole groups of bytes, such as Base64's groups of three, can be cut after it too.
struct DeflatedHead {
  std::string stream;     // The zlib header and the blocks of the bytes, none of them the last.
  uint32_t checksum = 1;  // The Adler-32 of the bytes.
};
DeflatedHead DeflateHead(std::string_view bytes, size_t lengthMultiple = 1);
// What follows a head with that checksum in the stream of its bytes and then these: their blocks, ending with the last,
// and the checksum of both.
std::string DeflateTail(uint32_t headChecksum, std::string_view bytes);

// Nothing for a damaged or cut stream, or one that would grow beyond `mostBytes`.
std::optional<std::string> Inflate(std::string_view stream, size_t mostBytes = size_t{256} << 20);
// The same, in one pass over the whole stream, two to three times as fast, into room for `mostBytes` of which only
// what the bytes fill is ever touched. Bytes after the stream's end are left unread, as Inflate leaves them. The pages
// that the bytes will likely fill are first mapped on up to `workers` threads.
std::optional<ByteBuffer> InflateWhole(std::string_view stream, size_t mostBytes, size_t workers = 1);

}  // namespace Vantle
