/*
 * Turns CSV text into a map from term key to one text per language, and answers lookups through
 * the column of the current language. LoadFile reads the bytes and hands them to LoadText, which
 * builds the new table in locals and commits it once every row has passed. Both a load and an
 * explicit switch go through ChangeLanguage, which keeps the language name, its column and the set
 * of reported terms in step.
 */
#include "engine/platform/Localization.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/platform/CsvReader.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxFileBytes = CsvReader::kMaxBytes;

bool IsBlank(const CsvReader::Row& row) {
  return row.size() == 1 && row[0].empty();
}

bool Fail(std::string* error, std::string_view source, const std::string& message) {
  spdlog::warn("Localization: {}: {}", source, message);
  if (error) *error = std::string(source) + ": " + message;
  return false;
}

}  // namespace

bool Localization::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::error_code code;
  const auto size = std::filesystem::file_size(path, code);
  if (code) return Fail(error, path.string(), "cannot read: " + code.message());
  if (size > kMaxFileBytes) return Fail(error, path.string(), "file is too large");
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // Also fails when the file could not be opened or has shrunk since its size was taken, so a text
  // short of the measured size is never parsed.
  if (!in.read(text.data(), static_cast<std::streamsize>(size)))
    return Fail(error, path.string(), "read error");
  return LoadText(text, path.string(), error);
}

bool Localization::LoadText(std::string_view csv, std::string_view sourceName, std::string* error) {
  std::string csvError;
  const auto records = CsvReader::Parse(csv, &csvError);
  if (!records) return Fail(error, sourceName, csvError);
  auto rows = std::ranges::find_if_not(*records, [](const auto& r) { return IsBlank(r.fields); });
  if (rows == records->end() || rows->fields.size() < 2)
    return Fail(error, sourceName, "needs a header row: Key,<language>...");
  const std::vector<std::string> languages(rows->fields.begin() + 1, rows->fields.end());
  std::map<std::string, Texts, std::less<>> terms;
  std::map<std::string, std::size_t, std::less<>> firstLine;
  for (auto it = std::next(rows); it != records->end(); ++it) {
    if (IsBlank(it->fields)) continue;
    const auto line = "line " + std::to_string(it->line) + ": ";
    // A header Key,English,French gives two languages, so each row needs three fields. Translate
    // relies on this when it indexes a row by column without a bounds check.
    if (it->fields.size() != languages.size() + 1)
      return Fail(error, sourceName,
                  line + std::to_string(it->fields.size()) + " fields, the header has " +
                      std::to_string(languages.size() + 1));
    const std::string& key = it->fields[0];
    if (key.empty()) return Fail(error, sourceName, line + "empty term key");
    if (const auto seen = firstLine.find(key); seen != firstLine.end())
      return Fail(error, sourceName,
                  line + "term '" + key + "' repeats line " + std::to_string(seen->second));
    firstLine.emplace(key, it->line);
    terms.emplace(key, Texts(it->fields.begin() + 1, it->fields.end()));
  }
  languages_ = languages;
  terms_ = std::move(terms);
  reportedMissing_.clear();
  const bool keepCurrent = std::ranges::find(languages_, current_) != languages_.end();
  // Called even when the language is kept, because its column may have moved in the new table.
  ChangeLanguage(keepCurrent ? current_ : languages_.front());
  return true;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  if (std::ranges::find(languages_, language) == languages_.end()) {
    spdlog::warn("Localization: unknown language '{}'", language);
    return false;
  }
  ChangeLanguage(std::string(language));
  return true;
}

// The language must already be in languages_. The column is set before the early return, so a
// reload that keeps the language still finds its texts, without an event. Handlers run last and
// can already call Translate in the new language.
void Localization::ChangeLanguage(std::string language) {
  currentColumn_ = static_cast<std::size_t>(std::ranges::find(languages_, language) - languages_.begin());
  if (language == current_) return;
  current_ = std::move(language);
  reportedMissing_.clear();
  onLanguageChanged.Raise();
}

std::string Localization::Translate(std::string_view term) const {
  if (const auto it = terms_.find(term); it != terms_.end() && !it->second[currentColumn_].empty())
    return it->second[currentColumn_];
  // The insert succeeds just the first time, which limits the log to one line per term until the
  // set is cleared by a load or a language change.
  if (reportedMissing_.insert(std::string(term)).second)
    spdlog::warn("Localization: no '{}' text for term '{}'", current_, term);
  return std::string(term);
}

}  // namespace Engine
