#pragma once
// Engine::Culture: a culture's identity and number format, backed by ICU on the desktop and by the
// browser's Intl API (its own ICU data) in the browser build (Culture.web.cpp).
//
// SpecificCultures() lists every culture with a region ("fr_FR", "en_US") in ICU's order, which is sorted
// by identifier and stable for a given ICU build; each has its English display name ("French (France)").
// FormatN0() writes an integer with the culture's group separators and no decimals, as ICU's data give
// them (French groups with U+202F NARROW NO-BREAK SPACE). Invariant() is the culture-neutral fallback:
// "," groups of three. Cultures are cheap to copy and immutable. The browser cannot list its locales:
// there SpecificCultures() is a fixed list of 40 common cultures, in the same order, and DeviceLanguage()
// is the language of the browser's navigator.language.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Culture {
 public:
  [[nodiscard]] static const std::vector<Culture>& SpecificCultures();
  // The first specific culture whose English name contains languageName (case-sensitive), or nullopt.
  [[nodiscard]] static std::optional<Culture> FindByLanguageName(std::string_view languageName) {
    for (const Culture& culture : SpecificCultures())
      if (culture.englishName_.find(languageName) != std::string::npos) return culture;
    return std::nullopt;
  }
  [[nodiscard]] static Culture Invariant() { return Culture("", "Invariant Language (Invariant Country)"); }

  // The English name of the language of a POSIX locale name ("fr_FR.UTF-8@euro" -> "French"); empty for
  // "C", "POSIX", an empty name or a language ICU does not know.
  [[nodiscard]] static std::string LanguageOfLocaleName(std::string_view localeName);
  // The device language from the first non-empty of LC_ALL, LC_MESSAGES and LANG; empty when unknown.
  [[nodiscard]] static std::string DeviceLanguage();

  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] const std::string& englishName() const { return englishName_; }
  [[nodiscard]] bool isInvariant() const { return id_.empty(); }

  // Upper case by Unicode's full mapping, accents kept ("élodie" -> "ÉLODIE", "straße" -> "STRASSE");
  // not tied to a culture, so the result is the same whatever the device language. UTF-8 in and out;
  // bytes that are not valid UTF-8 come back as U+FFFD.
  [[nodiscard]] static std::string ToUpper(std::string_view utf8);

  // "n0": 1234567 -> "1,234,567" (English), "1\u202F234\u202F567" (French). UTF-8.
  [[nodiscard]] std::string FormatN0(std::int64_t value) const;

 private:
  struct Formatter;
  Culture(std::string id, std::string englishName);

  std::string id_;  // ICU identifier; empty for the invariant culture
  std::string englishName_;
  std::shared_ptr<const Formatter> formatter_;
};

}  // namespace Engine
