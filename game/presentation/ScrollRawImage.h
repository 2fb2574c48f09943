#pragma once
// Game::Misc::ScrollRawImage: scrolls a raw image's texture endlessly at a constant speed (a moving
// background). The image's texture rectangle is copied when the behaviour wakes; every frame its position
// becomes _scrollSpeed × the game time since the start (seconds) and its size stays the copied one, so the
// scroll never drifts with the frame rate and pauses with the game.
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RawImage.h"

namespace Game::Misc {

class ScrollRawImage : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::UI::RawImage> _img;
  glm::vec2 _scrollSpeed{0.0f, 0.0f};  // texture units per second

  static void Describe(Engine::TypeBuilder<ScrollRawImage>& type) {
    type.field("_img", &ScrollRawImage::_img).field("_scrollSpeed", &ScrollRawImage::_scrollSpeed);
  }

  void Awake() override;
  void Update() override;

 private:
  Engine::UI::UvRect _rect;
};

}  // namespace Game::Misc
