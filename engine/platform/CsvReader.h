#pragma once
// Engine::CsvReader: reads RFC 4180 CSV text encoded in UTF-8.
//
// Fields are separated by commas and records by LF or CRLF. A field that starts with a double quote is
// quoted: it ends at the next lone quote, may hold commas, CR and LF, and "" stands for one quote. A
// leading UTF-8 byte order mark is skipped, and a line ending after the last record adds no record.
// Anything else is an error whose message gives the 1-based line where the fault is: a quote inside an
// unquoted field, text after a closing quote, an unterminated quoted field, invalid UTF-8, or input
// over the size bound. An empty line is a record with one empty field; callers decide what it means.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CsvReader {
 public:
  using Row = std::vector<std::string>;

  struct Record {
    std::size_t line = 0;  // 1-based line where the record starts
    Row fields;
  };

  static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

  [[nodiscard]] static std::optional<std::vector<Record>> Parse(std::string_view text, std::string* error);

 private:
  [[nodiscard]] static std::size_t InvalidUtf8At(std::string_view text);
};

}  // namespace Engine
