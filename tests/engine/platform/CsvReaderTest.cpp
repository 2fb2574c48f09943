/*
 * Parses literal CSV text and compares the fields, starting lines or error text that come back. A
 * successful parse gives records that carry their fields and first line; a failed one gives no
 * value and fills the caller's error string. The tables cover quoting, line endings and UTF-8
 * validation, and the last case covers the size limit.
 */
#include "engine/platform/CsvReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::HasSubstr;
using Rows = std::vector<CsvReader::Row>;

// Drops the line numbers so that a table row can be compared on its fields alone.
Rows FieldsOf(const std::vector<CsvReader::Record>& records) {
  Rows rows;
  for (const auto& record : records) rows.push_back(record.fields);
  return rows;
}

// A line ending closes a record instead of separating two, so "a,b\n" is one record, yet a blank
// line is a record with one empty field. Inside quotes, commas and line endings are data, and a
// doubled quote stands for one.
TEST(CsvReader, QuotingEdgeCases) {
  const struct {
    const char* name;
    std::string text;
    Rows rows;
  } cases[] = {
      {"empty input", "", {}},
      {"plain", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"final line ending adds no record", "a,b\n", {{"a", "b"}}},
      {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"empty fields", ",,\n", {{"", "", ""}}},
      {"trailing comma", "a,\n", {{"a", ""}}},
      {"blank line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"comma inside quotes", "\"x, y\",z\n", {{"x, y", "z"}}},
      {"doubled quote", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
      {"only a doubled quote", "\"\"\"\"\n", {{"\""}}},
      {"empty quoted", "\"\",b\n", {{"", "b"}}},
      {"LF inside quotes", "\"two\nlines\",x\n", {{"two\nlines", "x"}}},
      {"CRLF inside quotes stays", "\"a\r\nb\"\n", {{"a\r\nb"}}},
      {"bare CR is data", "a\rb,c\n", {{"a\rb", "c"}}},
      {"spaces are data", " a , b \n", {{" a ", " b "}}},
      {"byte order mark skipped", "\xEF\xBB\xBFKey,English\n", {{"Key", "English"}}},
      {"UTF-8 text", "CRATE_TAP,Touchez \xE2\x80\xAF!\n", {{"CRATE_TAP", "Touchez \xE2\x80\xAF!"}}},
      {"quoted last field without newline", "a,\"b\"", {{"a", "b"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto records = CsvReader::Parse(c.text, &error);
    ASSERT_TRUE(records.has_value()) << error;
    EXPECT_EQ(FieldsOf(*records), c.rows);
  }
}

TEST(CsvReader, RecordsKnowTheLineTheyStartOn) {
  const auto records = CsvReader::Parse("k1,\"multi\nline\ntext\"\nk2,x\n", nullptr);
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0].line, 1u);
  EXPECT_EQ((*records)[1].line, 4u);
}

TEST(CsvReader, ErrorsNameTheLine) {
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"quote inside an unquoted field", "ok\nab\"c\n", "line 2: quote inside an unquoted field"},
      {"text after closing quote", "a\nb\n\"x\"y,z\n", "line 3: unexpected text after a closing quote"},
      {"unterminated names the opening line", "a\n\"open\nstill\nopen", "line 2: quoted field never closed"},
      {"lone quote", "\"", "line 1: quoted field never closed"},
      {"truncated UTF-8", "a\nb\xC3", "line 2: invalid UTF-8"},
      {"overlong UTF-8", "\xC0\xAF", "line 1: invalid UTF-8"},
      {"surrogate", "x\n\n\xED\xA0\x80", "line 3: invalid UTF-8"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "line 1: invalid UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(CsvReader::Parse(c.text, &error).has_value());
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

TEST(CsvReader, OversizedInputIsRefused) {
  std::string error;
  // One byte over the limit and otherwise a valid single field, so only the size can cause the
  // refusal.
  EXPECT_FALSE(CsvReader::Parse(std::string(CsvReader::kMaxBytes + 1, 'a'), &error).has_value());
  EXPECT_THAT(error, HasSubstr("larger than"));
}

}  // namespace
}  // namespace Engine
