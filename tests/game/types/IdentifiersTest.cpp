// Stored ids read back from outside data: only the game's values are accepted, by name or number.
#include <gtest/gtest.h>

#include "game/types/Identifiers.h"

namespace Game::Types {
namespace {

// The last accepted and first refused number of an enumeration are tested side by side: 9 is Wolf
// and 10 is nothing, so adding a value moves both lines. The result is an empty optional, not a
// default value.
TEST(Identifiers, StoredNumbersOutsideAnEnumerationAreRefused) {
  EXPECT_EQ(EnumFromInt<CharacterId>(9), CharacterId::Wolf);
  EXPECT_EQ(EnumFromInt<CharacterId>(10), std::nullopt);
  EXPECT_EQ(EnumFromInt<CharacterId>(-1), std::nullopt);
  EXPECT_EQ(EnumFromInt<Language>(1), Language::French);
  EXPECT_EQ(EnumFromInt<Language>(2), std::nullopt);
  EXPECT_EQ(EnumFromInt<GameMode>(1), std::nullopt);
  EXPECT_EQ(EnumFromInt<MapId>(1), MapId::ArenaB);
  EXPECT_EQ(EnumFromInt<MapId>(2), std::nullopt);
}

TEST(Identifiers, SteppingWrapsAroundTheValuesBothWays) {
  EXPECT_EQ(EnumStep(MapId::ArenaA, 1), MapId::ArenaB);
  EXPECT_EQ(EnumStep(MapId::ArenaB, 1), MapId::ArenaA);
  EXPECT_EQ(EnumStep(MapId::ArenaA, -1), MapId::ArenaB);
  EXPECT_EQ(EnumStep(CharacterId::Cat, -1), CharacterId::Wolf);
  // Steps longer than the enumeration wrap too: Wolf is 9 of ten values, 9 + 12 = 21, and 21 mod
  // 10 = 1, which is Kitty.
  EXPECT_EQ(EnumStep(CharacterId::Wolf, 12), CharacterId::Kitty);
  EXPECT_EQ(EnumStep(GameMode::Normal, -1), GameMode::Normal);
}

// These spellings are what stored data holds, so correcting one in the enumeration would make ids
// already written unreadable.
TEST(Identifiers, NamesAreTheStoredSpellings) {
  EXPECT_EQ(Engine::EnumToString(WeaponId::MissileLaucher), "MissileLaucher");
  EXPECT_EQ(Engine::EnumToString(PowerUpId::Vampirisme), "Vampirisme");
  EXPECT_EQ(Engine::EnumToString(CharacterId::Squirel), "Squirel");
  EXPECT_EQ(Engine::EnumFromString<Language>("French"), Language::French);
  EXPECT_EQ(Engine::EnumFromString<Language>("german"), std::nullopt);
}

}  // namespace
}  // namespace Game::Types
