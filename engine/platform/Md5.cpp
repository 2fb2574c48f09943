/*
 * Hashes a message held in memory in one call, with no state kept between calls. HexDigest works
 * out the padded length and gathers 64-byte blocks through PaddedByte, which computes the padding
 * on demand so the message is not copied. Compress folds each block into the four-word state.
 * Blocks must go in order, since each one starts from the state the previous one left.
 */
#include "engine/platform/Md5.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Engine {

namespace {

using Word = std::uint32_t;
using Block = std::array<Word, 16>;

// Per-round shift amounts and the sine-derived constants of RFC 1321.
constexpr std::array<int, 64> kShifts = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                         5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                         4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                         6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr std::array<Word, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Runs 64 steps in four groups of 16, each with its own mixing function and word order. The
// multipliers 5, 3 and 7 are odd, so each group reads all 16 words once: steps 16, 17 and 18 read
// words 1, 6 and 11. Additions wrap modulo 2^32, which the algorithm requires and unsigned
// arithmetic guarantees.
void Compress(std::array<Word, 4>& state, const Block& block) {
  Word a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    Word mixed;
    int word;
    if (i < 16) {
      mixed = (b & c) | (~b & d);
      word = i;
    } else if (i < 32) {
      mixed = (d & b) | (~d & c);
      word = (5 * i + 1) % 16;
    } else if (i < 48) {
      mixed = b ^ c ^ d;
      word = (3 * i + 5) % 16;
    } else {
      mixed = c ^ (b | ~d);
      word = (7 * i) % 16;
    }
    const Word rotated = std::rotl(a + mixed + kSines[i] + block[word], kShifts[i]);
    a = d;
    d = c;
    c = b;
    b += rotated;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

// The message's bytes, then 0x80, zeros, and the bit length as a little-endian 64-bit number, read as
// little-endian words: byte i of the padded message.
std::uint8_t PaddedByte(std::string_view bytes, std::uint64_t paddedSize, std::uint64_t i) {
  // The cast matters where char is signed: a byte such as 0xFF would otherwise widen to a word
  // with all its upper bits set.
  if (i < bytes.size()) return static_cast<std::uint8_t>(bytes[i]);
  if (i == bytes.size()) return 0x80;
  const std::uint64_t lengthStart = paddedSize - 8;
  if (i < lengthStart) return 0;
  // Widened before multiplying, so the bit count does not overflow where size_t has 32 bits.
  const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8;
  return static_cast<std::uint8_t>(bitLength >> (8 * (i - lengthStart)));
}

}  // namespace

std::string Md5::HexDigest(std::string_view bytes) {
  std::array<Word, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  // Room for the 0x80 byte and the 8-byte length, rounded up to whole 64-byte blocks.
  const std::uint64_t paddedSize = (static_cast<std::uint64_t>(bytes.size()) + 8) / 64 * 64 + 64;
  // A 55-byte message fits one block, (55 + 8) / 64 * 64 + 64 = 64, while 56 bytes need 128. An
  // empty message still gets one block. For "abc", byte 3 is 0x80 and byte 56 holds the length, 24
  // bits.
  for (std::uint64_t start = 0; start < paddedSize; start += 64) {
    Block block{};
    for (std::uint64_t i = 0; i < 64; ++i)
      block[i / 4] |= Word{PaddedByte(bytes, paddedSize, start + i)} << (8 * (i % 4));
    Compress(state, block);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(32);
  for (const Word word : state) {
    // Low byte first, matching how the words were read: 0x67452301 prints as 01234567.
    for (int byte = 0; byte < 4; ++byte) {
      const unsigned value = (word >> (8 * byte)) & 0xFF;
      hex.push_back(kHex[value >> 4]);
      hex.push_back(kHex[value & 0x0F]);
    }
  }
  return hex;
}

}  // namespace Engine
