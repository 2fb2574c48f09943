#pragma once
// Engine::Localization: the interface texts in the current language.
//
// Terms come from one CSV file (assets/i18n/terms.csv) with a header row "Key,<language>,<language>..."
// and one row per term: the key, then its text in each language column. Language names are the header's
// column names ("English", "French"); one file keeps every translation of a term on one line, so a
// missing translation shows as an empty cell. Blank lines are skipped.
//
// Invariants callers rely on:
//  - after a successful load the current language is one of languages(): the previous one if the new
//    table still has it, else the first column;
//  - Translate() never fails: a term with no text in the current language answers the key itself, and
//    that is logged once per key and language;
//  - onLanguageChanged is raised after every change of the current language, never for a no-op.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Localization {
 public:
  static constexpr std::string_view kDefaultFile = "i18n/terms.csv";

  // Replaces the table. On failure the table is unchanged and *error (and the log) says why.
  [[nodiscard]] bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  [[nodiscard]] bool LoadText(std::string_view csv, std::string_view sourceName,
                              std::string* error = nullptr);

  [[nodiscard]] const std::vector<std::string>& languages() const { return languages_; }
  [[nodiscard]] const std::string& currentLanguage() const { return current_; }
  // False (and nothing changes) when the language is not in the table.
  bool SetCurrentLanguage(std::string_view language);

  [[nodiscard]] std::string Translate(std::string_view term) const;
  [[nodiscard]] bool HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }

  Event<> onLanguageChanged;

 private:
  using Texts = std::vector<std::string>;  // one per language column, empty when untranslated

  void ChangeLanguage(std::string language);

  std::vector<std::string> languages_;
  std::map<std::string, Texts, std::less<>> terms_;
  std::string current_;
  std::size_t currentColumn_ = 0;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Engine
