// Feeds arbitrary bytes to the CSV reader and, through it, to the localization table.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/platform/CsvReader.h"
#include "engine/platform/Localization.h"

// Rejected inputs are logged by design; a million log lines only slow the search.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto records = Engine::CsvReader::Parse(text, &error);
  if (!records && error.find("line ") != 0 && error.find("text is larger") != 0)
    throw std::logic_error("a CSV error must name its line: " + error);
  if (records) {
    for (const auto& record : *records)
      if (record.fields.empty()) throw std::logic_error("a record always has a field");
  }
  Engine::Localization terms;
  if (terms.LoadText(text, "fuzz.csv")) {
    for (const auto& language : terms.languages()) {
      terms.SetCurrentLanguage(language);
      (void)terms.Translate("CRATE_TAP");
    }
  }
  return 0;
}
