/*
 * Ties one list entry to a running power-up and follows it to its end. setPowerUp fills in the
 * parts that stay fixed, Update copies the remaining time to the gauge each frame, and Consume
 * closes the entry through the animator or directly.
 */
#include "game/ui/match/HUDPowerUp.h"
#include "game/entities/Player.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/GameManager.h"
#include "game/entities/powerups/APowerUp.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDPowerUp, Engine::Behaviour);

// Destroy is registered as a message so that the removal clip can call it by name; renaming it
// here would cut that link.
void HUDPowerUp::Describe(Engine::TypeBuilder<HUDPowerUp>& type) {
  type.field("m_powerUpIcon", &HUDPowerUp::m_powerUpIcon)
      .field("m_durationGauge", &HUDPowerUp::m_durationGauge)
      .field("m_name", &HUDPowerUp::m_name)
      .field("m_fillBar", &HUDPowerUp::m_fillBar)
      .field("m_animator", &HUDPowerUp::m_animator)
      .message("Destroy", &HUDPowerUp::Destroy);
}

PowerUps::APowerUp* HUDPowerUp::powerUp() const {
  return m_powerUp.get();
}

void HUDPowerUp::setPowerUp(PowerUps::APowerUp& powerUp) {
  m_powerUp = &powerUp;
  // Gauge and name are set before the catalogue is consulted, so they work even when the icon and
  // colour cannot be found.
  if (Engine::UI::Slider* gauge = m_durationGauge.get()) gauge->SetRange(0.0f, powerUp.effectDuration);
  Widgets::SetText(m_name, Widgets::Translate(powerUp.name()));
  if (!GameManager::isInitialized()) return;
  const GameAssets& assets = GameManager::assets();
  // A negative id turns into a huge unsigned value, so the one bounds check below rejects it too.
  const auto id = static_cast<std::size_t>(powerUp.id);
  if (id >= assets.powerUps.size()) return;
  const Types::PowerUpGfx& gfxs = assets.powerUps[id].gfxs;
  Widgets::SetSprite(m_powerUpIcon, gfxs.UIPreview);
  Engine::UI::Image* fill = m_fillBar.get();
  if (!fill || gfxs.UIColor.empty()) return;
  try {
    Engine::Color color = fill->color();
    Engine::FieldCodec<Engine::Color>::Read(nlohmann::json(gfxs.UIColor), color,
                                            Engine::LoadContext("catalogue"));
    fill->setColor(color);
  } catch (const Engine::LoadError&) {
    // a colour the catalogue check let through keeps the entry's own
  }
}

void HUDPowerUp::Update() {
  // The entry lives on while its removal clip plays; without this check "Remove" would fire again
  // each frame.
  if (isConsumed_) return;
  const PowerUps::APowerUp* running = m_powerUp.get();
  if (!running) {
    Consume();
    return;
  }
  Engine::UI::Slider* gauge = m_durationGauge.get();
  if (gauge) {
    // Must run before the gauge is updated, as the gauge still holds the previous frame's time:
    // 1.2 on the gauge against 5.0 remaining means time was gained.
    if (gauge->value() < running->remainingTime) transform().SetAsFirstSibling();
    gauge->SetValueWithoutNotify(running->remainingTime);
  }
  if (running->remainingTime <= 0.02f) Consume();
}

void HUDPowerUp::Consume() {
  isConsumed_ = true;
  if (m_animator) {
    Widgets::Fire(m_animator, "Remove");
    return;
  }
  Destroy();
}

void HUDPowerUp::Destroy() {
  Engine::Destroy(&gameObject());
}

}  // namespace Game::UI
