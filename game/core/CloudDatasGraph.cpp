#include "game/core/CloudDatasGraph.h"

#include <utility>
#include <vector>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/GenericList.h"
#include "game/types/Identifiers.h"

namespace Game {

namespace {

using Engine::Nrbf::ClassObject;
using Engine::Nrbf::Document;
using Engine::Nrbf::Error;
using Engine::Nrbf::GenericList;
using Engine::Nrbf::TypeSpec;
using Engine::Nrbf::Value;
using Items = GameDatas::UnlockableItems;
using Graph = CloudDatasGraph;

// An owning copy for the helpers in this namespace. It is built during static initialisation, so
// no conversion may run from another file's static initialisers. Inside the CloudDatasGraph
// members further down, the same name means the class's string_view constant, hence the explicit
// std::string conversion there.
const std::string kLibrary(Graph::kLibrary);

// Describes a class or enum of the game's own library. Lists are described by GenericList instead
// and count as system classes, which is why ListElements checks them differently from Expect.
TypeSpec GameClass(std::string_view name) {
  return TypeSpec::Class(std::string(name), kLibrary);
}

// ---------------------------------------------------------------------------------------------------
// The four entry classes share one shape: an enum `m_id` and one primitive member.

template <class Entry, class Second>
struct EntryShape {
  std::string_view className;
  std::string_view idEnum;
  std::string_view second;
  // Pointer to the member that `second` names in the file. Its type Second also picks the check
  // made by Get, so a bool entry refuses a stored number and the reverse.
  Second Entry::*field;
};

// The stored name is the one the .NET compiler gives an auto-property's backing field, angle
// brackets included. It has to match to the letter, since members are looked up by this string.
constexpr EntryShape<Items::Character, bool> kCharacterShape{Graph::kCharacterClass, Graph::kCharacterIdEnum,
                                                             "<unlocked>k__BackingField",
                                                             &Items::Character::unlocked};
constexpr EntryShape<Items::Weapon, bool> kWeaponShape{Graph::kWeaponClass, Graph::kWeaponIdEnum,
                                                       "<unlocked>k__BackingField", &Items::Weapon::unlocked};
constexpr EntryShape<Items::PowerUp, std::int32_t> kPowerUpShape{Graph::kPowerUpClass, Graph::kPowerUpIdEnum,
                                                                 "m_level", &Items::PowerUp::m_level};
constexpr EntryShape<Items::Upgrade, std::int32_t> kUpgradeShape{Graph::kUpgradeClass, Graph::kUpgradeIdEnum,
                                                                 "m_level", &Items::Upgrade::m_level};

// ---------------------------------------------------------------------------------------------------
// Writing

template <class Id>
Value EnumValue(Document& document, std::string_view enumClass, Id id) {
  // The number is stored as an int32 whatever the enumeration's own underlying type, and ReadEnum
  // takes it back as an int32. An enum value becomes an object of its own in the document, and the
  // returned Value refers to it.
  return document.AddEnum(std::string(enumClass), kLibrary, static_cast<std::int32_t>(id));
}

// Writes one list of entries. Each entry takes two additions to the document, its enum value and
// then its object, so 3 weapons make 6 before the list itself is added. An empty vector still
// gives a list, not a null.
template <class Entry, class Second>
Value EntryList(Document& document, const std::vector<Entry>& entries,
                const EntryShape<Entry, Second>& shape) {
  std::vector<Value> elements;
  elements.reserve(entries.size());
  for (const Entry& entry : entries) {
    const Value id = EnumValue(document, shape.idEnum, entry.m_id);
    ClassObject object(std::string(shape.className), kLibrary);
    // `m_id` needs its type spelled out because its value is a reference to another object. The
    // second member is a plain primitive whose type follows from the C++ value.
    object.Add("m_id", GameClass(shape.idEnum), id).Add(std::string(shape.second), entry.*shape.field);
    elements.emplace_back(document.Add(std::move(object)));
  }
  return GenericList::Add(document, GameClass(shape.className), std::move(elements));
}

// Unlike EntryList, the elements here are the enum values themselves, with no wrapping object.
// ReadIds expects exactly this form.
template <class Id>
Value IdList(Document& document, std::string_view enumClass, const std::vector<Id>& ids) {
  std::vector<Value> elements;
  elements.reserve(ids.size());
  for (const Id id : ids) {
    elements.push_back(EnumValue(document, enumClass, id));
  }
  return GenericList::Add(document, GameClass(enumClass), std::move(elements));
}

// The declared type of a list member. It must name the same element class as the list stored under
// it, because ListElements compares the list's class name with the one derived from the element.
TypeSpec ListOf(std::string_view elementClass) {
  return GenericList::MemberType(GameClass(elementClass));
}

// The object stays a local until all its lists are in the document, and only then is it moved in.
// The order of the Add calls is the member order in the file, so it must not be rearranged.
Value UnlockablesNode(Document& document, const Items::Unlockables& unlockables) {
  ClassObject object(std::string(Graph::kUnlockablesClass), kLibrary);
  object
      .Add("weapons", ListOf(Graph::kWeaponIdEnum),
           IdList(document, Graph::kWeaponIdEnum, unlockables.weapons))
      .Add("powerUps", ListOf(Graph::kPowerUpIdEnum),
           IdList(document, Graph::kPowerUpIdEnum, unlockables.powerUps))
      .Add("upgrades", ListOf(Graph::kUpgradeIdEnum),
           IdList(document, Graph::kUpgradeIdEnum, unlockables.upgrades))
      .Add("diamondsPacks", ListOf(Graph::kDiamondPackIdEnum),
           IdList(document, Graph::kDiamondPackIdEnum, unlockables.diamondsPacks));
  return document.Add(std::move(object));
}

// Writes the owned lists first, then the derived ones taken through their accessors. The derived
// lists are written even though reading discards them, because ReadItems asks for these members
// and the format includes them.
Value UnlockableItemsNode(Document& document, const Items& items) {
  ClassObject object(std::string(Graph::kUnlockableItemsClass), kLibrary);
  object
      .Add("unlockedCharacters", ListOf(Graph::kCharacterClass),
           EntryList(document, items.unlockedCharacters, kCharacterShape))
      .Add("unlockedWeapons", ListOf(Graph::kWeaponClass),
           EntryList(document, items.unlockedWeapons, kWeaponShape))
      .Add("unlockedPowerUps", ListOf(Graph::kPowerUpClass),
           EntryList(document, items.unlockedPowerUps, kPowerUpShape))
      .Add("unlockedUpgrades", ListOf(Graph::kUpgradeClass),
           EntryList(document, items.unlockedUpgrades, kUpgradeShape))
      .Add("<allCharacters>k__BackingField", ListOf(Graph::kCharacterClass),
           EntryList(document, items.allCharacters(), kCharacterShape))
      .Add("<allWeapons>k__BackingField", ListOf(Graph::kWeaponClass),
           EntryList(document, items.allWeapons(), kWeaponShape))
      .Add("<allPowerUps>k__BackingField", ListOf(Graph::kPowerUpClass),
           EntryList(document, items.allPowerUps(), kPowerUpShape))
      .Add("<unlockables>k__BackingField", GameClass(Graph::kUnlockablesClass),
           UnlockablesNode(document, items.unlockables()));
  return document.Add(std::move(object));
}

// ---------------------------------------------------------------------------------------------------
// Reading

class GraphReader {
 public:
  // Keeps a reference, so the document must outlive the reader. FromDocument meets this by reading
  // within one expression.
  explicit GraphReader(const Document& document) : document_(document) {}

  // May be called once per reader, since the result is moved out at the end. If anything throws on
  // the way, the partly filled record is lost with the reader and the caller never sees it.
  Graph::Loaded Read() {
    const ClassObject& root = Expect(Value(document_.root), Graph::kCloudDatasClass);
    GameDatas::CloudDatas& datas = loaded_.datas;
    datas.softCurrency = Get<std::int32_t>(root, "softCurrency");
    datas.hardCurrency = Get<std::int32_t>(root, "hardCurrency");
    const Value& items = root.get("unlockedItems");
    if (!items.isNull()) {
      datas.unlockedItems = ReadItems(Expect(items, Graph::kUnlockableItemsClass));
    }
    // The timestamps are read as unsigned 32-bit values, matching how they are written. A signed
    // value in their place is an error, not converted.
    datas.lastAppLaunchTimestamp = Get<std::uint32_t>(root, "lastAppLaunchTimestamp");
    datas.lastDailyRewardTimestamp = Get<std::uint32_t>(root, "lastDailyRewardTimestamp");
    datas.consecutiveDaysLaunches = Get<std::int32_t>(root, "consecutiveDaysLaunches");
    datas.lastFreeCoinsVideoRewardTimestamp = Get<std::uint32_t>(root, "lastFreeCoinsVideoRewardTimestamp");
    datas.firstRewardDone = Get<bool>(root, "firstRewardDone");
    datas.firstEnemyKilled = Get<bool>(root, "firstEnemyKilled");
    datas.wonMoreThan500inGame = Get<bool>(root, "wonMoreThan500inGame");
    return std::move(loaded_);
  }

 private:
  Items ReadItems(const ClassObject& object) {
    Items items;
    items.unlockedCharacters = ReadEntries(object, "unlockedCharacters", kCharacterShape);
    items.unlockedWeapons = ReadEntries(object, "unlockedWeapons", kWeaponShape);
    items.unlockedPowerUps = ReadEntries(object, "unlockedPowerUps", kPowerUpShape);
    items.unlockedUpgrades = ReadEntries(object, "unlockedUpgrades", kUpgradeShape);
    // Rebuilt at every load: checked so a malformed file is refused as a whole, then dropped.
    const Graph::Loaded::Drops stored = loaded_.drops;
    (void)ReadEntries(object, "<allCharacters>k__BackingField", kCharacterShape);
    (void)ReadEntries(object, "<allWeapons>k__BackingField", kWeaponShape);
    (void)ReadEntries(object, "<allPowerUps>k__BackingField", kPowerUpShape);
    const Value& unlockables = object.get("<unlockables>k__BackingField");
    if (!unlockables.isNull()) {
      CheckUnlockables(Expect(unlockables, Graph::kUnlockablesClass));
    }
    // Reading the derived lists goes through the same Drop counter, so the count is put back. With
    // 1 drop in `unlockedWeapons` and 2 in the stored full list, the counter reaches 3 and returns
    // to 1. The copy has to be taken after the owned lists and before the derived ones.
    loaded_.drops = stored;  // nothing of the derived lists is kept, so nothing of them is lost
    return items;
  }

  // The ids are read only for the errors this can throw. ReadIds skips unknown ids without
  // counting them, so an id outside its enumeration passes here, while an element of the wrong
  // class does not.
  void CheckUnlockables(const ClassObject& object) {
    (void)ReadIds<Types::WeaponId>(object, "weapons", Graph::kWeaponIdEnum);
    (void)ReadIds<Types::PowerUpId>(object, "powerUps", Graph::kPowerUpIdEnum);
    (void)ReadIds<Types::UpgradeId>(object, "upgrades", Graph::kUpgradeIdEnum);
    (void)ReadIds<Types::DiamondPackId>(object, "diamondsPacks", Graph::kDiamondPackIdEnum);
  }

  // Reads one list of entries in file order. Duplicates are kept as they come, and a null list
  // gives an empty vector. Wrong classes and types throw out of the whole load; only a null
  // element or an unknown id is skipped.
  template <class Entry, class Second>
  std::vector<Entry> ReadEntries(const ClassObject& holder, std::string_view member,
                                 const EntryShape<Entry, Second>& shape) {
    using Id = decltype(Entry::m_id);
    std::vector<Entry> entries;
    for (const Value& element : ListElements(holder, member, GameClass(shape.className))) {
      if (element.isNull()) {
        Drop("a null entry in " + std::string(member));
        continue;
      }
      const ClassObject& object = Expect(element, shape.className);
      const std::int32_t raw = ReadEnum(object.get("m_id"), shape.idEnum);
      const auto id = Types::EnumFromInt<Id>(raw);
      // The raw number is checked before it becomes an enum value, so no Entry ever holds an id
      // outside its enumeration. The second member of a skipped entry is not read.
      if (!id) {
        Drop("id " + std::to_string(raw) + " in " + std::string(member));
        continue;
      }
      Entry entry;
      entry.m_id = *id;
      entry.*shape.field = Get<Second>(object, shape.second);
      entries.push_back(entry);
    }
    return entries;
  }

  // A null element is not tolerated here as it is in ReadEntries: ReadEnum passes it to Expect,
  // which throws because it is not an object.
  template <class Id>
  std::vector<Id> ReadIds(const ClassObject& holder, std::string_view member, std::string_view enumClass) {
    std::vector<Id> ids;
    for (const Value& element : ListElements(holder, member, GameClass(enumClass))) {
      const auto id = Types::EnumFromInt<Id>(ReadEnum(element, enumClass));
      if (id) ids.push_back(*id);
    }
    return ids;
  }

  // The first `_size` elements of a list member (none for a null list, which the load recreates).
  std::vector<Value> ListElements(const ClassObject& holder, std::string_view member,
                                  const TypeSpec& element) {
    const Value& list = holder.get(member);
    if (list.isNull()) return {};
    const ClassObject& object = document_.classObject(list);
    // The class name carries the element type, so a list of weapons stored under a power-up member
    // is refused. The system class test also rejects a game class that merely bears the list's
    // name.
    if (object.className != GenericList::ClassName(element) || !object.isSystemClass()) {
      throw Error(holder.className + "." + std::string(member) + " is a " + object.className +
                  ", not a list of " + element.className);
    }
    return GenericList::Elements(document_, list);
  }

  std::int32_t ReadEnum(const Value& value, std::string_view enumClass) const {
    const ClassObject& object = Expect(value, enumClass);
    // This test must come before `members.front()`, which relies on the object having a member.
    if (!object.isEnum()) throw Error("object of class " + object.className + " is not an enum value");
    return object.members.front().value.as<std::int32_t>();
  }

  // The gate for objects of the game's classes: the value must refer to a class object, and both
  // class name and library must match. A null is refused too, so callers that allow one test for
  // it first. The returned reference points into the document.
  const ClassObject& Expect(const Value& value, std::string_view className) const {
    if (!value.isNode() || !document_.isClass(value.node())) {
      throw Error("expected an object of class " + std::string(className) + ", found " + value.kindName());
    }
    const ClassObject& object = document_.classObject(value);
    if (object.className != className || object.library != kLibrary) {
      throw Error("expected an object of class " + std::string(className) + ", found " + object.className +
                  (object.library.empty() ? "" : " of " + object.library));
    }
    return object;
  }

  // Reads a primitive without conversion. `T{}` in the message serves only to name the expected
  // kind.
  template <class T>
  static T Get(const ClassObject& object, std::string_view member) {
    const Value& value = object.get(member);
    if (!value.is<T>()) {
      throw Error(object.className + "." + std::string(member) + " holds " + value.kindName() +
                  ", expected " + Value(T{}).kindName());
    }
    return value.as<T>();
  }

  // Only the first reason is kept, while the count goes on rising. Five bad entries give a count
  // of 5 and the text of the first.
  void Drop(std::string reason) {
    if (loaded_.drops.count++ == 0) loaded_.drops.first = std::move(reason);
  }

  const Document& document_;
  Graph::Loaded loaded_;
};

// Searches the name table in order, so if two names share a value the earlier one is returned.
template <Engine::NamedEnum E>
std::string NameOf(std::int32_t value) {
  for (const auto& entry : Engine::EnumNames<E>::entries) {
    if (static_cast<std::int32_t>(entry.value) == value) return entry.name;
  }
  return {};
}

}  // namespace

Document CloudDatasGraph::ToDocument(const GameDatas::CloudDatas& datas) {
  Document document;
  // The root is added empty, before the nodes it refers to, and filled afterwards. It is looked up
  // again through `document.root` at that point, so no reference to it is held while other nodes
  // are being added.
  document.root = document.Add(ClassObject(std::string(kCloudDatasClass), std::string(kLibrary)));
  const Value items = datas.unlockedItems ? UnlockableItemsNode(document, *datas.unlockedItems) : Value();
  document.classObject(document.root)
      .Add("softCurrency", datas.softCurrency)
      .Add("hardCurrency", datas.hardCurrency)
      .Add("unlockedItems", GameClass(kUnlockableItemsClass), items)
      .Add("lastAppLaunchTimestamp", datas.lastAppLaunchTimestamp)
      .Add("lastDailyRewardTimestamp", datas.lastDailyRewardTimestamp)
      .Add("consecutiveDaysLaunches", datas.consecutiveDaysLaunches)
      .Add("lastFreeCoinsVideoRewardTimestamp", datas.lastFreeCoinsVideoRewardTimestamp)
      .Add("firstRewardDone", datas.firstRewardDone)
      .Add("firstEnemyKilled", datas.firstEnemyKilled)
      .Add("wonMoreThan500inGame", datas.wonMoreThan500inGame);
  return document;
}

CloudDatasGraph::Loaded CloudDatasGraph::FromDocument(const Document& document) {
  return GraphReader(document).Read();
}

// Works from the class name found in a file, so the enumeration is chosen at run time. The empty
// answer covers both an unknown class and an unnamed value, and callers cannot tell the two apart.
std::string CloudDatasGraph::EnumName(std::string_view enumClass, std::int32_t value) {
  if (enumClass == kCharacterIdEnum) return NameOf<Types::CharacterId>(value);
  if (enumClass == kWeaponIdEnum) return NameOf<Types::WeaponId>(value);
  if (enumClass == kPowerUpIdEnum) return NameOf<Types::PowerUpId>(value);
  if (enumClass == kUpgradeIdEnum) return NameOf<Types::UpgradeId>(value);
  if (enumClass == kDiamondPackIdEnum) return NameOf<Types::DiamondPackId>(value);
  return {};
}

}  // namespace Game
