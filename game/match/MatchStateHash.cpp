/*
 * Reduces the state of a match to one 64-bit number, so that two runs can be compared by a single
 * value. Compute feeds the entity containers and then the boxes into a Fingerprint, and Format
 * prints the result. The hash depends on order: the sequence of calls, the sibling order and the
 * sequence of fields all shape it, so changing any of them changes the value for an unchanged
 * match. Effects are not included.
 */
#include "game/match/MatchStateHash.h"

#include <cstdio>
#include <cstring>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/GameEntities.h"

namespace Game {

namespace {

// FNV-1a over the values fed in, in order.
class Fingerprint {
 public:
  // Takes the bytes from the lowest up by shifting, so the result does not depend on the machine's
  // byte order: 0x0102 feeds 02, 01 and six zeros.
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFFu;
      hash_ *= 0x100000001B3ULL;
    }
  }
  // Going through the unsigned 32-bit type avoids sign extension: -1 enters as 0x00000000FFFFFFFF.
  void Add(std::int32_t value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
  void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
  // memcpy rather than std::bit_cast: the browser build's standard library lacks it.
  void Add(float value) {
    // The exact bit pattern is hashed, without rounding, so the smallest drift in a position
    // shows, and 0.0 differs from -0.0.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(glm::vec2 value) {
    Add(value.x);
    Add(value.y);
  }
  void Add(const std::string& text) {
    // The length goes first to keep neighbouring texts apart: "ab" then "c" would otherwise feed
    // the same characters as "a" then "bc".
    Add(static_cast<std::uint64_t>(text.size()));
    // Whether plain char is signed varies by platform; the cast makes characters above 127 hash
    // alike on all of them.
    for (const char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

void AddFighter(Fingerprint& print, const Entities::Player& player) {
  print.Add(player.position());
  print.Add(player.health());
  print.Add(player.score());
  print.Add(player.level());
  print.Add(player.coins());
  print.Add(player.savedCoins());
  print.Add(player.killCount());
  print.Add(player.mobKillCount());
  print.Add(player.isBot());
  const Entities::Weapons::AWeapon* weapon = player.weapon();
  // The flag is hashed even without a weapon, so an unarmed fighter leaves its own mark before the
  // early return.
  print.Add(weapon != nullptr);
  if (!weapon) return;
  print.Add(static_cast<std::int32_t>(weapon->id()));
  print.Add(weapon->level());
  print.Add(weapon->ammo());
}

// Every entity filed under `container`, in sibling order: its name, whether it is active and where it
// is, with the numbers of the kinds that have them.
void AddContainer(Fingerprint& print, const Engine::GameObject* container) {
  // A missing container feeds only a 0, an empty one feeds a 1 and a count of 0, so the two cases
  // differ.
  print.Add(container != nullptr);
  if (!container) return;
  print.Add(static_cast<std::uint64_t>(container->transform().children().size()));
  for (const Engine::Transform* child : container->transform().children()) {
    const Engine::GameObject& object = child->gameObject();
    print.Add(object.name());
    print.Add(object.activeSelf());
    print.Add(child->position());
    if (const auto* player = object.GetComponent<Entities::Player>()) AddFighter(print, *player);
    if (const auto* bug = object.GetComponent<Entities::Enemies::AEnemy>()) print.Add(bug->health());
    if (const auto* bullet = object.GetComponent<Entities::Bullets::Bullet>()) {
      print.Add(bullet->damages());
      print.Add(bullet->range());
    }
  }
}

}  // namespace

std::uint64_t MatchStateHash::Compute() {
  Fingerprint print;
  AddContainer(print, GameEntities::players());
  AddContainer(print, GameEntities::enemies());
  AddContainer(print, GameEntities::bullets());
  AddContainer(print, GameEntities::collectibles());
  // Boxes are searched for by type instead of through a registry container, and the order in which
  // the search returns them enters the hash.
  for (const Entities::Props::Box* box : Engine::FindObjectsOfType<Entities::Props::Box>(true)) {
    print.Add(box->health());
    print.Add(static_cast<std::int32_t>(box->currentState()));
  }
  return print.value();
}

std::string MatchStateHash::Format(std::uint64_t hash) {
  // Sixteen hex digits and the terminator. Padding keeps the width fixed: 0x1F prints as fourteen
  // zeros and then 1f.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace Game
