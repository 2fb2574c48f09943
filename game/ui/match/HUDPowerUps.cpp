/*
 * Creates and clears the power-up entries under m_layout. The layout's children are the list
 * itself, and their sibling order is its order, so there is no second container to keep in step.
 */
#include "game/ui/match/HUDPowerUps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/match/HUDPowerUp.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDPowerUps, Engine::Behaviour);

void HUDPowerUps::Describe(Engine::TypeBuilder<HUDPowerUps>& type) {
  type.field("m_powerUpTemplate", &HUDPowerUps::m_powerUpTemplate).field("m_layout", &HUDPowerUps::m_layout);
}

void HUDPowerUps::Awake() {
  RemoveAll();
}

// Returns null when the layout or the template is missing, or when the made object has no
// HUDPowerUp; callers must allow for that.
HUDPowerUp* HUDPowerUps::AddPowerUp(PowerUps::APowerUp& powerUp) {
  Engine::UI::RectTransform* layout = m_layout.get();
  if (!layout || !m_powerUpTemplate) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(m_powerUpTemplate, &layout->transform());
  auto* entry = object ? object->GetComponent<HUDPowerUp>() : nullptr;
  if (!entry) return nullptr;
  object->transform().SetAsFirstSibling();
  entry->setPowerUp(powerUp);
  return entry;
}

void HUDPowerUps::RemoveAll() {
  Engine::UI::RectTransform* layout = m_layout.get();
  if (!layout) return;
  for (Engine::Transform* child : layout->transform().children()) Engine::Destroy(&child->gameObject());
}

// Leaves out children whose destruction has been requested, since they can still sit under the
// layout, for example right after RemoveAll.
std::vector<HUDPowerUp*> HUDPowerUps::entries() const {
  std::vector<HUDPowerUp*> list;
  if (const Engine::UI::RectTransform* layout = m_layout.get())
    for (Engine::Transform* child : layout->transform().children())
      if (auto* entry = child->gameObject().GetComponent<HUDPowerUp>();
          entry && !child->gameObject().destroyRequested())
        list.push_back(entry);
  return list;
}

}  // namespace Game::UI
