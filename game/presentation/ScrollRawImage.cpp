/*
 * Rewrites the image's texture position from the clock on every frame.
 */
#include "game/presentation/ScrollRawImage.h"

#include "engine/core/Time.h"

namespace Game::Misc {

ENGINE_REGISTER_TYPE(ScrollRawImage, Engine::Behaviour);

void ScrollRawImage::Awake() {
  // Only the size survives from this copy; Update overwrites x and y, so a starting offset set on
  // the image is lost.
  if (Engine::UI::RawImage* image = _img.get()) _rect = image->uvRect();
}

void ScrollRawImage::Update() {
  Engine::UI::RawImage* image = _img.get();
  if (!image) return;
  const auto elapsed = static_cast<float>(Engine::Time::time());
  _rect.x = _scrollSpeed.x * elapsed;
  _rect.y = _scrollSpeed.y * elapsed;
  image->setUvRect(_rect);
}

}  // namespace Game::Misc
