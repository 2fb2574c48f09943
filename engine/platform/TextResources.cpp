/*
 * Turns a resource name into a file name, reads it through a DataFolder made for the call, and
 * optionally splits the text into lines. Failures come back as nullopt, with a message naming the
 * resource if the caller passed an error string.
 */
#include "engine/platform/TextResources.h"

#include <utility>

#include "engine/core/AssetDatabase.h"
#include "engine/platform/DataFolder.h"

namespace Engine {

TextResources::TextResources() : TextResources(AssetDatabase::Get().root() / "texts") {}

TextResources::TextResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> TextResources::Load(std::string_view name, std::string* error) const {
  const std::string fileName = std::string(name) + ".txt";
  // Checked before the folder is used, both bare and with the suffix, because the name comes
  // straight from the caller.
  if (!DataFolder::IsValidName(name) || !DataFolder::IsValidName(fileName)) {
    if (error) *error = "invalid text resource name '" + std::string(name) + "'";
    return std::nullopt;
  }
  std::string readError;
  auto text = DataFolder(folder_).Read(fileName, &readError, kMaxBytes);
  if (!text && error) *error = "text resource '" + std::string(name) + "': " + readError;
  return text;
}

std::optional<std::vector<std::string>> TextResources::LoadLines(std::string_view name,
                                                                 std::string* error) const {
  const auto text = Load(name, error);
  if (!text) return std::nullopt;
  return SplitLines(*text);
}

std::vector<std::string> TextResources::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    const std::size_t end = text.find('\n');
    // Without a line feed, end is npos and substr takes the rest. "a\nb\n" gives "a", "b" and "",
    // and empty text gives one empty line. A carriage return stays on its line.
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace Engine
