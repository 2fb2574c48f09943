#pragma once
// Game::Entities::Components::CharacterSheet: draws one character's frames on the sprite renderer beside
// it. A sheet is a folder of frames named "<frame>_<facing>.svg" (facings down, right, left, up); the
// animator picks the frame by writing m_frame ("idle_0", "walk_2", ...), and the facing is the fighter's
// aim facing while it shoots, else its move facing. The sprite is looked up only when the frame changes.
// PrepareSheet loads every frame of a sheet ahead, so a fighter's first walk, hit or death mid-match
// draws a frame that is already rasterized instead of stalling on an SVG.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Direction.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game::Entities::Components {

class PlayerAnimations;

class CharacterSheet : public Engine::Behaviour {
 public:
  std::string m_sheet;
  std::string m_frame = "idle_0";

  static void Describe(Engine::TypeBuilder<CharacterSheet>& type) {
    type.field("m_sheet", &CharacterSheet::m_sheet).field("m_frame", &CharacterSheet::m_frame);
  }

  void Awake() override;
  void LateUpdate() override;

  void SetSheet(std::string sheet);
  // Writes the asset path of a frame, "<sheet>/<frame>_<facing>.svg", into `path` (reusing its storage).
  static void FramePath(const std::string& sheet, const std::string& frame, Types::Direction facing,
                        std::string& path);
  [[nodiscard]] const std::string& shownPath() const { return shown_; }
  // Loads every "<frame>_<facing>.svg" of the sheet folder (frames are a name and a number, "walk_2").
  static void PrepareSheet(const std::string& sheet);

 private:
  [[nodiscard]] Types::Direction Facing() const;

  Engine::Ref<Engine::SpriteRenderer> renderer_;
  Engine::Ref<PlayerAnimations> animations_;
  // What is drawn now: its path, and the sheet, frame and facing it was made of (compared each frame
  // without building a path).
  std::string shown_;
  std::string shownSheet_;
  std::string shownFrame_;
  Types::Direction shownFacing_ = Types::Direction::Down;
};

}  // namespace Game::Entities::Components
