#pragma once
// Game::Entities::Collectibles::Heart: a heart pickup that heals m_value health points (times the
// collector's pickup multiplier, up to its maximum). A fighter at full health leaves it on the floor.
// Its object carries the tag "Heart".
#include <cstdint>

#include "game/entities/collectibles/ACollectible.h"

namespace Game::Entities::Collectibles {

class Heart : public ACollectible {
 public:
  enum class Value : std::int32_t { Full = 10, Double = 20, Big = 30 };

  Value m_value = Value::Full;

  static void Describe(Engine::TypeBuilder<Heart>& type);

  [[nodiscard]] std::int32_t value() const { return static_cast<std::int32_t>(m_value); }

  bool GiveTo(Player& collector) override;
  void PlayCollectSound(Audio::PlayerSounds& sounds) const override;
};

}  // namespace Game::Entities::Collectibles

template <>
struct Engine::EnumNames<Game::Entities::Collectibles::Heart::Value> {
  using E = Game::Entities::Collectibles::Heart::Value;
  static constexpr EnumEntry<E> entries[] = {{E::Full, "Full"}, {E::Double, "Double"}, {E::Big, "Big"}};
};
