/*
 * Builds one line of text from a fighter's current values and writes it to m_text. Nothing is
 * stored or watched here, so ShowFighter has to be called again for a change to show, and text()
 * reads the line back from the widget.
 */
#include "game/ui/match/HUDPanelStandIn.h"

#include "engine/platform/Culture.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/ui/match/LocalizedFormat.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(HUDPanelStandIn, AUIPanel);

void HUDPanelStandIn::Describe(Engine::TypeBuilder<HUDPanelStandIn>& type) {
  type.field("m_text", &HUDPanelStandIn::m_text);
}

void HUDPanelStandIn::ShowFighter(const Entities::Player& fighter) {
  Engine::UI::Text* line = m_text.get();
  if (!line) return;
  const Entities::Weapons::AWeapon* weapon = fighter.weapon();
  // No weapon gives a dash and a negative count the infinity sign; 12 is written as it is.
  const std::string ammo = !weapon ? "-" : weapon->ammo() < 0 ? "\u221e" : std::to_string(weapon->ammo());
  // Translation needs the GameManager; before it is initialised the weapon's raw name is shown.
  const std::string weaponName = !weapon ? std::string()
                                 : GameManager::isInitialized()
                                     ? GameManager::localization().Translate(weapon->name())
                                     : std::string(weapon->name());
  // The values are passed without names, so their order here has to match what the HUD_STANDIN
  // text expects.
  line->setText(LocalizedFormat("HUD_STANDIN", Engine::Culture::ToUpper(fighter.nickname()), fighter.health(),
                                fighter.maxHealth(), fighter.score(), fighter.level(), fighter.savedCoins(),
                                fighter.coins(), weaponName, ammo));
}

std::string HUDPanelStandIn::text() const {
  const Engine::UI::Text* line = m_text.get();
  return line ? line->text() : std::string();
}

}  // namespace Game::UI
