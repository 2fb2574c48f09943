/*
 * Shows the sprite that matches a character's sheet, animation frame and facing. Each LateUpdate
 * compares these three with what was last shown and, only on a change, builds a file path and
 * looks up the sprite. PrepareSheet requests a sheet's sprites in advance by paths of the same
 * form. The facing comes from a PlayerAnimations component found through the parents.
 */
#include "game/entities/components/CharacterSheet.h"

#include <filesystem>
#include <regex>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/entities/components/PlayerAnimations.h"

namespace Game::Entities::Components {

ENGINE_REGISTER_TYPE(CharacterSheet, Engine::Behaviour);

namespace {
const char* FacingName(Types::Direction facing) {
  switch (facing) {
    case Types::Direction::Right:
      return "right";
    case Types::Direction::Left:
      return "left";
    case Types::Direction::Up:
      return "up";
    case Types::Direction::Down:
      // Down leaves the switch and shares the final return, which also serves as the fallback for
      // an unexpected value.
      break;
  }
  return "down";
}
}  // namespace

void CharacterSheet::Awake() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  animations_ = GetComponentInParent<PlayerAnimations>(true);
}

void CharacterSheet::SetSheet(std::string sheet) {
  m_sheet = std::move(sheet);
  // Run at once, so the new sheet shows without waiting for the next LateUpdate.
  LateUpdate();
}

void CharacterSheet::FramePath(const std::string& sheet, const std::string& frame, Types::Direction facing,
                               std::string& path) {
  // Sheet "a/b", frame "walk_0" and Left give "a/b/walk_0_left.svg". Assigning into the caller's
  // string lets its storage be reused.
  path.assign(sheet).append("/").append(frame).append("_").append(FacingName(facing)).append(".svg");
}

void CharacterSheet::PrepareSheet(const std::string& sheet) {
  if (!Engine::WorldRenderer::current()) return;  // sprites are loaded only where something draws
  // Accepts names such as "walk_0_left.svg" and skips "walk_left.svg", which has no frame number.
  // It is static, so the pattern is compiled only once.
  static const std::regex kFrameFile(R"([A-Za-z]+_[0-9]+_(down|right|left|up)\.svg)");
  std::error_code error;
  const std::filesystem::path folder = Engine::AssetDatabase::Get().Resolve(sheet);
  // With the error code, a folder that cannot be opened gives an empty iteration instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, kFrameFile)) (void)Engine::Sprite::Find(sheet + "/" + name);
  }
}

Types::Direction CharacterSheet::Facing() const {
  const PlayerAnimations* animations = animations_.get();
  if (!animations) return Types::Direction::Down;
  // Shooting takes precedence, so a fighter who runs one way and fires another faces the shot.
  return animations->isShooting() ? animations->shootDirection() : animations->moveDirection();
}

void CharacterSheet::LateUpdate() {
  Engine::SpriteRenderer* renderer = renderer_.get();
  if (!renderer || m_sheet.empty() || m_frame.empty()) return;
  const Types::Direction facing = Facing();
  // An empty shown_ marks that nothing has been shown yet, which forces the first update through
  // even if the facing equals its initial value.
  if (!shown_.empty() && facing == shownFacing_ && m_frame == shownFrame_ && m_sheet == shownSheet_) return;
  FramePath(m_sheet, m_frame, facing, shown_);
  shownSheet_ = m_sheet;
  shownFrame_ = m_frame;
  shownFacing_ = facing;
  renderer->setSprite(Engine::Sprite::Find(shown_));
}

}  // namespace Game::Entities::Components
