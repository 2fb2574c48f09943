#pragma once
// Engine::Md5: the MD5 digest of bytes (RFC 1321), our own small implementation so the desktop and the
// browser builds give the same answer without a crypto library.
// HexDigest answers 32 lowercase hexadecimal digits, two per byte in byte order.
#include <string>
#include <string_view>

namespace Engine {

class Md5 {
 public:
  [[nodiscard]] static std::string HexDigest(std::string_view bytes);
};

}  // namespace Engine
