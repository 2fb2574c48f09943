#pragma once
// Engine::UI::TextLayout: breaks a UTF-8 text into lines for a box, at a size. Words wrap at spaces
// (a word longer than the box breaks between letters); explicit '\n' always breaks. Without wrapping,
// a line is cut at the box's right edge, so text never runs out of its box. Lines below the box's
// bottom are dropped. Best fit picks the largest whole size in [minSize, maxSize] at which everything
// fits (or minSize). Invalid UTF-8 bytes are shown as U+FFFD.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Font.h"

namespace Engine::UI {

struct TextSettings {
  float size = 24.0f;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 40.0f;
  float lineSpacing = 1.0f;
};

struct TextLine {
  std::u32string glyphs;
  float width = 0.0f;
};

class TextLayout {
 public:
  static std::u32string DecodeUtf8(std::string_view text);
  static std::string EncodeUtf8(std::u32string_view text);

  // Lays out for a box; answers whether everything fitted.
  bool Build(const Font& font, std::u32string_view text, glm::vec2 box, const TextSettings& settings);

  [[nodiscard]] const std::vector<TextLine>& lines() const { return lines_; }
  [[nodiscard]] float size() const { return size_; }
  [[nodiscard]] float lineHeight() const { return lineHeight_; }
  // The laid-out block's size (widest line, all lines' height).
  [[nodiscard]] glm::vec2 blockSize() const;
  // The size the text wants unwrapped at the settings' size.
  [[nodiscard]] static glm::vec2 PreferredSize(const Font& font, std::u32string_view text,
                                               const TextSettings& settings);

 private:
  bool BuildAt(const Font& font, std::u32string_view text, glm::vec2 box, const TextSettings& settings,
               float size);

  std::vector<TextLine> lines_;
  float size_ = 0.0f;
  float lineHeight_ = 0.0f;
};

}  // namespace Engine::UI
