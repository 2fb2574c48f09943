/*
 * Checks the writer mainly by comparing bytes: with the reference files, with documents built
 * through the API, and with its own output after another read. Further cases look at how runs of
 * nulls are encoded. The rest hand it documents that the format cannot represent and expect an
 * `Error` instead of output.
 */
#include "engine/serialization/nrbf/Writer.h"

#include <gtest/gtest.h>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/Reader.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace {

using namespace NrbfTest;

TEST(NrbfWriter, ReferenceFilesReadAndWrittenAgainAreByteIdentical) {
  for (const char* name : {"full", "empty", "nulls"}) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> reference = ReadFile(Fixture(std::string(name) + ".bin"));
    EXPECT_EQ(Writer::Write(Reader::Read(reference)), reference);
  }
}

// The bytes match only if the builders add members in the reference's order and `GenericList::Add`
// picks the same capacities.
TEST(NrbfWriter, DocumentsBuiltThroughTheApiMatchTheReferenceBytes) {
  const struct {
    const char* name;
    Document document;
  } cases[] = {{"full", FullHolder()}, {"empty", EmptyHolder()}, {"nulls", NullsHolder()}};
  for (const auto& built : cases) {
    SCOPED_TRACE(built.name);
    EXPECT_EQ(Writer::Write(built.document), ReadFile(Fixture(std::string(built.name) + ".bin")));
  }
}

TEST(NrbfWriter, WriteReadWriteIsByteIdentical) {
  // The misc file shares one string instance, which the writer emits twice: bytes differ from the
  // reference once, then stay fixed.
  const std::vector<std::uint8_t> reference = ReadFile(Fixture("misc.bin"));
  const std::vector<std::uint8_t> first = Writer::Write(Reader::Read(reference));
  const Document again = Reader::Read(first);
  EXPECT_EQ(Writer::Write(again), first);
  EXPECT_EQ(Values(again), ReadJson(Fixture("misc.json")));
}

TEST(NrbfWriter, NullRunsUseTheShortestRecord) {
  // A lone null has its own record without a count, runs up to 255 use a one-byte count, and
  // longer ones a four-byte count, lowest byte first: 70000 is 0x11170, written as 70 11 01 00.
  const struct {
    std::size_t nulls;
    std::vector<std::uint8_t> encoding;
  } cases[] = {
      {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}, {70000, {14, 0x70, 0x11, 1, 0}}};
  for (const auto& run : cases) {
    SCOPED_TRACE(run.nulls);
    Document document;
    // Sized this way, the vector holds default values, which are null.
    std::vector<Value> elements(run.nulls);
    // The string closes the run, so its count has to come from the nulls alone and not from the
    // array's length.
    elements.push_back(Value::String("x"));
    document.root = document.Add(ArrayObject::Single(TypeSpec::Object(), std::move(elements)));
    const std::vector<std::uint8_t> bytes = Writer::Write(document);
    // Header (17), ArraySingleObject id and length (9), then the run.
    const std::vector<std::uint8_t> written(bytes.begin() + 26, bytes.begin() + 26 + run.encoding.size());
    EXPECT_EQ(written, run.encoding);
    const Document back = Reader::Read(bytes);
    EXPECT_EQ(back.array(back.root).elements, document.array(document.root).elements);
  }
}

// The cases reach members by position: in the full holder, 0 is `coins`, an `Int32`, and 2 is
// `inventory`, a class reference.
TEST(NrbfWriter, RefusesDocumentsTheFormatCannotCarry) {
  const struct {
    const char* name;
    std::function<void(Document&)> spoil;
    const char* message;
  } cases[] = {
      {"primitive of another type", [](Document& d) { d.classObject(d.root).members[0].value = true; },
       "Boolean value where"},
      {"string in a class member",
       [](Document& d) { d.classObject(d.root).members[2].value = Value::String("x"); }, "does not fit"},
      {"boxed primitive in a class member",
       [](Document& d) { d.classObject(d.root).members[2].value = std::int32_t{1}; }, "does not fit"},
      {"reference to a missing node",
       [](Document& d) { d.classObject(d.root).members[2].value = NodeId{9999}; }, "not in the document"},
      {"elements disagreeing with the lengths",
       [](Document& d) {
         const Value inventory = d.classObject(d.root).get("inventory");
         // The list has 5 items in 8 slots, so a length of 3 contradicts the array.
         d.array(d.classObject(d.classObject(inventory).get("items")).get("_items")).lengths = {3};
       },
       "disagree with its lengths"},
  };
  for (const auto& spoilt : cases) {
    SCOPED_TRACE(spoilt.name);
    // Built anew for each case, so the damage from one does not reach the next.
    Document document = FullHolder();
    spoilt.spoil(document);
    try {
      static_cast<void>(Writer::Write(document));
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << "written";
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(spoilt.message), std::string::npos) << error.what();
    }
  }
}

TEST(NrbfWriter, InlineValueCyclesAreRefused) {
  Document document;
  document.root = document.Add(ClassObject("Loop", "L"));
  ClassObject value("Value", "L");
  // An inline value is written in place and not by reference, so one that contains itself would
  // have no end. Cycles through ordinary references are fine.
  value.inlineValue = true;
  const NodeId inner = document.Add(std::move(value));
  // The member is added only now because the object needs its node id before it can refer to
  // itself.
  document.classObject(inner).Add("self", TypeSpec::Class("Value", "L"), inner);
  document.classObject(document.root).Add("value", TypeSpec::Class("Value", "L"), inner);
  EXPECT_THROW(static_cast<void>(Writer::Write(document)), Error);
}

}  // namespace
