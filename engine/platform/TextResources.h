#pragma once
// Engine::TextResources: plain-text resources by name, read from <folder>/<name>.txt (by default the
// assets' texts/ folder). Names are plain file names: no separators, no "..". Load() answers the text
// as stored; LoadLines() splits it at every line feed with no trimming, so empty pieces (a trailing
// newline's included) are kept. A missing or oversized resource is an error naming the file.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextResources {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

  // The assets' texts/ folder.
  TextResources();
  explicit TextResources(std::filesystem::path folder);

  [[nodiscard]] std::optional<std::string> Load(std::string_view name, std::string* error = nullptr) const;
  [[nodiscard]] std::optional<std::vector<std::string>> LoadLines(std::string_view name,
                                                                  std::string* error = nullptr) const;
  [[nodiscard]] static std::vector<std::string> SplitLines(std::string_view text);

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace Engine
