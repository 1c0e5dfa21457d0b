// The body of the master download: Base64 of a zlib stream of Base64 of MessagePack.
#pragma once

#include <string>
#include <string_view>

namespace Vantle {

struct GetMasterResponseDto;

std::string EncodeMasterReply(const GetMasterResponseDto& reply);
// Throws a DecodeError. Touches no shared state, so it may run on any thread.
GetMasterResponseDto DecodeMasterReply(std::string_view body);

// The three outer layers alone.
std::string WrapMessagePack(std::string_view packed);
std::string UnwrapMessagePack(std::string_view body);

}  // namespace Vantle
