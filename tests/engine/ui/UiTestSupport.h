#pragma once
// Shared fixture for the UI tests: an empty world with one scene and a screen-space canvas (with a
// raycaster) over a screen of a chosen size, and helpers to add boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineReset.h"

namespace UiTest {

using namespace Engine;
using namespace Engine::UI;

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().setActiveScene(&World::Get().CreateScene("ui", 0));
    UiSystem::Get().SetScreen({1280.0f, 720.0f});
    canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = canvasObject->AddComponent<Canvas>();
    canvas->setScaleMode(CanvasScaleMode::ConstantPixelSize);
    canvasObject->AddComponent<GraphicRaycaster>();
  }
  void TearDown() override { TestSupport::ResetEngine(); }

  // A box under `parent` (the canvas when null) with both anchors at `anchor`, centred pivot.
  RectTransform* Box(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                     GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->setAnchors(anchor, anchor);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    return rect;
  }
  // A box with a raycast-target image.
  UI::Image* Target(const std::string& name, glm::vec2 position, glm::vec2 size,
                    GameObject* parent = nullptr) {
    RectTransform* rect = Box(name, {0.0f, 0.0f}, position, size, parent);
    return rect->gameObject().AddComponent<UI::Image>();
  }
  static void Layout() { UiSystem::Get().UpdateLayouts(); }
  // The box's corners in screen pixels.
  static UiRect ScreenBox(const RectTransform& rect) {
    glm::vec2 corners[4];
    rect.GetCanvasCorners(corners);
    const float scale = rect.canvas()->scaleFactor();
    return {corners[0] * scale, corners[2] * scale};
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace UiTest
