// Feeds arbitrary bytes to the preferences file reader; whatever it accepts must survive a save and reload.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto entries = Engine::Preferences::Parse(text, &error);
  if (!entries) {
    if (error.empty()) throw std::logic_error("a rejected preferences file needs a reason");
    return 0;
  }
  const auto again = Engine::Preferences::Parse(Engine::Preferences::Serialize(*entries), &error);
  if (!again || *again != *entries) throw std::logic_error("preferences changed across a save: " + error);
  return 0;
}
