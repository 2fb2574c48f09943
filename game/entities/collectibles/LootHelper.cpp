/*
 * Turns a broken box or a dead enemy into at most one kind of pickup. The box and enemy overloads
 * only choose a loot table and pass it, with the position, to the table overload, which makes one
 * weighted draw. Hearts, power-ups and weapons then go through Place, while coins are first given
 * an amount and afterwards split into scattered pieces. The player's upgrade levels influence the
 * coin amount and the choice of heart. Without an initialized GameManager the table draw does
 * nothing.
 */
#include "game/entities/collectibles/LootHelper.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameManager.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/enemies/AEnemy.h"
#include "game/entities/props/Box.h"
#include "game/match/GameEntities.h"
#include "game/types/GeometryHelper.h"

namespace Game::Helpers {

namespace {
using Entities::Collectibles::Coin;
using Entities::Enemies::AEnemy;

// Must stay in ascending order and match kDenominationCount, because DenominationsThatFit stops at
// the first entry that is too large.
constexpr Coin::Value kDenominations[] = {Coin::Value::x1, Coin::Value::x2, Coin::Value::x5,
                                          Coin::Value::x10};
constexpr std::int32_t kDenominationCount = 4;

// One past the highest denomination not above `coins`.
std::int32_t DenominationsThatFit(std::int32_t coins) {
  // For 7 coins the entries 1, 2 and 5 fit and 10 does not, so the result is 3. For 0 coins it is
  // 0.
  std::int32_t fit = 0;
  while (fit < kDenominationCount && static_cast<std::int32_t>(kDenominations[fit]) <= coins) ++fit;
  return fit;
}
}  // namespace

void LootHelper::DropSomething(glm::vec2 position, const GameConfig::LootTable& lootTable) {
  if (!GameManager::isInitialized()) return;
  // Running sums turn the weights into adjoining intervals. Weights 50, 10, 30, 5, 5 give the
  // bounds 50, 60, 90, 95 and 100, so a draw of 72 falls between 60 and 90 and drops coins. A
  // weight of 0 makes an empty interval that cannot be hit.
  const std::int32_t nothing = lootTable.nothingLootValue;
  const std::int32_t heart = nothing + lootTable.heartLootValue;
  const std::int32_t coins = heart + lootTable.coinLootValue;
  const std::int32_t powerUp = coins + lootTable.powerUPLootValue;
  const std::int32_t weapon = powerUp + lootTable.weaponLootValue;
  const std::int32_t drawn = Engine::Random::Range(0, weapon);
  if (drawn < nothing) return;
  const GameAssets& assets = GameManager::assets();
  if (drawn < heart) {
    Place(GetRandomHeart(), position);
  } else if (drawn < coins) {
    DropCoins(position, GetRandomCoins(lootTable.minCoins, lootTable.maxCoins));
  } else if (drawn < powerUp) {
    Place(assets.collectiblePowerUp, position);
  } else if (drawn < weapon) {
    Place(assets.collectibleWeapon, position);
  }
}

void LootHelper::DropSomething(const Entities::Props::Box& box) {
  if (!GameManager::isInitialized()) return;
  DropSomething(box.transform().position(), GameManager::config().loots.boxLootTable);
}

void LootHelper::DropSomething(const AEnemy& enemy) {
  if (!GameManager::isInitialized()) return;
  const GameConfig::LootConfig& loots = GameManager::config().loots;
  const glm::vec2 where = enemy.transform().position();
  // There is no default case, so an enemy type not listed here drops nothing.
  switch (enemy.type()) {
    case AEnemy::Type::Fly:
      DropSomething(where, loots.flyLootTable);
      return;
    case AEnemy::Type::Spider:
      DropSomething(where, loots.spiderLootTable);
      return;
    case AEnemy::Type::Wasp:
      DropSomething(where, loots.waspLootTable);
      return;
  }
}

void LootHelper::DropCoins(glm::vec2 position, std::int32_t coins) {
  if (coins <= 0) return;
  // A single coin lies exactly on the point, without the ring offset or the wall check.
  if (coins == 1) {
    Coin::CreateCoin(Coin::Value::x1, position);
    return;
  }
  float radius = kCoinRingStep;
  std::int32_t count = 0;
  while (coins > 0) {
    const std::int32_t fit = DenominationsThatFit(coins);
    // Chooses between the two largest denominations that fit: with 7 coins left, fit is 3 and the
    // index is 1 or 2, an x2 or an x5. As coins is above 0 here, fit is at least 1 and the index
    // is valid. The value never exceeds what is left, so the loop ends at exactly 0.
    const Coin::Value value = kDenominations[Engine::Random::Range(std::max(0, fit - 2), fit)];
    const auto degrees = static_cast<float>(Engine::Random::Range(0, 360));
    const glm::vec2 offset = GeometryHelper::Rotate({0.0f, radius}, degrees);
    Coin::CreateCoin(value, HeldByWalls(position, position + offset));
    ++count;
    coins -= static_cast<std::int32_t>(value);
    // Moves outwards once the coins laid so far exceed five times the squared radius, which keeps
    // the density roughly even. At 0.5 the limit is 1.25, passed by the 2nd coin; at 1 it is 5,
    // passed by the 6th.
    if (radius * radius * 5.0f < static_cast<float>(count)) radius += kCoinRingStep;
  }
}

std::int32_t LootHelper::GetRandomCoins(std::int32_t min, std::int32_t max) {
  const std::int32_t range = max - min;
  std::int32_t base = min;
  if (range >= 1) {
    // Dividing range² by a draw from range … range² − 1 gives the skew. With min 5 and max 15 the
    // draw is 10 … 99: a draw of 50 gives 2 and so 6 coins, 10 gives 14 coins, and every draw
    // above 50 gives the minimum of 5. The square is taken in 64 bits and capped, since a range
    // above 46340 would overflow 32.
    const std::int64_t square = static_cast<std::int64_t>(range) * range;
    const std::int32_t drawn =
        Engine::Random::Range(range, static_cast<std::int32_t>(std::min<std::int64_t>(square, INT32_MAX)));
    const float quotient =
        static_cast<float>(range) / (static_cast<float>(drawn) / static_cast<float>(range));
    base = min + static_cast<std::int32_t>(std::trunc(quotient)) - 1;
  }
  if (!GameManager::isInitialized()) return base;
  const auto& bonuses = GameManager::config().loots.coinsLootBonuses;
  const auto level = static_cast<std::size_t>(GameManager::datas().coinDropUpgradeLevel());
  // An upgrade level beyond the configured list earns no bonus.
  const std::int64_t bonus = level < bonuses.size() ? bonuses[level] : 0;
  // The percentage taken in integers, so an exact half is seen as one and goes to the even neighbour.
  const double raised = static_cast<double>((100 + bonus) * base) / 100.0;
  // With the default rounding mode, a 50 % bonus turns 5 coins into 7.5 and then 8, but 3 coins
  // into 4.5 and then 4.
  return static_cast<std::int32_t>(std::nearbyint(raised));
}

Engine::AssetRef<Engine::Template> LootHelper::GetRandomHeart() {
  if (!GameManager::isInitialized()) return {};
  const auto& levels = GameManager::config().loots.heartsLootChances;
  const auto level = static_cast<std::size_t>(GameManager::datas().heartDropUpgradeLevel());
  if (level >= levels.size()) return {};
  const std::vector<std::int32_t>& chances = levels[level].chances;
  std::int32_t total = 0;
  for (std::int32_t weight : chances) total += weight;
  const std::int32_t drawn = Engine::Random::Range(0, total);
  const auto& hearts = GameManager::assets().collectiblesHearts;
  std::int32_t bound = 0;
  // Weights 70, 20, 10 and a draw of 85 pass the bound 70 and stop below 90, giving the second
  // heart. The walk ends with the shorter list, so a draw that belongs to a weight without a
  // template yields none.
  for (std::size_t i = 0; i < chances.size() && i < hearts.size(); ++i) {
    bound += chances[i];
    if (drawn < bound) return hearts[i];
  }
  return {};
}

void LootHelper::Place(const Engine::AssetRef<Engine::Template>& pickup, glm::vec2 position) {
  // An empty reference is an ordinary result of GetRandomHeart and simply drops nothing.
  if (!pickup) return;
  Engine::GameObject* container = GameEntities::collectibles();
  Engine::Instantiate(pickup, container ? &container->transform() : nullptr, position);
}

glm::vec2 LootHelper::HeldByWalls(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 way = to - from;
  const float length = glm::length(way);
  // A zero length must return early, because the direction below is divided by it.
  if (length <= 0.0f || !GameManager::isInitialized()) return to;
  const Engine::RaycastHit2D hit =
      Engine::Physics2D::CircleCast(from, kCoinWallClearance, way / length, length,
                                    GameManager::config().game.whatIsWall, Engine::QueryTriggers::Ignore);
  // On a hit the coin takes the centre of the cast circle at contact, so it stops
  // kCoinWallClearance short of the wall.
  return hit ? hit.centroid : to;
}

}  // namespace Game::Helpers
