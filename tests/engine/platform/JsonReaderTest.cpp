/*
 * Checks that JsonReader::Parse turns oversized, overly deep or malformed text into an empty
 * result plus an error message, without throwing.
 */
#include "engine/platform/JsonReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::HasSubstr;

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, DepthAndSizeAreBounded) {
  const JsonReader::Limits limits{.maxBytes = 200, .maxDepth = 4};
  std::string error;
  EXPECT_TRUE(JsonReader::Parse(Nested(4), limits, &error).has_value()) << error;
  EXPECT_FALSE(JsonReader::Parse(Nested(5), limits, &error).has_value());
  EXPECT_THAT(error, HasSubstr("nested deeper than 4 levels"));
  // Objects count towards the depth as arrays do: the outer one and the values of a, b, c and d
  // make five levels, one over the limit.
  EXPECT_FALSE(JsonReader::Parse(R"({"a": {"b": {"c": {"d": {}}}}})", limits, &error).has_value());
  // One byte over maxBytes, so the size is what the error names.
  EXPECT_FALSE(JsonReader::Parse(std::string(201, ' '), limits, &error).has_value());
  EXPECT_THAT(error, HasSubstr("201 bytes"));
  // Far deeper than the stack could take if a recursive walk met it.
  EXPECT_FALSE(
      JsonReader::Parse(Nested(100000), JsonReader::Limits{.maxBytes = 1 << 20, .maxDepth = 32}, &error));
}

TEST(JsonReader, SyntaxErrorsAreReportedNotThrown) {
  // Among these are a truncated object, a missing value, a byte that is not UTF-8 and a second
  // value after the first.
  for (const char* text : {"", "{", "{\"a\":}", "nul", "\"\xFF\"", "1 2"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(text, &error).has_value());
    EXPECT_THAT(error, HasSubstr("parse_error"));
  }
}

}  // namespace
}  // namespace Engine
