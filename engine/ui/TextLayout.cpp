/*
 * Turns UTF-8 into code points and breaks those into lines for a box. Build picks the size, and
 * BuildAt breaks the lines in one pass over the text, then drops those below the box. Each BuildAt
 * call overwrites lines_, size_ and lineHeight_, so the accessors describe the latest call only.
 * PreferredSize runs the same code on a temporary layout in a huge box.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one
    // replacement character and one byte.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits: E2 82 AC has length 3, so E2 & 0F = 2, then 82 and AC
    // add six bits each, giving 20AC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(valid ? code : U'\uFFFD');
    // After a bad sequence only the lead is skipped, so C3 41 gives U+FFFD and then 'A'.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

std::string TextLayout::EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool TextLayout::Build(const Font& font, std::u32string_view text, glm::vec2 box,
                       const TextSettings& settings) {
  if (!settings.bestFit) return BuildAt(font, text, box, settings, settings.size);
  int low = static_cast<int>(std::ceil(std::max(1.0f, settings.minSize)));
  int high = static_cast<int>(std::floor(std::max(settings.maxSize, static_cast<float>(low))));
  int best = low;
  // Binary search over whole sizes, relying on smaller sizes fitting wherever a larger one does:
  // from 10 to 40 it tries 25, then 33 if that fits or 17 if not.
  while (low <= high) {
    const int mid = (low + high) / 2;
    if (BuildAt(font, text, box, settings, static_cast<float>(mid))) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  // The last size tried may be one that failed, so the best one is laid out again.
  return BuildAt(font, text, box, settings, static_cast<float>(best));
}

bool TextLayout::BuildAt(const Font& font, std::u32string_view text, glm::vec2 box,
                         const TextSettings& settings, float size) {
  lines_.clear();
  size_ = size;
  lineHeight_ = font.LineHeight(size) * settings.lineSpacing;
  bool fits = true;
  TextLine line;
  std::size_t lastSpace = std::u32string::npos;  // in line.glyphs
  bool cut = false;                              // the rest of this line is past the box edge
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines_.push_back(std::move(line));
      // The move leaves line.width as it was, so the whole line is reset.
      line = {};
      lastSpace = std::u32string::npos;
      cut = false;
      continue;
    }
    if (cut) continue;
    const float advance = font.Advance(c, size);
    // The empty-line test lets a glyph wider than the box stand on a line of its own.
    if (line.width + advance > box.x + 1e-3f && !line.glyphs.empty()) {
      fits = false;
      if (!settings.wrap) {
        cut = true;
        continue;
      }
      fits = true;
      TextLine rest;
      // "hello world" in a box eight equal glyphs wide overflows at 'r': "hello" stays, the space
      // goes, and "wo" opens the next line.
      if (lastSpace != std::u32string::npos) {
        rest.glyphs = line.glyphs.substr(lastSpace + 1);
        line.glyphs.resize(lastSpace);
      }
      line.width = 0.0f;
      for (const char32_t g : line.glyphs) line.width += font.Advance(g, size);
      for (const char32_t g : rest.glyphs) rest.width += font.Advance(g, size);
      lines_.push_back(std::move(line));
      line = std::move(rest);
      lastSpace = std::u32string::npos;
      if (c == U' ' && line.glyphs.empty()) continue;  // no space at the start of a wrapped line
    }
    if (c == U' ') lastSpace = line.glyphs.size();
    line.glyphs.push_back(c);
    line.width += advance;
  }
  // Pushed even when empty, so an empty text still has the height of one line.
  lines_.push_back(std::move(line));
  // At least one line stays, however low the box: with line height 30, height 100 keeps 3 lines
  // and height 10 keeps 1.
  const auto fitting = static_cast<std::size_t>(std::max(1.0f, std::floor((box.y + 1e-3f) / lineHeight_)));
  if (lines_.size() > fitting) {
    fits = false;
    lines_.resize(fitting);
  }
  for (const TextLine& l : lines_) fits = fits && l.width <= box.x + 1e-3f;
  return fits;
}

glm::vec2 TextLayout::blockSize() const {
  float width = 0.0f;
  for (const TextLine& line : lines_) width = std::max(width, line.width);
  return {width, lineHeight_ * static_cast<float>(lines_.size())};
}

glm::vec2 TextLayout::PreferredSize(const Font& font, std::u32string_view text,
                                    const TextSettings& settings) {
  TextLayout layout;
  TextSettings unwrapped = settings;
  unwrapped.wrap = true;
  unwrapped.bestFit = false;
  layout.BuildAt(font, text, {1e9f, 1e9f}, unwrapped, settings.size);
  return layout.blockSize();
}

}  // namespace Engine::UI
