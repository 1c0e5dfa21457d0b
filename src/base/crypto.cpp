#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <memory>

#include "base/require.h"

namespace Vantle::Crypto {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;
constexpr int PasswordRounds = 200'000;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int SizeOf(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr), "hashing failed");
  return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(HMAC(kind, In(key), SizeOf(key), In(bytes), bytes.size(), Out(digest), nullptr), "hashing failed");
  return digest;
}

// Encrypts and writes the tag, or decrypts and checks it.
std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view nonce, std::string_view input,
                                     std::string& tag) {
  Require(key.size() == KeySize, "the cipher key has the wrong size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  std::string output(input.size(), '\0');
  int written = 0;
  const bool done = EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt) &&
                    EVP_CipherUpdate(context, Out(output), &written, In(input), SizeOf(input)) &&
                    (encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data())) &&
                    EVP_CipherFinal_ex(context, Out(output) + written, &written) &&
                    (!encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
  return done ? std::optional(std::move(output)) : std::nullopt;
}

constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// For each of the four characters of a group, each character's place in the alphabet moved to where its six bits go in
// the group's 24, and for every character outside the alphabet a bit above them, which the OR of the four keeps.
constexpr uint32_t Stray = 1U << 24;
using GroupTable = std::array<uint32_t, 256>;
constexpr std::array<GroupTable, 4> Base64Tables = [] {
  std::array<GroupTable, 4> tables{};
  for (size_t character = 0; character < 4; ++character) {
    tables[character].fill(Stray);
    for (size_t place = 0; place < Base64Alphabet.size(); ++place)
      tables[character][static_cast<unsigned char>(Base64Alphabet[place])] = static_cast<uint32_t>(place)
                                                                             << (18 - 6 * character);
  }
  return tables;
}();

// The 24 bits of the group at `at`, with the stray bit where a character is outside the alphabet.
inline uint32_t Group(const char* at) {
  const auto place = [&](size_t character) {
    return Base64Tables[character][static_cast<unsigned char>(at[character])];
  };
  return place(0) | place(1) | place(2) | place(3);
}

// Text as every encoder writes it: whole groups of the alphabet, padding only at the end, and no stray bits in the last
// group. Writes the bytes from `out`, which may be the text itself, since the bytes never overtake the text that they
// come from; returns their count, or nothing for any other text, which may then be written over in part.
std::optional<size_t> FromPlainBase64(const char* text, size_t size, char* out) {
  if (size == 0 || size % 4 != 0) return std::nullopt;
  const std::string_view whole(text, size);
  const size_t padding = whole.ends_with("==") ? 2 : whole.ends_with('=') ? 1 : 0;
  const size_t groups = size / 4 - (padding ? 1 : 0);
  uint32_t strays = 0;
  for (size_t group = 0; group < groups; ++group) {
    const uint32_t value = Group(text + group * 4);
    strays |= value;
    out[group * 3] = static_cast<char>(value >> 16);
    out[group * 3 + 1] = static_cast<char>(value >> 8);
    out[group * 3 + 2] = static_cast<char>(value);
  }
  size_t written = groups * 3;
  if (padding) {
    // The padding reads as "A", the character of no bits, and must find no bits of the group's value beneath it.
    std::array<char, 4> last{};
    std::copy_n(text + groups * 4, 4, last.begin());
    std::fill_n(last.end() - static_cast<ptrdiff_t>(padding), padding, 'A');
    const uint32_t value = Group(last.data());
    strays |= value;
    if ((value & (padding == 2 ? 0xffff : 0xff)) != 0) return std::nullopt;
    out[written++] = static_cast<char>(value >> 16);
    if (padding == 1) out[written++] = static_cast<char>(value >> 8);
  }
  if ((strays & Stray) != 0) return std::nullopt;
  return written;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }
std::string HmacSha1(std::string_view key, std::string_view bytes) { return Hmac(EVP_sha1(), key, bytes); }
std::string HmacSha256(std::string_view key, std::string_view bytes) { return Hmac(EVP_sha256(), key, bytes); }

std::string HashPassword(std::string_view password, std::string_view salt) {
  std::string hash(KeySize, '\0');
  Require(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(In(password)), SizeOf(password), In(salt), SizeOf(salt),
                            PasswordRounds, EVP_sha256(), SizeOf(hash), Out(hash)),
          "hashing failed");
  return hash;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "the system has no secure random source");
  return bytes;
}

std::string Seal(std::string_view key, std::string_view plain) {
  const std::string nonce = RandomBytes(NonceSize);
  std::string tag(TagSize, '\0');
  const std::optional<std::string> body = RunCipher(true, key, nonce, plain, tag);
  return nonce + tag + Deref(body, "the encrypted text");
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  std::string tag(sealed.substr(NonceSize, TagSize));
  return RunCipher(false, key, sealed.substr(0, NonceSize), sealed.substr(NonceSize + TagSize), tag);
}

std::string ToHex(std::string_view bytes) {
  constexpr char digits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  // Text as every encoder writes it is read here, several times faster than OpenSSL reads it, and to the same bytes.
  // Anything else is left to OpenSSL, which takes white space and stray bits, so that no text reads otherwise.
  std::string plain(text.size() / 4 * 3, '\0');
  if (const std::optional<size_t> size = FromPlainBase64(text.data(), text.size(), plain.data())) {
    plain.resize(*size);
    return plain;
  }
  if (text.find('-') != std::string_view::npos) return std::nullopt;  // OpenSSL would take it for the end of the text.
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  EVP_DecodeInit(context.get());
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  int body = 0, tail = 0;
  if (EVP_DecodeUpdate(context.get(), Out(bytes), &body, In(text), SizeOf(text)) < 0 ||
      EVP_DecodeFinal(context.get(), Out(bytes) + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace Vantle::Crypto
