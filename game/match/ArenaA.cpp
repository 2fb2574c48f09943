#include "game/match/ArenaA.h"

namespace Game {

ENGINE_REGISTER_TYPE(ArenaA, AMap);

}  // namespace Game
