#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "base/require.h"
#include "base/side_by_side.h"

namespace Vantle::Crypto {
namespace {

constexpr int NonceSize = 12;
constexpr int TagSize = 16;
constexpr int PasswordRounds = 200'000;
// A piece of Base64 read on a thread of its own: about a millisecond of work.
constexpr size_t LeastBase64Piece = size_t{1} << 20;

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

#if defined(__x86_64__)
[[gnu::target("avx2")]] inline __m256i Within(__m256i characters, char first, char last) {
  return _mm256_and_si256(_mm256_cmpgt_epi8(characters, _mm256_set1_epi8(static_cast<char>(first - 1))),
                          _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(last + 1)), characters));
}

[[gnu::target("avx2")]] inline __m256i OffsetWhere(__m256i within, int value) {
  return _mm256_and_si256(within, _mm256_set1_epi8(static_cast<char>(value)));
}

// Eight groups at once, while they are all of the alphabet: returns how many groups it read, a multiple of eight. Each
// character's place is the character plus the offset of its range, and the four places of a group are joined into its
// 24 bits by two multiplying additions.
[[gnu::target("avx2")]] size_t FromBase64ByEights(const char* text, size_t groups, char* out) {
  // The three bytes of each group's 24 bits, high first, in the low twelve bytes of each half.
  const __m256i bytesOfGroups = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6, 5,
                                                 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i together = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  size_t group = 0;
  for (; group + 8 <= groups; group += 8) {
    const __m256i characters = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + group * 4));
    // Bytes above 0x7f are negative, and so in no range.
    const __m256i upper = Within(characters, 'A', 'Z'), lower = Within(characters, 'a', 'z'),
                  digit = Within(characters, '0', '9'), plus = _mm256_cmpeq_epi8(characters, _mm256_set1_epi8('+')),
                  slash = _mm256_cmpeq_epi8(characters, _mm256_set1_epi8('/'));
    const __m256i known =
        _mm256_or_si256(_mm256_or_si256(upper, lower), _mm256_or_si256(digit, _mm256_or_si256(plus, slash)));
    if (_mm256_movemask_epi8(known) != -1) break;
    const __m256i offsets =
        _mm256_or_si256(_mm256_or_si256(OffsetWhere(upper, -'A'), OffsetWhere(lower, 26 - 'a')),
                        _mm256_or_si256(OffsetWhere(digit, 52 - '0'),
                                        _mm256_or_si256(OffsetWhere(plus, 62 - '+'), OffsetWhere(slash, 63 - '/'))));
    const __m256i places = _mm256_add_epi8(characters, offsets);
    // Two places into twelve bits, then two of those into 24.
    const __m256i pairs = _mm256_maddubs_epi16(places, _mm256_set1_epi32(0x01400140));
    const __m256i values = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(values, bytesOfGroups), together);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + group * 3), _mm256_castsi256_si128(bytes));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + group * 3 + 16), _mm256_extracti128_si256(bytes, 1));
  }
  return group;
}

const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

// Text as every encoder writes it: whole groups of the alphabet, padding only at the end, and no stray bits in the last
// group. Writes the bytes from `out`, which may be the text itself, since the bytes never overtake the text that they
// come from; returns their count, or nothing for any other text, which may then be written over in part.
std::optional<size_t> FromPlainBase64(const char* text, size_t size, char* out) {
  if (size == 0 || size % 4 != 0) return std::nullopt;
  const std::string_view whole(text, size);
  const size_t padding = whole.ends_with("==") ? 2 : whole.ends_with('=') ? 1 : 0;
  const size_t groups = size / 4 - (padding ? 1 : 0);
  uint32_t strays = 0;
  size_t group = 0;
#if defined(__x86_64__)
  if (HasAvx2) group = FromBase64ByEights(text, groups, out);
#endif
  for (; group < groups; ++group) {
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

std::optional<ByteBuffer> FromBase64(std::string_view text, size_t workers) {
  // Pieces of whole groups, only the last of which may end in padding, read to the bytes that the whole text reads
  // to; any other text is read whole.
  const size_t groups = text.size() / 4;
  const size_t wanted = std::clamp<size_t>(text.size() / LeastBase64Piece, 1, std::max<size_t>(workers, 1));
  const size_t pieceGroups = std::max<size_t>((groups + wanted - 1) / wanted, 1);
  const size_t pieces = (groups + pieceGroups - 1) / pieceGroups;
  ByteBuffer bytes(groups * 3);
  std::atomic<size_t> lastBytes = 0;
  std::atomic<bool> plain = text.size() % 4 == 0 && groups > 0;
  if (plain) {
    RunSideBySide(pieces, workers, [&](size_t piece) {
      const size_t first = piece * pieceGroups, count = std::min(pieceGroups, groups - first);
      const char* from = text.data() + first * 4;
      const bool isLast = first + count == groups;
      if (!isLast && from[count * 4 - 1] == '=') return void(plain = false);
      const std::optional<size_t> written = FromPlainBase64(from, count * 4, bytes.Data() + first * 3);
      if (!written) return void(plain = false);
      if (isLast) lastBytes = first * 3 + *written;
    });
  }
  if (plain) {
    bytes.Shorten(lastBytes);
    return bytes;
  }
  const std::optional<std::string> read = FromBase64(text);
  if (!read) return std::nullopt;
  ByteBuffer copy(read->size());
  std::copy(read->begin(), read->end(), copy.Data());
  return copy;
}

}  // namespace Vantle::Crypto
