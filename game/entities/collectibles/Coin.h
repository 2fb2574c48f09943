#pragma once
// Game::Entities::Collectibles::Coin: a coin pickup worth m_value carried coins (times the collector's
// pickup multiplier). Its object carries the tag "Coin".
#include <cstdint>
#include <glm/vec2.hpp>

#include "game/entities/collectibles/ACollectible.h"

namespace Game::Entities::Collectibles {

class Coin : public ACollectible {
 public:
  enum class Value : std::int32_t { x1 = 1, x2 = 2, x5 = 5, x10 = 10 };

  Value m_value = Value::x1;

  static void Describe(Engine::TypeBuilder<Coin>& type);

  // Places the catalogue's coin template for `value` (x2, x5, x10; anything else the 1-coin) at
  // `position` under the collectible container; none when the catalogue lacks it.
  static Coin* CreateCoin(Value value, glm::vec2 position);

  [[nodiscard]] std::int32_t value() const { return static_cast<std::int32_t>(m_value); }

  bool GiveTo(Player& collector) override;
  void PlayCollectSound(Audio::PlayerSounds& sounds) const override;
};

}  // namespace Game::Entities::Collectibles

template <>
struct Engine::EnumNames<Game::Entities::Collectibles::Coin::Value> {
  using E = Game::Entities::Collectibles::Coin::Value;
  static constexpr EnumEntry<E> entries[] = {{E::x1, "x1"}, {E::x2, "x2"}, {E::x5, "x5"}, {E::x10, "x10"}};
};
