#include "engine/platform/Md5.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Engine
