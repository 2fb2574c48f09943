#include "game/match/ArenaB.h"

namespace Game {

ENGINE_REGISTER_TYPE(ArenaB, AMap);

}  // namespace Game
