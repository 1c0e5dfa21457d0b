// Hashes, ciphers and text encodings. Bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/byte_buffer.h"

namespace Vantle::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
// A slow salted hash (PBKDF2 with SHA-256), for storing passwords.
std::string HashPassword(std::string_view password, std::string_view salt);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string RandomBytes(size_t count);

// AES-256-GCM under a key of KeySize bytes; the result carries its nonce and tag.
constexpr size_t KeySize = 32;
std::string Seal(std::string_view key, std::string_view plain);
// Nothing when the key is wrong or the bytes were changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view sealed);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// Skips white space; nothing for any other text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);
// The same bytes, into room of their own, with a long text cut into pieces that are read side by side on up to
// `workers` threads.
std::optional<ByteBuffer> FromBase64(std::string_view text, size_t workers);

}  // namespace Vantle::Crypto
