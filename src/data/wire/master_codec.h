// The body of the master download: Base64 of a zlib stream of Base64 of MessagePack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_buffer.h"

namespace Vantle {

struct GetMasterResponseDto;

std::string EncodeMasterReply(const GetMasterResponseDto& reply);
// Throws a DecodeError. Touches no shared state, so it may run on any thread.
GetMasterResponseDto DecodeMasterReply(std::string_view body);

// One master reply at many moments. Everything before its `serverTime` is encoded once, and a body for a moment is that
// and the encoding of a few dozen bytes more: each decodes to what EncodeMasterReply gives for the reply at that time.
// Its zlib stream is in two pieces, and the layers of Base64 are cut between whole groups. Any thread may encode.
class MasterReplyEncoder {
 public:
  explicit MasterReplyEncoder(const GetMasterResponseDto& reply);

  std::string Encode(const std::string& serverTime) const;

 private:
  std::string headBody;       // The outer Base64 of the stream's first piece.
  uint32_t headChecksum = 1;  // The Adler-32 of the text that the first piece holds.
  std::string packedBefore;   // The last bytes before the time, fewer than a group of Base64.
  std::string packedAfter;    // The fields that follow the time.
};

// The three outer layers alone.
std::string WrapMessagePack(std::string_view packed);
ByteBuffer UnwrapMessagePack(std::string_view body);

}  // namespace Vantle
