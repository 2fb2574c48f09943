/*
 * Lets the player step through the arenas, with UpdateMap as the single place that changes the
 * choice. Enabling, next and previous all go through it, so current_, the stored preference, the
 * name and the picture change together. Button subscriptions last from OnEnable to OnDisable,
 * which keeps a panel that is reopened from reacting twice to one press.
 */
#include "game/ui/menu/ArenaSelector.h"

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/PushButton.h"
#include "game/ui/WidgetHelpers.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(ArenaSelector, Engine::Behaviour);

void ArenaSelector::Describe(Engine::TypeBuilder<ArenaSelector>& type) {
  type.field("m_nextButton", &ArenaSelector::m_nextButton)
      .field("m_previousButton", &ArenaSelector::m_previousButton)
      .field("m_previewImage", &ArenaSelector::m_previewImage)
      .field("m_nameText", &ArenaSelector::m_nameText);
}

std::string ArenaSelector::PreviewPath(Types::MapId map) {
  return "previews/" + Engine::EnumToString(map) + ".svg";
}

void ArenaSelector::OnEnable() {
  if (PushButton* button = m_nextButton.get()) nextClicked_ = button->onClick.Subscribe([this] { Next(); });
  if (PushButton* button = m_previousButton.get())
    previousClicked_ = button->onClick.Subscribe([this] { Previous(); });
  // The stored number is turned into a MapId first. If it matches no arena, ArenaA is used, and
  // UpdateMap then overwrites the bad number because the two differ.
  if (GameManager::isInitialized())
    UpdateMap(Types::EnumFromInt<Types::MapId>(GameManager::datas().map()).value_or(Types::MapId::ArenaA));
}

void ArenaSelector::OnDisable() {
  nextClicked_.Reset();
  previousClicked_.Reset();
}

void ArenaSelector::Next() {
  // EnumStep works from current_, the arena on show, and not from the stored preference.
  UpdateMap(Types::EnumStep(current_, 1));
}

void ArenaSelector::Previous() {
  UpdateMap(Types::EnumStep(current_, -1));
}

void ArenaSelector::UpdateMap(Types::MapId map) {
  current_ = map;
  // Writes only on a real change, so showing the stored arena again on enable does not set the
  // preference. The preference holds the enum's number, so renumbering MapId would change which
  // arena an existing choice means.
  if (GameManager::isInitialized() && GameManager::datas().map() != static_cast<std::int32_t>(map))
    GameManager::datas().setMap(static_cast<std::int32_t>(map));
  Widgets::SetText(m_nameText, Widgets::Translate(Engine::EnumToString(map)));
  // A build without the pictures shows the placeholder (logged once), not a failure.
  if (Engine::UI::Image* image = m_previewImage.get())
    image->setSprite(Engine::Sprite::Find(PreviewPath(map)));
}

}  // namespace Game::UI
