/*
 * Checks the mapping between a .NET list and the class object that stores it, whose `_items`
 * member refers to an array with spare slots. Lists are built with `GenericList::Add` and read
 * back with `GenericList::Elements`, which has to return the used slots and drop the padding. The
 * failing cases either damage a list after it is built or pass a value that is no list, and expect
 * an `Error`. A list value is read through the document that holds its nodes, so the two travel
 * together.
 */
#include "engine/serialization/nrbf/GenericList.h"

#include <gtest/gtest.h>

#include "engine/serialization/nrbf/Error.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace {

using namespace NrbfTest;

TEST(NrbfGenericList, CapacityGrowsLikeAddAndPadsWithDefaults) {
  const struct {
    // Capacity runs 0, 4, 8, 16, 32, doubling until the elements fit: 17 elements need 32 slots,
    // which leaves 15 to be padded.
    std::size_t count;
    std::size_t capacity;
  } cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {17, 32}};
  for (const auto& sizes : cases) {
    SCOPED_TRACE(sizes.count);
    Document document;
    std::vector<Value> kinds;
    for (std::size_t i = 0; i < sizes.count; ++i) {
      // 7 differs from the default 0, so a real element cannot pass for padding.
      kinds.push_back(Kind(document, 7));
    }
    const Value list = GenericList::Add(document, KindType(), kinds);
    const ArrayObject& items = document.array(document.classObject(list).get("_items"));
    ASSERT_EQ(items.elements.size(), sizes.capacity);
    EXPECT_EQ(document.classObject(list).get("_version"), Value(static_cast<std::int32_t>(sizes.count)));
    for (std::size_t i = sizes.count; i < sizes.capacity; ++i) {
      EXPECT_EQ(document.enumValue(items.elements[i]), 0);  // value-type slots hold the default
    }
    const std::vector<Value> back = GenericList::Elements(document, list);
    ASSERT_EQ(back.size(), sizes.count);
    for (const Value& kind : back) {
      EXPECT_EQ(document.enumValue(kind), 7);
    }
  }
}

TEST(NrbfGenericList, NamesFollowTheElementType) {
  EXPECT_EQ(GenericList::ClassName(TypeSpec::Primitive(PrimitiveType::Int32)),
            "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(GenericList::ClassName(ItemType()),
            "System.Collections.Generic.List`1[[Peer.Shapes.Holder+Item, " + kPeerLibrary + "]]");
}

TEST(NrbfGenericList, ElementsRejectsWhatIsNotAConsistentList) {
  const struct {
    const char* name;
    std::function<Value(Document&)> make;
  } cases[] = {
      {"size beyond the slots",
       [](Document& d) {
         const Value list = GenericList::Add(d, TypeSpec::Primitive(PrimitiveType::Int32), {std::int32_t{1}});
         // Member 1 is the stored size. One element gets 4 slots, so a size of 5 reaches past the
         // last one.
         d.classObject(list).members[1].value = std::int32_t{5};
         return list;
       }},
      {"negative size",
       [](Document& d) {
         const Value list = GenericList::Add(d, TypeSpec::Primitive(PrimitiveType::Int32), {std::int32_t{1}});
         d.classObject(list).members[1].value = std::int32_t{-1};
         return list;
       }},
      {"another class",
       [](Document& d) { return Value(d.AddEnum("System.Collections.Generic.List", "", 1)); }},
      {"an array", [](Document& d) { return Value(d.Add(ArrayObject::Single(TypeSpec::Object(), {}))); }},
      {"null", [](Document&) { return Value(); }},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.name);
    Document document;
    const Value list = bad.make(document);
    EXPECT_THROW(static_cast<void>(GenericList::Elements(document, list)), Error);
  }
}

}  // namespace
