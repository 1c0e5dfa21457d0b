#include "base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "base/require.h"

namespace Vantle {

// The fastest level: the master reply of a large game is megabytes of Base64, which the default level takes several
// times as long to squeeze for a stream only a little smaller.
std::string Deflate(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string stream(size, '\0');
  const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                               reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED);
  Require(status == Z_OK, "compression failed");
  stream.resize(size);
  return stream;
}

std::optional<std::string> Inflate(std::string_view stream, size_t mostBytes) {
  z_stream state{};
  state.next_in = reinterpret_cast<const Bytef*>(stream.data());
  state.avail_in = static_cast<uInt>(stream.size());
  if (inflateInit(&state) != Z_OK) return std::nullopt;

  std::string bytes;
  std::array<char, 1 << 16> chunk;
  int status = Z_OK;
  while (status == Z_OK && bytes.size() <= mostBytes) {
    state.next_out = reinterpret_cast<Bytef*>(chunk.data());
    state.avail_out = chunk.size();
    status = inflate(&state, Z_NO_FLUSH);
    bytes.append(chunk.data(), chunk.size() - state.avail_out);
  }
  inflateEnd(&state);
  if (status != Z_STREAM_END || bytes.size() > mostBytes) return std::nullopt;
  return bytes;
}

}  // namespace Vantle
