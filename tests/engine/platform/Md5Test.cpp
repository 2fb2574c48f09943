#include "engine/platform/Md5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>

namespace Engine {
namespace {

TEST(Md5, KnownVectors) {
  // RFC 1321's test suite, plus UTF-8 text as the nickname check hashes it.
  const struct {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string("\0", 1), "93b885adfe0da089cdf634904fd59f71"},
      {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Md5::HexDigest(c.input), c.digest);
  }
}

std::string OpenSslHexDigest(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
    return "OpenSSL failed";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    static constexpr char kHex[] = "0123456789abcdef";
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0F]);
  }
  return hex;
}

TEST(Md5, AgreesWithOpenSslAcrossBlockBoundaries) {
  // Every length up to three blocks covers the padding cases: the length field in the same block as the
  // data (up to 55 bytes), pushed to one more block (56 to 63), and exact multiples of 64. Bytes of every
  // value, high bit included.
  std::string bytes;
  std::uint32_t seed = 12345;
  for (int length = 0; length <= 3 * 64 + 1; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(Md5::HexDigest(bytes), OpenSslHexDigest(bytes));
    seed = seed * 1664525u + 1013904223u;
    bytes.push_back(static_cast<char>(seed >> 24));
  }
}

}  // namespace
}  // namespace Engine
