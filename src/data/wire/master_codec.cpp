#include "data/wire/master_codec.h"

#include <algorithm>
#include <thread>

#include "base/codec/message_pack.h"
#include "base/compression.h"
#include "base/crypto.h"
#include "base/moments.h"
#include "base/require.h"
#include "base/side_by_side.h"
#include "data/wire/endpoints/master_dto.h"

namespace Vantle {
namespace {

// The inflated text of a whole master: some fifty times the sample game's, twice a master of 100,000 rows. zlib packs
// a run of one byte a thousandfold, so without a bound a body of a few dozen kilobytes could inflate to hundreds of
// megabytes.
constexpr size_t MostTextBytes = size_t{16} << 20;

// The layers of Base64 and the tables are read side by side, on as many threads as there are cores, up to this many.
constexpr size_t MostReadingThreads = 8;

// Base64 writes three bytes as four characters and carries nothing to the next three.
constexpr size_t Base64Group = 3;

size_t ReadingThreads() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MostReadingThreads); }

template <class T>
T Decoded(std::optional<T> layer, const char* failure) {
  if (!layer) throw DecodeError(failure);
  return std::move(*layer);
}

}  // namespace

std::string EncodeMasterReply(const GetMasterResponseDto& reply) { return WrapMessagePack(PackPositional(reply)); }

GetMasterResponseDto DecodeMasterReply(std::string_view body) {
  auto reply = UnpackSpread<GetMasterResponseDto>(UnwrapMessagePack(body).View(), ReadingThreads());
  Moments::Note("the master's rows are read");
  return Decoded(std::move(reply), "the body holds no reply");
}

MasterReplyEncoder::MasterReplyEncoder(const GetMasterResponseDto& reply) {
  const std::string packed = PackPositional(reply);
  packedAfter = PackPositional(reply.errorData);
  const std::string timed = PackPositional(reply.serverTime) + packedAfter;
  Require(packed.ends_with(timed), "the reply does not end with its time and its error");
  const std::string_view before = std::string_view(packed).substr(0, packed.size() - timed.size());
  const size_t whole = before.size() / Base64Group * Base64Group;
  packedBefore = before.substr(whole);
  const DeflatedHead head = DeflateHead(Crypto::ToBase64(before.substr(0, whole)), Base64Group);
  headBody = Crypto::ToBase64(head.stream);
  headChecksum = head.checksum;
}

std::string MasterReplyEncoder::Encode(const std::string& serverTime) const {
  const std::string text = Crypto::ToBase64(packedBefore + PackPositional(serverTime) + packedAfter);
  const std::string tail = Crypto::ToBase64(DeflateTail(headChecksum, text));
  // Megabytes of a large master, in room mapped side by side before the head is copied into it.
  std::string body;
  body.reserve(headBody.size() + tail.size());
  MapSideBySide(body.data(), body.capacity(), ReadingThreads());
  body.append(headBody).append(tail);
  return body;
}

std::string WrapMessagePack(std::string_view packed) { return Crypto::ToBase64(Deflate(Crypto::ToBase64(packed))); }

ByteBuffer UnwrapMessagePack(std::string_view body) {
  const size_t threads = ReadingThreads();
  const ByteBuffer stream = Decoded(Crypto::FromBase64(body, threads), "the body is not Base64");
  Moments::Note("the master's outer Base64 is read");
  const ByteBuffer text =
      Decoded(InflateWhole(stream.View(), MostTextBytes, threads), "the zlib stream is damaged or too long");
  Moments::Note("the master is inflated");
  ByteBuffer packed = Decoded(Crypto::FromBase64(text.View(), threads), "the inflated text is not Base64");
  Moments::Note("the master's inner Base64 is read");
  return packed;
}

}  // namespace Vantle
