// Feeds arbitrary bytes to the remote settings document reader, then applies every accepted record onto a
// small config record as the game does.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/platform/RemoteSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto records = Engine::RemoteSettings::ParseDocument(text, &error);
  if (!records) {
    if (error.empty()) throw std::logic_error("a rejected document needs a reason");
    return 0;
  }
  for (const auto& [key, record] : *records) {
    if (!record.is_object()) throw std::logic_error("record '" + key + "' is not an object");
    nlohmann::json config = {{"gameOverDelay", 2.0}, {"weaponCosts", {1, 2}}, {"loots", {{"minCoins", 1}}}};
    (void)Engine::RemoteSettings::OverwriteFields(config, record);
    (void)record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return 0;
}
