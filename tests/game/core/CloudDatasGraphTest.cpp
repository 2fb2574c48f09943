// The progress graph: reference files map to the values they store, our graphs map back unchanged, and
// a graph that is not a save is one error while unusable entries are dropped.
#include <functional>

#include "engine/serialization/nrbf/Error.h"
#include "engine/serialization/nrbf/GenericList.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"
#include "game/core/CloudDatasGraph.h"
#include "game/core/SaveInspector.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using namespace Engine::Nrbf;
using Game::CloudDatasGraph;
using Game::SaveInspector;
using namespace Game::Types;

Document ReadFixture(const std::string& name) {
  return Reader::Read(ReadBytes(Fixture(name + ".sav")));
}

// Returns a reference into the object, so a test can overwrite the member's value in place. An
// absent name throws instead of adding a member; a misspelled name in a damage step therefore
// fails the test rather than leaving the graph unchanged.
Member& MemberOf(ClassObject& object, std::string_view name) {
  for (Member& member : object.members)
    if (member.name == name) return member;
  throw std::logic_error("no member " + std::string(name));
}

TEST(CloudDatasGraph, ReferenceFilesMapToTheValuesTheyStore) {
  for (const std::string& name : kReferenceCases) {
    if (name == "unusable") continue;  // its drops are checked below
    SCOPED_TRACE(name);
    const CloudDatasGraph::Loaded loaded = CloudDatasGraph::FromDocument(ReadFixture(name));
    EXPECT_EQ(loaded.drops.count, 0);
    // The comparison runs on a graph rebuilt from the loaded record, so a value lost in either
    // direction shows up as a difference. StoredPart is applied to both sides, which limits the
    // match to what it keeps.
    const nlohmann::json mapped =
        StoredPart(Unordered(SaveInspector::ToJson(CloudDatasGraph::ToDocument(loaded.datas))));
    EXPECT_EQ(mapped, StoredPart(ReadJson(Fixture(name + ".json"))));
  }
}

TEST(CloudDatasGraph, RecordsWithoutDerivedListsMapBackToTheReferenceBytes) {
  // Here the bytes themselves must match, which also fixes the order and layout of what is
  // written. The test above compares JSON and would not notice a change of layout.
  for (const char* name : {"fresh", "empty"}) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> bytes = ReadBytes(Fixture(std::string(name) + ".sav"));
    const auto loaded = CloudDatasGraph::FromDocument(Reader::Read(bytes));
    EXPECT_EQ(Writer::Write(CloudDatasGraph::ToDocument(loaded.datas)), bytes);
  }
}

TEST(CloudDatasGraph, LimitsAndEveryEnumValueSurviveAWriteAndARead) {
  const GameDatas::CloudDatas record = LimitsRecord();
  const auto bytes = Writer::Write(CloudDatasGraph::ToDocument(record));
  const auto loaded = CloudDatasGraph::FromDocument(Reader::Read(bytes));
  EXPECT_EQ(loaded.drops.count, 0);
  ExpectSameStored(loaded.datas, record);
}

TEST(CloudDatasGraph, ItemsLongerThanSizeLoadTheFirstSizeEntriesOnly) {
  const Document document = ReadFixture("sparse");
  const ClassObject& items = document.classObject(document.classObject(document.root).get("unlockedItems"));
  const ClassObject& characters = document.classObject(items.get("unlockedCharacters"));
  // These two assertions guard the fixture: 32 slots with a size of 2. If the array were as long
  // as the size, the test would pass without showing that the slots past the size are ignored.
  ASSERT_EQ(document.array(characters.get("_items")).elements.size(), 32u);  // the case this file shows
  ASSERT_EQ(characters.get("_size").as<std::int32_t>(), 2);
  const auto loaded = CloudDatasGraph::FromDocument(document);
  const auto& owned = loaded.datas.unlockedItems->unlockedCharacters;
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0].m_id, CharacterId::Wolf);
  EXPECT_EQ(owned[1].m_id, CharacterId::Cat);
  // Shrunk by removals: slots past the size still hold the removed entries' nulls.
  EXPECT_EQ(loaded.datas.unlockedItems->unlockedWeapons.size(), 4u);
}

TEST(CloudDatasGraph, EmptyListsStoreSizeZeroAndAnEmptyArray) {
  GameDatas::CloudDatas record;
  // Creates the items with nothing in them, so the lookups below have an object to follow.
  record.unlockedItems.emplace();
  const Document document = CloudDatasGraph::ToDocument(record);
  const ClassObject& items = document.classObject(document.classObject(document.root).get("unlockedItems"));
  for (const Member& member : items.members) {
    // The remaining members, derived backing fields included, must each resolve to a list object.
    // An empty list is still written as a list with its own array, not as a null.
    if (member.name == "<unlockables>k__BackingField") continue;
    SCOPED_TRACE(member.name);
    const ClassObject& list = document.classObject(member.value);
    EXPECT_EQ(list.get("_size").as<std::int32_t>(), 0);
    EXPECT_TRUE(document.array(list.get("_items")).elements.empty());
  }
}

TEST(CloudDatasGraph, UnusableEntriesAreDroppedAndCounted) {
  const auto loaded = CloudDatasGraph::FromDocument(ReadFixture("unusable"));
  // A null character, character 42, weapon -3, a null power-up, upgrade 77; the derived id 99 is not kept.
  EXPECT_EQ(loaded.drops.count, 5);
  // Only the first drop is described; the four later ones just raise the count.
  EXPECT_EQ(loaded.drops.first, "a null entry in unlockedCharacters");
  const Items& items = *loaded.datas.unlockedItems;
  ASSERT_EQ(items.unlockedCharacters.size(), 1u);
  EXPECT_EQ(items.unlockedCharacters[0].m_id, CharacterId::Squid);
  EXPECT_TRUE(items.unlockedWeapons.empty());
  EXPECT_TRUE(items.unlockedPowerUps.empty());
  // Upgrade 77 is gone but its valid neighbour stays, so one bad entry does not cost the rest of
  // the list.
  ASSERT_EQ(items.unlockedUpgrades.size(), 1u);
  EXPECT_EQ(items.unlockedUpgrades[0].m_level, 1);
  // Fields outside the lists load as usual even when entries were dropped.
  EXPECT_EQ(loaded.datas.softCurrency, 3);
}

TEST(CloudDatasGraph, UnusableEntriesOfTheRebuiltListsCostNothing) {
  Document document = CloudDatasGraph::ToDocument(LimitsRecord());
  // In unlockedCharacters these two nulls would count as two drops. The list is added before the
  // items reference is taken, so that reference does not depend on what adding does to the
  // document's storage.
  const Value nulls = GenericList::Add(
      document,
      TypeSpec::Class(std::string(CloudDatasGraph::kCharacterClass), std::string(CloudDatasGraph::kLibrary)),
      {Null{}, Null{}});
  ClassObject& items = document.classObject(document.classObject(document.root).get("unlockedItems"));
  MemberOf(items, "<allCharacters>k__BackingField").value = nulls;
  const auto loaded = CloudDatasGraph::FromDocument(document);
  EXPECT_EQ(loaded.drops.count, 0);
  EXPECT_EQ(loaded.drops.first, "");
  ExpectSameStored(loaded.datas, LimitsRecord());
}

TEST(CloudDatasGraph, AGraphThatIsNotASaveIsOneError) {
  // The helpers take the document as a parameter because each case damages its own. They return
  // references into it, so an assignment through them changes the graph that is loaded next.
  const auto root = [](Document& d) -> ClassObject& { return d.classObject(d.root); };
  const auto items = [root](Document& d) -> ClassObject& {
    return d.classObject(root(d).get("unlockedItems"));
  };
  // Needs at least one stored character, since front() on an empty array is undefined;
  // LimitsRecord provides it.
  const auto firstCharacter = [items](Document& d) -> ClassObject& {
    const ClassObject& list = d.classObject(items(d).get("unlockedCharacters"));
    return d.classObject(d.array(list.get("_items")).elements.front());
  };
  const struct {
    const char* what;
    std::function<void(Document&)> damage;
  } cases[] = {
      {"another root class", [&](Document& d) { root(d).className = "Game.GameDatas+Other"; }},
      {"the root in another library", [&](Document& d) { root(d).library = "Other, Version=1.0.0.0"; }},
      {"a member missing", [&](Document& d) { root(d).members.erase(root(d).members.begin() + 1); }},
      {"a member of another type",
       [&](Document& d) { MemberOf(root(d), "softCurrency").value = std::int64_t{5}; }},
      {"a flag of another type",
       [&](Document& d) { MemberOf(root(d), "firstRewardDone").value = std::int32_t{1}; }},
      {"the items of another class", [&](Document& d) { MemberOf(root(d), "unlockedItems").value = d.root; }},
      {"a list of other entries",
       [&](Document& d) {
         // Points the characters member at the existing weapons list. That list is well formed in
         // itself, so only the class of its entries can give it away.
         MemberOf(items(d), "unlockedCharacters").value = MemberOf(items(d), "unlockedWeapons").value;
       }},
      {"an entry of another class",
       [&](Document& d) { firstCharacter(d).className = "Game.GameDatas+UnlockableItems+Weapon"; }},
      {"an id of another enumeration",
       [&](Document& d) {
         // An id is stored as an object with its own class name. Only that name changes here; the
         // number inside stays as it was.
         d.classObject(MemberOf(firstCharacter(d), "m_id").value).className =
             std::string(CloudDatasGraph::kWeaponIdEnum);
       }},
      {"an id that is not an enum value",
       [&](Document& d) { MemberOf(firstCharacter(d), "m_id").value = std::int32_t{1}; }},
      {"a size beyond the array",
       [&](Document& d) {
         ClassObject& list = d.classObject(items(d).get("unlockedPowerUps"));
         // A size below the array length is normal, as the sparse file shows, but a size above it
         // would read past the stored slots.
         MemberOf(list, "_size").value = std::int32_t{1000};
       }},
      {"a negative size",
       [&](Document& d) {
         ClassObject& list = d.classObject(items(d).get("unlockedPowerUps"));
         MemberOf(list, "_size").value = std::int32_t{-1};
       }},
      {"a derived list of other entries",
       [&](Document& d) {
         // The contents of a derived list are not kept, yet its entry type is still checked: nulls
         // in it are ignored, while a list of another class is an error.
         MemberOf(items(d), "<allPowerUps>k__BackingField").value =
             MemberOf(items(d), "unlockedUpgrades").value;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh graph for each case keeps one damage from hiding behind another.
    Document document = CloudDatasGraph::ToDocument(LimitsRecord());
    // Shows that the undamaged graph loads, so the throw below can only come from the damage.
    ASSERT_NO_THROW((void)CloudDatasGraph::FromDocument(document));
    c.damage(document);
    EXPECT_THROW((void)CloudDatasGraph::FromDocument(document), Error);
  }
}

TEST(CloudDatasGraph, EnumNamesCoverTheStoredEnumerationsOnly) {
  EXPECT_EQ(CloudDatasGraph::EnumName(CloudDatasGraph::kWeaponIdEnum, 11), "MissileLaucher");
  EXPECT_EQ(CloudDatasGraph::EnumName(CloudDatasGraph::kPowerUpIdEnum, 6), "Vampirisme");
  EXPECT_EQ(CloudDatasGraph::EnumName(CloudDatasGraph::kDiamondPackIdEnum, 2), "Level3");
  // A number without a name and an enumeration that is not stored both give an empty name instead
  // of an error.
  EXPECT_EQ(CloudDatasGraph::EnumName(CloudDatasGraph::kCharacterIdEnum, 10), "");
  EXPECT_EQ(CloudDatasGraph::EnumName("Game.Other+Id", 0), "");
}

}  // namespace
}  // namespace SaveTest
