#pragma once
// Engine::Md5: the MD5 digest of bytes, through OpenSSL's EVP interface.
// HexDigest answers 32 lowercase hexadecimal digits, two per byte in byte order.
#include <string>
#include <string_view>

namespace Engine {

class Md5 {
 public:
  [[nodiscard]] static std::string HexDigest(std::string_view bytes);
};

}  // namespace Engine
