/*
 * Checks the JSON text made from a document: member names and their order, enums as plain numbers,
 * string bytes that are not UTF-8, and a bound on the output. Shared nodes are printed again
 * wherever they are referenced, so a small document can have a huge dump, and that has to end in
 * an `Error`.
 */
#include "engine/serialization/nrbf/JsonDump.h"

#include <gtest/gtest.h>

#include "engine/serialization/nrbf/Error.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace {

using namespace NrbfTest;

TEST(NrbfJsonDump, PrintsNamesAsStoredAndEnumsAsNumbers) {
  Document document;
  const Value item = Item(document, 11, true);
  document.root = item.node();
  const nlohmann::ordered_json json = JsonDump::ToJson(document);
  EXPECT_EQ(json.dump(), "{\"$class\":\"Peer.Shapes.Holder+Item\",\"$library\":\"" + kPeerLibrary +
                             "\",\"m_id\":11,\"<unlocked>k__BackingField\":true}");
}

TEST(NrbfJsonDump, BytesThatAreNotUtf8PrintAsReplacementCharacters) {
  Document document;
  // One replacement character is expected per undecodable byte, not per sequence: the two-byte
  // overlong form gives two, the encoded surrogate three, and the cut-off sequence two.
  document.root = document.Add(ArrayObject::Single(
      TypeSpec::String(), {Value::String("ok \xC3\xA9"), Value::String("bad \xFF"), Value::String("\xC0\xAF"),
                           Value::String("\xED\xA0\x80"), Value::String("\xE2\x82")}));
  const std::string dumped = JsonDump::ToJson(document).dump();
  EXPECT_EQ(dumped,
            "[\"ok \xC3\xA9\",\"bad \xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\","
            "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\",\"\xEF\xBF\xBD\xEF\xBF\xBD\"]");
}

TEST(NrbfJsonDump, SharedObjectsThatWouldExplodeTheOutputAreRefused) {
  // Each level holds the next one twice: 40 levels would print 2^40 objects.
  Document document;
  // The document itself stays tiny, with 41 arrays; only the printed form doubles at each level.
  NodeId next = document.Add(ArrayObject::Single(TypeSpec::Object(), {}));
  for (int level = 0; level < 40; ++level) {
    next = document.Add(ArrayObject::Single(TypeSpec::Object(), {next, next}));
  }
  document.root = next;
  EXPECT_THROW(static_cast<void>(JsonDump::ToJson(document)), Error);
  // Sixteen levels above the leaf, the same graph prints within the limits: a level-k array
  // prints as 5 * 2^k - 3 characters ("[]" at the leaf, "[a,a]" above).
  Value small = document.root;
  // Going down 24 of the 40 levels leaves 16, so the text has 5 * 65536 - 3 = 327677 characters.
  for (int level = 0; level < 24; ++level) {
    small = document.array(small).elements[0];
  }
  EXPECT_EQ(JsonDump::ToJson(document, small).dump().size(), std::size_t{5 * (1U << 16) - 3});
}

}  // namespace
