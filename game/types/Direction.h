#pragma once
// Game::Types::Direction: the four facings of a sprite on screen. The values are stored in scene data and
// used as indices into GeometryHelper::directionsVector, so they never change.
#include <cstdint>

namespace Game::Types {

enum class Direction : std::int32_t { Down = 0, Right = 1, Left = 2, Up = 3 };

}  // namespace Game::Types
