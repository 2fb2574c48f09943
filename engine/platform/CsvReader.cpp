/*
 * Parses comma-separated text into records that remember the line they start on. Parse checks the
 * size, strips a byte order mark and rejects invalid UTF-8 before a Parser walks the text once:
 * Run reads records, a record reads fields, and a field that opens with a quote goes to
 * ReadQuoted. These steps share one position and one line counter. The first error ends the parse
 * without returning any records.
 */
#include "engine/platform/CsvReader.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct SequenceShape {
  std::size_t length;     // 0: not a lead byte
  std::uint32_t minimum;  // smallest code point this length may encode
};

// The high bits of the lead byte give the length: 0xE2 has the form 1110xxxx, so three bytes. A
// continuation byte such as 0x80 fits no form and gets length 0.
SequenceShape Utf8Sequence(std::uint8_t lead) {
  if (lead < 0x80) return {1, 0};
  if ((lead & 0xE0) == 0xC0) return {2, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, 0x10000};
  return {0, 0};
}

// One pass over the text; `line` counts line feeds seen so far, quoted ones included.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<std::vector<CsvReader::Record>> Run(std::string* error) {
    error_ = error;
    // A final line feed adds no extra record, because the loop ends there, while a blank line
    // gives a record with one empty field.
    while (pos_ < text_.size()) {
      if (!ReadRecord()) return std::nullopt;
    }
    return std::move(records_);
  }

 private:
  bool ReadRecord() {
    CsvReader::Record record{.line = line_, .fields = {}};
    while (true) {
      std::string field;
      if (!ReadField(field)) return false;
      record.fields.push_back(std::move(field));
      if (pos_ >= text_.size()) break;
      const char separator = text_[pos_++];
      // Going round again even at the end of the text makes "a," two fields, the second one empty.
      if (separator == ',') continue;
      // ReadField stops only at a comma, a line ending or the end.
      if (separator == '\r') ++pos_;
      ++line_;
      break;
    }
    records_.push_back(std::move(record));
    return true;
  }

  // Needs pos_ inside the text. A carriage return without a line feed after it is ordinary field
  // content.
  [[nodiscard]] bool AtLineEnd() const {
    return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
  }

  bool ReadField(std::string& field) {
    if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuoted(field);
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) {
      if (text_[pos_] == '"') return Fail(line_, "quote inside an unquoted field (quote the whole field)");
      ++pos_;
    }
    field.assign(text_.substr(start, pos_ - start));
    return true;
  }

  bool ReadQuoted(std::string& field) {
    // Remembered because line_ moves on with line feeds inside the quotes, and an unclosed field
    // is reported where it opened.
    const std::size_t openLine = line_;
    ++pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '\n') ++line_;
      if (c != '"') {
        field.push_back(c);
        continue;
      }
      // A doubled quote stands for one quote character, so "a""b" yields a"b.
      if (pos_ < text_.size() && text_[pos_] == '"') {
        field.push_back('"');
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
        return Fail(line_, "unexpected text after a closing quote");
      return true;
    }
    return Fail(openLine, "quoted field never closed");
  }

  bool Fail(std::size_t line, const std::string& message) {
    if (error_) *error_ = "line " + std::to_string(line) + ": " + message;
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::vector<CsvReader::Record> records_;
  std::string* error_ = nullptr;
};

}  // namespace

std::size_t CsvReader::InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const auto [length, minimum] = Utf8Sequence(lead);
    if (length == 0) return i;
    // A sequence cut off by the end of the text is reported at its lead byte.
    if (i + length > text.size()) return i;
    // The mask keeps the payload bits of the lead byte: for 0xE2 and length 3 it is 0x0F, leaving
    // 2. The bytes 0x82 0xAC then bring the code to 0x20AC.
    std::uint32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return i;
    i += length;
  }
  return std::string_view::npos;
}

std::optional<std::vector<CsvReader::Record>> CsvReader::Parse(std::string_view text, std::string* error) {
  if (text.size() > kMaxBytes) {
    if (error) *error = "text is larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const std::size_t bad = InvalidUtf8At(text); bad != std::string_view::npos) {
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n');
    if (error) *error = "line " + std::to_string(line) + ": invalid UTF-8";
    return std::nullopt;
  }
  return Parser(text).Run(error);
}

}  // namespace Engine
