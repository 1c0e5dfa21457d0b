// zlib streams.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantle {

std::string Deflate(std::string_view bytes);

// Nothing for a damaged or cut stream, or one that would grow beyond `mostBytes`.
std::optional<std::string> Inflate(std::string_view stream, size_t mostBytes = size_t{256} << 20);

}  // namespace Vantle
