#include "game/entities/components/PlayerUI.h"

namespace Game::Entities::Components {

ENGINE_REGISTER_TYPE(PlayerUI, Engine::Behaviour);

}  // namespace Game::Entities::Components
