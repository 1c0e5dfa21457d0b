#include "base/compression.h"

#define ZLIB_CONST
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "base/require.h"
#include "base/side_by_side.h"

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

namespace {

constexpr size_t LikelyGrowth = 4;

// A stored block of no bytes that is not the last: its three bits of header and the padding to the byte, then its
// length and the length's complement.
constexpr std::string_view EmptyStoredBlock{"\0\0\0\xff\xff", 5};

class Deflater {
 public:
  // Negative window bits make raw deflate, without the zlib header and checksum.
  explicit Deflater(int windowBits) {
    Require(deflateInit2(&state, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK,
            "compression failed");
  }
  ~Deflater() { deflateEnd(&state); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  // Everything that `bytes` and the flush make.
  std::string Run(std::string_view bytes, int flush) {
    Require(bytes.size() <= UINT32_MAX, "too many bytes to compress at once");
    state.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    state.avail_in = static_cast<uInt>(bytes.size());
    std::string stream;
    std::array<char, 1 << 16> chunk;
    do {
      state.next_out = reinterpret_cast<Bytef*>(chunk.data());
      state.avail_out = chunk.size();
      // After a flush that ended exactly at the chunk's end, the next call has nothing to do and says so.
      const int status = deflate(&state, flush);
      Require(status == Z_OK || status == Z_STREAM_END || (status == Z_BUF_ERROR && state.avail_in == 0),
              "compression failed");
      stream.append(chunk.data(), chunk.size() - state.avail_out);
    } while (state.avail_out == 0);
    Require(state.avail_in == 0, "compression failed");
    return stream;
  }

 private:
  z_stream state{};
};

uint32_t Adler32(uint32_t checksum, std::string_view bytes) {
  return static_cast<uint32_t>(adler32_z(checksum, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace

DeflatedHead DeflateHead(std::string_view bytes, size_t lengthMultiple) {
  Require(lengthMultiple >= 1, "a length that is a multiple of nothing");
  DeflatedHead head;
  // A full flush ends the blocks at a byte and forgets what came before, so that the tail's blocks may follow.
  head.stream = Deflater(MAX_WBITS).Run(bytes, Z_FULL_FLUSH);
  head.checksum = Adler32(1, bytes);
  // Five bytes a block reach every remainder of a multiple that five does not divide.
  for (size_t added = 0; head.stream.size() % lengthMultiple != 0; ++added) {
    Require(added < lengthMultiple, "no count of empty blocks makes that multiple");
    head.stream += EmptyStoredBlock;
  }
  return head;
}

std::string DeflateTail(uint32_t headChecksum, std::string_view bytes) {
  std::string tail = Deflater(-MAX_WBITS).Run(bytes, Z_FINISH);
  const auto checksum =
      static_cast<uint32_t>(adler32_combine(headChecksum, Adler32(1, bytes), static_cast<z_off_t>(bytes.size())));
  for (int shift = 24; shift >= 0; shift -= 8) tail.push_back(static_cast<char>(checksum >> shift & 0xff));
  return tail;
}

std::optional<std::string> Inflate(std::string_view stream, size_t mostBytes) {
  z_stream state{};
  state.next_in = reinterpret_cast<const Bytef*>(stream.data());
  state.avail_in = static_cast<uInt>(stream.size());
  if (inflateInit(&state) != Z_OK) return std::nullopt;

  // Inflated in place, into room for four times the stream that doubles when it is full, up to one byte past the most,
  // rather than copied a piece at a time out of a buffer into a string that grows by pieces.
  const size_t room = mostBytes == SIZE_MAX ? mostBytes : mostBytes + 1;
  std::string bytes(std::min(room, std::max<size_t>(stream.size() * 4, size_t{1} << 16)), '\0');
  size_t used = 0;
  int status = Z_OK;
  while (status == Z_OK) {
    if (used == bytes.size()) {
      if (used == room) break;
      // Room reserved in a new string is what it asks for; a string that grows on its own may take twice that, past
      // the bound.
      const size_t size = std::min(room, bytes.size() * 2);
      std::string grown;
      grown.reserve(size);
      grown.append(bytes, 0, used);
      bytes = std::move(grown);  // The old room goes before the new is filled.
      bytes.resize(size);
    }
    const auto free = static_cast<uInt>(std::min<size_t>(bytes.size() - used, UINT32_MAX));
    state.next_out = reinterpret_cast<Bytef*>(bytes.data() + used);
    state.avail_out = free;
    status = inflate(&state, Z_NO_FLUSH);
    used += free - state.avail_out;
  }
  inflateEnd(&state);
  if (status != Z_STREAM_END || used > mostBytes) return std::nullopt;
  bytes.resize(used);
  return bytes;
}

std::optional<ByteBuffer> InflateWhole(std::string_view stream, size_t mostBytes, size_t workers) {
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  Require(inflater != nullptr, "out of memory for decompression");
  // Room for eight times the stream first, which text of the usual kind fills to a half or less, and for the most
  // only where that is too little: the whole room of the most would be megabytes of address space taken and given
  // back for each small stream.
  for (size_t room = std::min(mostBytes, std::max<size_t>(stream.size() * 8, 1 << 16));; room = mostBytes) {
    ByteBuffer bytes(room);
    // Base64 deflated at the fastest level comes to a little under four times its stream.
    MapSideBySide(bytes.Data(), std::min(room, stream.size() * LikelyGrowth), workers);
    size_t used = 0;
    // It checks the header and the Adler-32 as zlib does.
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), bytes.Data(), bytes.Size(), &used);
    if (result == LIBDEFLATE_INSUFFICIENT_SPACE && room < mostBytes) continue;
    if (result != LIBDEFLATE_SUCCESS) return std::nullopt;
    bytes.Shorten(used);
    return bytes;
  }
}

}  // namespace Vantle
