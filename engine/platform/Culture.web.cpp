// Engine::Culture in the browser: the page's Intl API (the browser's own ICU and CLDR data) in place of
// the ICU library, behind the same header.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/platform/Culture.h"

// Each answers the UTF-8 length written into out (capacity bytes), or 0 when the browser has no answer.
// clang-format off
EM_JS(int, quillmoor_format_n0, (const char* locale, const char* digits, char* out, int capacity), {
  try {
    var tag = UTF8ToString(locale);
    var format = new Intl.NumberFormat(tag.length == 0 ? "en-US-u-nu-latn" : tag,
                                       {maximumFractionDigits: 0, useGrouping: "always"});
    return stringToUTF8(format.format(BigInt(UTF8ToString(digits))), out, capacity);
  } catch (error) {
    return 0;
  }
});
EM_JS(int, quillmoor_english_name, (const char* tag, char* out, int capacity), {
  try {
    var names = new Intl.DisplayNames(["en"], {type: "language"});
    var code = UTF8ToString(tag);
    var name = names.of(code);
    // The browser echoes a code it has no name for.
    return name && name.toLowerCase() != code.toLowerCase() ? stringToUTF8(name, out, capacity) : 0;
  } catch (error) {
    return 0;
  }
});
EM_JS(int, quillmoor_to_upper, (const char* text, char* out, int capacity), {
  return stringToUTF8(UTF8ToString(text).toUpperCase(), out, capacity);
});
EM_JS(int, quillmoor_browser_language, (char* out, int capacity), {
  return stringToUTF8(navigator.language || "", out, capacity);
});
// clang-format on

namespace Engine {

struct Culture::Formatter {
  std::string tag;  // BCP 47 ("fr-FR"); empty for the invariant culture
};

namespace {

template <typename Call>
std::string AskBrowser(Call call) {
  std::array<char, 256> buffer{};
  const int length = call(buffer.data(), static_cast<int>(buffer.size()));
  return std::string(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}

std::string ToTag(std::string_view id) {
  std::string tag(id);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

std::string EnglishName(std::string_view id) {
  const std::string tag = ToTag(id);
  return AskBrowser(
      [&](char* out, int capacity) { return quillmoor_english_name(tag.c_str(), out, capacity); });
}

// The browser cannot list its locales: these are the common specific cultures, sorted by identifier as
// the desktop's list is.
constexpr std::array<std::string_view, 40> kCultures = {
    "ar_EG", "ar_SA", "cs_CZ", "da_DK", "de_AT", "de_CH", "de_DE", "el_GR", "en_AU", "en_CA",
    "en_GB", "en_IE", "en_IN", "en_NZ", "en_US", "es_AR", "es_ES", "es_MX", "fi_FI", "fr_BE",
    "fr_CA", "fr_CH", "fr_FR", "he_IL", "hi_IN", "hu_HU", "id_ID", "it_IT", "ja_JP", "ko_KR",
    "nb_NO", "nl_NL", "pl_PL", "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sv_SE", "tr_TR", "zh_CN"};

}  // namespace

Culture::Culture(std::string id, std::string englishName)
    : id_(std::move(id)),
      englishName_(std::move(englishName)),
      formatter_(std::make_shared<const Formatter>(Formatter{ToTag(id_)})) {}

const std::vector<Culture>& Culture::SpecificCultures() {
  static const std::vector<Culture> cultures = [] {
    std::vector<Culture> list;
    for (const std::string_view id : kCultures) {
      std::string name = EnglishName(id);
      if (!name.empty()) list.push_back(Culture(std::string(id), std::move(name)));
    }
    return list;
  }();
  return cultures;
}

std::string Culture::LanguageOfLocaleName(std::string_view localeName) {
  // "fr_FR.UTF-8@euro" and the browser's "fr-FR" both name the language first.
  const std::string base(localeName.substr(0, localeName.find_first_of(".@")));
  if (base.empty() || base == "C" || base == "POSIX") return {};
  return EnglishName(base.substr(0, base.find_first_of("_-")));
}

std::string Culture::DeviceLanguage() {
  return LanguageOfLocaleName(AskBrowser(quillmoor_browser_language));
}

std::string Culture::FormatN0(std::int64_t value) const {
  const std::string digits = std::to_string(value);
  std::string text = AskBrowser([&](char* out, int capacity) {
    return quillmoor_format_n0(formatter_->tag.c_str(), digits.c_str(), out, capacity);
  });
  return text.empty() ? digits : text;
}

// Full case mapping can lengthen a text ("ΐ" becomes three letters), never beyond three times its bytes.
std::string Culture::ToUpper(std::string_view utf8) {
  const std::string text(utf8);
  std::string out(text.size() * 3 + 1, '\0');
  const int length = quillmoor_to_upper(text.c_str(), out.data(), static_cast<int>(out.size()));
  out.resize(static_cast<std::size_t>(std::max(length, 0)));
  return out;
}

}  // namespace Engine
