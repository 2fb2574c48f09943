#pragma once
// Game::UI::ArenaSelector: the main panel's arena choice. When enabled it shows the stored arena (an
// unusable stored value shows, and stores, ArenaA); next and previous wrap around the arenas, and each
// shown arena is stored at once in the player's `map` preference, which the next match plays. The arena is
// named by the term of its name ("ArenaA") in m_nameText and pictured by its preview ("previews/ArenaA.svg",
// which the build draws from the arena's map) in m_previewImage.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/types/Identifiers.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::UI {

class PushButton;

class ArenaSelector : public Engine::Behaviour {
 public:
  Engine::Ref<PushButton> m_nextButton;
  Engine::Ref<PushButton> m_previousButton;
  Engine::Ref<Engine::UI::Image> m_previewImage;
  Engine::Ref<Engine::UI::Text> m_nameText;

  static void Describe(Engine::TypeBuilder<ArenaSelector>& type);

  // The asset path of an arena's preview picture.
  [[nodiscard]] static std::string PreviewPath(Types::MapId map);
  [[nodiscard]] Types::MapId current() const { return current_; }

  void OnEnable() override;
  void OnDisable() override;

  void Next();
  void Previous();
  void UpdateMap(Types::MapId map);

 private:
  Types::MapId current_ = Types::MapId::ArenaA;
  Engine::Subscription nextClicked_, previousClicked_;
};

}  // namespace Game::UI
