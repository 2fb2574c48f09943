// The data folder's settings.json (the remote settings' source, the time endpoint, analytics on or off) is
// outside data: any bytes give the switches or one error saying why, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game refuses a larger file unread.
  if (size > std::size_t{64} << 10) return 0;
  std::string error;
  const auto switches =
      Game::GameManager::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!switches && error.empty()) __builtin_trap();  // a refusal says why
  return 0;
}
