/*
 * Checks the reader in two ways: reference files must load into the values stored beside them as
 * JSON, and damaged streams must fail with a given message at a given byte offset. The damaged
 * streams are put together byte by byte with `Bytes`, whose fixed record sizes make the expected
 * offsets easy to work out. `MalformedCases` lists them as data and a single test runs them
 * through `Reader::TryRead`. `Reader::Read` is held to the same error, thrown instead of returned.
 */
#include "engine/serialization/nrbf/Reader.h"

#include <gtest/gtest.h>

#include "engine/serialization/nrbf/Error.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace {

using namespace NrbfTest;

// Hand-made streams for the malformed cases.
struct Bytes {
  std::vector<std::uint8_t> data;
  Bytes& u8(std::uint8_t value) {
    data.push_back(value);
    return *this;
  }
  Bytes& i32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
      // Lowest byte first, as the format stores integers. The cast to unsigned gives negative
      // values their two's complement bytes, so -1 becomes four 0xFF bytes.
      data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
    return *this;
  }
  Bytes& str(const std::string& text) {
    // The format's length prefix carries 7 bits per byte, so this single byte is right only for
    // texts shorter than 128 bytes.
    u8(static_cast<std::uint8_t>(text.size()));
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
  // Takes 1 + 4 * 4 = 17 bytes, so the first record starts at offset 17. The root id is at offset
  // 1 and the major version at 9.
  Bytes& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
  // SystemClassWithMembersAndTypes with one member of the given binary type (no additional info
  // unless `info` is set) and no values yet.
  Bytes& holder(std::int32_t id, std::uint8_t binaryType, const std::string& info = "") {
    // Takes 1 + 4 + 2 + 4 + 2 + 1 = 14 bytes, so right after the header the member's value starts
    // at 31, or at 33 with a one-letter `info`.
    u8(4).i32(id).str("H").i32(1).str("m").u8(binaryType);
    if (!info.empty()) {
      str(info);
    }
    return *this;
  }
  Bytes& end() { return u8(11); }
};

TEST(NrbfReader, ReferenceFilesLoadIntoTheReferenceValues) {
  for (const char* name : {"full", "empty", "nulls", "misc"}) {
    SCOPED_TRACE(name);
    const Document document = Reader::Read(ReadFile(Fixture(std::string(name) + ".bin")));
    EXPECT_EQ(Values(document), ReadJson(Fixture(std::string(name) + ".json")));
  }
}

TEST(NrbfReader, EmptyListsOfOneElementTypeShareOneArrayNode) {
  const Document document = Reader::Read(ReadFile(Fixture("empty.bin")));
  const ClassObject& inventory = document.classObject(document.classObject(document.root).get("inventory"));
  const auto items = [&](const char* member) {
    return document.classObject(inventory.get(member)).get("_items");
  };
  // A .NET list without elements points to one static empty array per element type, so the three
  // lists of items meet in one node while the list of kinds has another.
  EXPECT_EQ(items("items").node(), items("emptyItems").node());
  EXPECT_EQ(items("items").node(), items("sparse").node());
  EXPECT_NE(items("items").node(), items("kinds").node());
  EXPECT_TRUE(GenericList::Elements(document, inventory.get("items")).empty());
}

TEST(NrbfReader, EveryTruncationOfAReferenceFileFailsCleanly) {
  const std::vector<std::uint8_t> bytes = ReadFile(Fixture("full.bin"));
  // The full length is left out, since only proper prefixes have to fail.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const ReadResult result = Reader::TryRead(std::span(bytes.data(), length));
    ASSERT_FALSE(result.ok()) << "prefix of " << length << " bytes";
    ASSERT_TRUE(result.errorOffset.has_value());
    // Equality is allowed: an error may sit exactly at the end, where the next byte was expected.
    EXPECT_LE(*result.errorOffset, length);
  }
}

TEST(NrbfReader, CyclesAndSharedObjectsAreOneNode) {
  // Object 1 holds itself twice: a cycle and a shared reference at once.
  Bytes stream;
  // Both members have binary type 2, which needs no additional type information, so the values
  // follow at once as two references to id 1.
  stream.header().u8(4).i32(1).str("Node").i32(2).str("a").str("b").u8(2).u8(2);
  stream.u8(9).i32(1).u8(9).i32(1).end();
  const Document document = Reader::Read(stream.data);
  const ClassObject& node = document.classObject(document.root);
  EXPECT_EQ(node.get("a").node(), document.root);
  EXPECT_EQ(node.get("b").node(), document.root);
  const nlohmann::ordered_json json = JsonDump::ToJson(document);
  // The dump names a node by its index in the document, not by the object id used in the stream.
  EXPECT_EQ(json["a"]["$ref"], document.root.index);
}

// `message` only has to occur somewhere in the reported error, while `offset` must match exactly.
struct MalformedCase {
  const char* name;
  Bytes stream;
  const char* message;
  std::size_t offset;
};

std::vector<MalformedCase> MalformedCases() {
  std::vector<MalformedCase> cases;
  const auto add = [&](const char* name, Bytes stream, const char* message, std::size_t offset) {
    cases.push_back({name, std::move(stream), message, offset});
  };
  add("empty stream", Bytes{}, "empty stream", 0);
  add("no header", Bytes{}.u8(11), "SerializationHeaderRecord", 0);
  // The major version follows the record byte and two 4-byte ids: 1 + 4 + 4 = 9.
  add("version 2.0", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end(), "unsupported format version 2.0", 9);
  add("unknown record", Bytes{}.header().u8(32), "record type 32 where a top-level record", 17);
  add("method call record", Bytes{}.header().u8(21), "record type 21", 17);
  add("member value at top level", Bytes{}.header().u8(9).i32(1), "record type 9", 17);
  // The string record takes 7 bytes and the end record 1, so the extra byte is at 17 + 7 + 1 = 25.
  add("bytes after end", Bytes{}.header().u8(6).i32(1).str("x").end().u8(0), "1 bytes after MessageEnd", 25);
  // A bad root is noticed only after the records are read, yet the error points back to the root
  // id in the header.
  add("root missing", Bytes{}.header(5).u8(6).i32(1).str("x").end(), "root id 5", 1);
  add("root is a string", Bytes{}.header(1).u8(6).i32(1).str("x").end(), "root id 1", 1);
  // The offset is that of the reference record, not of the id one byte further on.
  add("dangling reference", Bytes{}.header().holder(1, 2).u8(9).i32(7).end(), "unknown object id 7", 31);
  add("reference of the wrong type", Bytes{}.header().holder(1, 1).u8(9).i32(1).end(),
      "reference to object id 1 (a class object) where the declared type is String", 31);
  add("string where a class is declared", Bytes{}.header().holder(1, 3, "C").u8(6).i32(2).str("x").end(),
      "String value where the declared type is class C", 33);
  // The member is declared as an `Int32` array. Its type information is one byte instead of a
  // string, so the reference is at 32. The array it names does exist but holds elements of another
  // type.
  add("primitive array of another type",
      Bytes{}
          .header()
          .u8(4)
          .i32(1)
          .str("H")
          .i32(1)
          .str("m")
          .u8(7)
          .u8(8)
          .u8(9)
          .i32(2)
          .u8(15)
          .i32(2)
          .i32(0)
          .u8(6)
          .end(),
      "(an array) where the declared type is System.Int32[]", 32);
  // The second record starts at 24, and the error points to its id at 25.
  add("duplicate object id", Bytes{}.header().u8(6).i32(2).str("x").u8(6).i32(2).str("y").end(),
      "duplicate object id 2", 25);
  add("object id 0", Bytes{}.header().u8(6).i32(0).str("x").end(), "object id 0", 18);
  add("duplicate library id", Bytes{}.header().u8(12).i32(2).str("L").u8(12).i32(2).str("M").end(),
      "duplicate library id 2", 25);
  add("unknown library", Bytes{}.header().u8(5).i32(1).str("C").i32(0).i32(9).end(), "unknown library id 9",
      28);
  add("unknown metadata", Bytes{}.header().u8(1).i32(1).i32(3).end(), "unknown metadata id 3", 17);
  // The count is checked against the bytes left once it has been read, hence offset 28; the
  // negative count in the next case is reported where it starts, at 24.
  add("member count beyond the bytes", Bytes{}.header().u8(4).i32(1).str("C").i32(0x7FFFFFFF),
      "member count 2147483647 exceeds", 28);
  add("negative member count", Bytes{}.header().u8(4).i32(1).str("C").i32(-1), "negative member count", 24);
  add("string beyond the bytes", Bytes{}.header().u8(6).i32(1).u8(50).u8('x'), "truncated string", 23);
  // Five groups of 7 bits decode to 2^32 - 1, which does not fit a signed 32-bit length.
  add("length prefix beyond 2^31", Bytes{}.header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F),
      "exceeds 2^31-1", 22);
  // The length and the element type are intact, but a million 4-byte elements would need bytes
  // that the stream lacks.
  add("primitive array beyond the bytes", Bytes{}.header().u8(15).i32(1).i32(1000000).u8(8),
      "primitive array of 1000000 elements", 27);
  add("negative array length", Bytes{}.header().u8(16).i32(1).i32(-3), "negative array length -3", 22);
  // The run fits the declared length exactly, so only the element limit can stop a few bytes from
  // demanding two billion slots.
  add("null run beyond the element limit",
      Bytes{}.header().u8(16).i32(1).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF),
      "array elements exceed the limit", 17);
  // The declared length is 2, and the run of 3 starts at 17 + 1 + 4 + 4 = 26.
  add("null run overrunning the array", Bytes{}.header().u8(16).i32(1).i32(2).u8(13).u8(3).end(),
      "null run of 3 overruns", 26);
  add("null run as a member", Bytes{}.header().holder(1, 2).u8(13).u8(2).end(), "null run outside an array",
      31);
  add("rank 0", Bytes{}.header().u8(7).i32(1).u8(2).i32(0), "invalid rank 0", 23);
  add("rank 2 for a single array", Bytes{}.header().u8(7).i32(1).u8(0).i32(2), "invalid rank 2", 23);
  add("invalid array shape", Bytes{}.header().u8(7).i32(1).u8(6), "invalid array shape 6", 22);
  add("invalid binary type", Bytes{}.header().u8(4).i32(1).str("C").i32(1).str("m").u8(8),
      "invalid binary type 8", 30);
  add("invalid primitive type", Bytes{}.header().u8(15).i32(1).i32(1).u8(4), "invalid primitive type 4", 26);
  add("boolean other than 0 or 1",
      Bytes{}.header().u8(4).i32(1).str("H").i32(1).str("m").u8(0).u8(1).u8(2).end(), "neither 0 nor 1", 32);
  // The member holds an object with a negative id, written in place. The array that follows tries
  // to refer to it, but such an id cannot be the target of a reference. The nested object ends at
  // 56 and the array header takes 9 bytes, giving 65.
  add("reference to an inline value object",
      Bytes{}
          .header()
          .holder(1, 2)
          .u8(4)
          .i32(-2)
          .str("V")
          .i32(1)
          .str("value__")
          .u8(0)
          .u8(8)
          .i32(3)
          .u8(16)
          .i32(3)
          .i32(1)
          .u8(9)
          .i32(-2)
          .end(),
      "unknown object id -2", 65);
  add("boxed primitive for a string member", Bytes{}.header().holder(1, 1).u8(8).u8(8).i32(3).end(),
      "Int32 value where the declared type is String", 31);
  Bytes deep;
  // The nested holders take 14 bytes apiece and have distinct negative ids, so depth is what fails
  // first. The error falls on the record after 64 nested ones, at 31 + 64 * 14 = 927.
  deep.header().holder(1, 2);
  for (std::int32_t level = 0; level < 70; ++level) {
    deep.holder(-2 - level, 2);
  }
  add("nesting beyond the depth limit", deep, "nested deeper than 64", 31 + 64 * 14);
  return cases;
}

TEST(NrbfReader, RejectsMalformedStreamsWithTheOffendingOffset) {
  for (const MalformedCase& malformed : MalformedCases()) {
    SCOPED_TRACE(malformed.name);
    const ReadResult result = Reader::TryRead(malformed.stream.data);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error.find(malformed.message), std::string::npos) << result.error;
    EXPECT_EQ(result.errorOffset, malformed.offset) << result.error;
  }
}

TEST(NrbfReader, ReadThrowsTheSameErrorTryReadReports) {
  // The same stream as the dangling reference case, so 31 is again the start of the reference
  // record.
  const std::vector<std::uint8_t> bytes = Bytes{}.header().holder(1, 2).u8(9).i32(7).end().data;
  try {
    static_cast<void>(Reader::Read(bytes));
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.offset(), 31U);
    EXPECT_EQ(std::string(error.what()), Reader::TryRead(bytes).error);
  }
}

}  // namespace
