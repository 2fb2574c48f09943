// Shared by the NRBF tests: fixture files, the reference peer, and documents built through the
// public API the way a game mapping builds them (the peer's Holder and Misc shapes).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serialization/nrbf/Document.h"
#include "engine/serialization/nrbf/GenericList.h"
#include "engine/serialization/nrbf/JsonDump.h"

namespace NrbfTest {

using namespace Engine::Nrbf;

// Streams store this identity as text, so byte comparisons with the fixtures hold only while it
// matches theirs character for character.
inline const std::string kPeerLibrary = "NrbfPeer, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null";

// A file that cannot be opened yields an empty vector rather than an error, so a missing fixture
// shows up later, as a failed read or comparison.
inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  // Binary mode stops newline translation, which would alter the bytes on some platforms.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(NRBF_FIXTURES) / name;
}

// Unlike `ReadFile`, this throws when the file is missing or is not valid JSON, because the parser
// rejects empty input.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

// Unordered JSON, so comparisons ignore key order and compare numbers by value.
inline nlohmann::json Values(const Document& document) {
  // `ToJson` returns ordered JSON, whose equality depends on key order; the trip through text
  // rebuilds it as the unordered type.
  return nlohmann::json::parse(JsonDump::ToJson(document).dump());
}

inline TypeSpec KindType() {
  return TypeSpec::Class("Peer.Shapes.Holder+Kind", kPeerLibrary);
}

// The enum is created in the given document and has to be read back through that same document.
inline Value Kind(Document& document, std::int32_t value) {
  return document.AddEnum("Peer.Shapes.Holder+Kind", kPeerLibrary, value);
}

inline Value Item(Document& document, std::int32_t id, bool unlocked) {
  const Value kind = Kind(document, id);
  ClassObject item("Peer.Shapes.Holder+Item", kPeerLibrary);
  // Members keep the order in which they are added, and the dump shows them in that order, so
  // swapping these two calls changes the output. The second name is the one C# gives to the hidden
  // field behind an auto property.
  item.Add("m_id", KindType(), kind).Add("<unlocked>k__BackingField", unlocked);
  return document.Add(std::move(item));
}

inline Value Level(Document& document, std::int32_t id, std::int32_t level) {
  const Value kind = Kind(document, id);
  ClassObject entry("Peer.Shapes.Holder+Level", kPeerLibrary);
  entry.Add("m_id", KindType(), kind).Add("m_level", level);
  return document.Add(std::move(entry));
}

inline TypeSpec ItemType() {
  return TypeSpec::Class("Peer.Shapes.Holder+Item", kPeerLibrary);
}
inline TypeSpec LevelType() {
  return TypeSpec::Class("Peer.Shapes.Holder+Level", kPeerLibrary);
}

// Element values for the inventory's lists. They must be created in the document that
// `BuildHolder` passes to its callback, since they may refer to nodes there.
struct InventoryLists {
  std::vector<Value> items, levels, kinds, counts, sparse, names, weapons;
  // Zero keeps the capacity chosen by `GenericList::Add`; a larger value replaces the slot count
  // of the `sparse` list.
  std::size_t sparseCapacity = 0;
};

// `FullHolder` fills this by position, so reordering the fields would silently move its values to
// other members.
struct HolderValues {
  std::int32_t coins = 0;
  std::int32_t gems = 0;
  std::uint32_t launched = 0;
  std::uint32_t lastReward = 0;
  std::int32_t streak = 0;
  bool firstDone = false;
  // Left alone, this is a null value, which `NullsHolder` relies on.
  Value nickname;
  float volume = 0.0F;
  std::int32_t favourite = 0;
};

// The peer's Holder graph built the way a game mapping builds its save classes.
inline Document BuildHolder(bool withInventory, const std::function<InventoryLists(Document&)>& fill,
                            const HolderValues& values) {
  Document document;
  // The root starts without members and receives them at the end, once the inventory it refers to
  // exists.
  document.root = document.Add(ClassObject("Peer.Shapes.Holder", kPeerLibrary));
  Value inventory;
  // When there is no inventory, `fill` is not called and may be empty, and the member below is
  // stored as null.
  if (withInventory) {
    InventoryLists lists = fill(document);
    const auto list = [&](const TypeSpec& type, std::vector<Value> elements) {
      return Value(GenericList::Add(document, type, std::move(elements)));
    };
    const Value weapons = list(KindType(), lists.weapons);
    const Value others = list(KindType(), {});
    ClassObject pool("Peer.Shapes.Holder+Pool", kPeerLibrary);
    pool.Add("weapons", GenericList::MemberType(KindType()), weapons)
        .Add("others", GenericList::MemberType(KindType()), others);
    const Value poolNode = document.Add(std::move(pool));
    Value sparse = list(ItemType(), lists.sparse);
    // Resizing adds null values after the existing slots. With one item and a capacity of 300, the
    // 4 slots become 300 and the stored size stays 1. The lengths must change along with the
    // elements, because the writer refuses an array where they disagree.
    if (lists.sparseCapacity > 0) {
      ArrayObject& slots = document.array(document.classObject(sparse).get("_items"));
      slots.elements.resize(lists.sparseCapacity);
      slots.lengths = {static_cast<std::int32_t>(lists.sparseCapacity)};
    }
    ClassObject object("Peer.Shapes.Holder+Inventory", kPeerLibrary);
    // The object stays outside the document while these calls add list nodes to it, and is moved
    // in once complete.
    object.Add("items", GenericList::MemberType(ItemType()), list(ItemType(), lists.items))
        .Add("levels", GenericList::MemberType(LevelType()), list(LevelType(), lists.levels))
        .Add("kinds", GenericList::MemberType(KindType()), list(KindType(), lists.kinds))
        .Add("counts", GenericList::MemberType(TypeSpec::Primitive(PrimitiveType::Int32)),
             list(TypeSpec::Primitive(PrimitiveType::Int32), lists.counts))
        .Add("emptyItems", GenericList::MemberType(ItemType()), list(ItemType(), {}))
        .Add("emptyKinds", GenericList::MemberType(KindType()), list(KindType(), {}))
        .Add("sparse", GenericList::MemberType(ItemType()), sparse)
        .Add("names", GenericList::MemberType(TypeSpec::String()), list(TypeSpec::String(), lists.names))
        .Add("<pool>k__BackingField", TypeSpec::Class("Peer.Shapes.Holder+Pool", kPeerLibrary), poolNode);
    inventory = document.Add(std::move(object));
  }
  // Created before the chain below, so that no node is added while the reference to the root is in
  // use.
  const Value favouriteKind = Kind(document, values.favourite);
  // The call order is the member order that the byte comparisons expect. `inventory` and
  // `nickname` state their declared type because either may be null, and a null value cannot
  // supply one.
  document.classObject(document.root)
      .Add("coins", values.coins)
      .Add("gems", values.gems)
      .Add("inventory", TypeSpec::Class("Peer.Shapes.Holder+Inventory", kPeerLibrary), inventory)
      .Add("launched", values.launched)
      .Add("lastReward", values.lastReward)
      .Add("streak", values.streak)
      .Add("firstDone", values.firstDone)
      .Add("killed", false)
      .Add("nickname", TypeSpec::String(), values.nickname)
      .Add("volume", values.volume)
      .Add("favourite", KindType(), favouriteKind);
  return document;
}

// The same values as the peer's "full" case.
inline Document FullHolder() {
  return BuildHolder(
      true,
      [](Document& document) {
        InventoryLists lists;
        for (std::int32_t i = 0; i < 5; ++i) {
          // Ids run 0, 1, 2, 0, 1, and the flag is true for the even positions 0, 2 and 4.
          lists.items.push_back(Item(document, i % 3, i % 2 == 0));
        }
        lists.levels = {Level(document, 1, 0), Level(document, 2, -1), Level(document, 11, 4)};
        lists.kinds = {Kind(document, 11), Kind(document, 1)};
        for (std::int32_t i = 0; i < 9; ++i) {
          // Gives -7, -6, -3, 2, 9, 18, 29, 42, 57, so both signs occur.
          lists.counts.emplace_back(i * i - 7);
        }
        lists.sparse = {Item(document, 2, true)};
        // One item leaves 299 null slots, more than the 255 that a one-byte run count can hold, so
        // the wider null record is exercised too.
        lists.sparseCapacity = 300;
        lists.names = {Value::String("one"), Value::String("two"), Null{}, Value::String("four")};
        lists.weapons = {Kind(document, 1), Kind(document, 2), Kind(document, 11), Kind(document, 0),
                         Kind(document, 1)};
        return lists;
      },
      HolderValues{1234, -5, 4000000000U, 17, 3, true, Value::String("\xC3\x89lodie \xE2\x9C\x93"), 0.3F,
                   11});
}

inline Document EmptyHolder() {
  // The callback below returns no elements and a `sparseCapacity` of 0, so the lists are present
  // but empty, unlike in `NullsHolder`, where the inventory itself is null.
  HolderValues values;
  values.nickname = Value::String("");
  return BuildHolder(
      true, [](Document&) { return InventoryLists{}; }, values);
}

inline Document NullsHolder() {
  HolderValues values;
  values.coins = 7;
  values.favourite = 2;
  // The null callback is allowed only because `withInventory` is false; calling an empty
  // `std::function` would throw.
  return BuildHolder(false, nullptr, values);
}

}  // namespace NrbfTest
