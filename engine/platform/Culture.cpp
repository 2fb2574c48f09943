/*
 * Lists, names and formats cultures through ICU. The list of regional cultures is built once, on
 * first use, and each culture carries a ready number formatter that its copies share, so FormatN0
 * looks up no locale data itself. The language and upper-case functions are static and need no
 * culture. Text is handled inside ICU as UTF-16 and handed back as UTF-8.
 */
#include "engine/platform/Culture.h"

#include <cstdlib>
#include <utility>

#include <spdlog/spdlog.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

namespace Engine {

struct Culture::Formatter {
  icu::number::LocalizedNumberFormatter format;
};

namespace {

std::string EnglishName(const icu::Locale& locale) {
  icu::UnicodeString name;
  locale.getDisplayName(icu::Locale::getEnglish(), name);
  std::string utf8;
  return name.toUTF8String(utf8);
}

}  // namespace

Culture::Culture(std::string id, std::string englishName)
    : id_(std::move(id)), englishName_(std::move(englishName)) {
  // An empty id takes ICU's root locale, so the invariant culture's grouping does not depend on
  // the device locale.
  const icu::Locale locale = id_.empty() ? icu::Locale::getRoot() : icu::Locale(id_.c_str());
  // Always group, even where a locale groups only from five digits: "n0" groups every thousand.
  formatter_ = std::make_shared<const Formatter>(Formatter{icu::number::NumberFormatter::withLocale(locale)
                                                               .precision(icu::number::Precision::integer())
                                                               .grouping(UNUM_GROUPING_ON_ALIGNED)});
}

const std::vector<Culture>& Culture::SpecificCultures() {
  static const std::vector<Culture> cultures = [] {
    std::vector<Culture> list;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
      // Locales without a region are left out: "fr" is skipped, "fr_FR" is kept.
      if (*locales[i].getCountry() == '\0') continue;
      list.push_back(Culture(locales[i].getName(), EnglishName(locales[i])));
    }
    return list;
  }();
  return cultures;
}

std::string Culture::LanguageOfLocaleName(std::string_view localeName) {
  // Drop the codeset and modifier: "fr_FR.UTF-8@euro" -> "fr_FR".
  const std::string base(localeName.substr(0, localeName.find_first_of(".@")));
  // Tested after the cut above, so "C.UTF-8" counts as "C" too.
  if (base.empty() || base == "C" || base == "POSIX") return {};
  const icu::Locale locale(base.c_str());
  if (locale.isBogus() || *locale.getLanguage() == '\0') return {};
  icu::UnicodeString name;
  locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string utf8;
  name.toUTF8String(utf8);
  // ICU echoes the code back when it has no name for it.
  return utf8 == locale.getLanguage() ? std::string{} : utf8;
}

std::string Culture::DeviceLanguage() {
  // The first non-empty variable decides even when it names no language: LC_ALL=C with LANG=fr_FR
  // gives an empty result.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LanguageOfLocaleName(value);
  }
  return {};
}

std::string Culture::FormatN0(std::int64_t value) const {
  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once status holds a failure, so the one check below covers both the
  // formatting and the conversion.
  const icu::UnicodeString text = formatter_->format.formatInt(value, status).toString(status);
  if (U_FAILURE(status)) {
    spdlog::warn("Culture: cannot format {} for '{}': {}", value, id_, u_errorName(status));
    return std::to_string(value);
  }
  std::string utf8;
  return text.toUTF8String(utf8);
}

std::string Culture::ToUpper(std::string_view utf8) {
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  std::string upper;
  // The root locale keeps language rules out: "i" becomes "I" even on a Turkish device, where the
  // locale's own rule gives a dotted capital.
  return text.toUpper(icu::Locale::getRoot()).toUTF8String(upper);
}

}  // namespace Engine
