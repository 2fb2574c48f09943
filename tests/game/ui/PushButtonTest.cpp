// The game's button: its own click event after the engine button's click, and the target graphic painted
// by state: the disabled colour while disabled, the authored (or alternative) colour otherwise.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/PushButton.h"

namespace UiFrameworkTest {
namespace {

using Engine::Color;
using Game::UI::PushButton;

class PushButtonTest : public ::testing::Test {
 protected:
  // Both singletons are cleared before the scene is made, so the new active scene belongs to the
  // world the test then uses.
  void SetUp() override {
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
    Engine::World::Get().setActiveScene(&Engine::World::Get().CreateScene("ui", 0));
  }
  void TearDown() override {
    Engine::World::Get().Reset();
    Engine::UI::UiSystem::Get().Reset();
  }
};

// Walks one button through its states in order; each step relies on the state left by the one
// before.
TEST_F(PushButtonTest, TheTargetFollowsTheStateAndClicksRaiseTheButtonsOwnEvent) {
  const Color authored{0.2f, 0.6f, 1.0f, 1.0f};
  const Color disabled{0.4f, 0.4f, 0.4f, 1.0f};
  const Color alternative{1.0f, 0.8f, 0.1f, 1.0f};
  Engine::GameObject* object = Engine::GameObject::Create("Buy");
  // The object stays inactive until the target and its colours are set, so the button starts with
  // them in place. The normal colour it reports must then be the one the image already had.
  object->SetActive(false);
  object->AddComponent<Engine::UI::RectTransform>();
  Engine::GameObject* frame = Engine::GameObject::Create("Frame", &object->transform());
  frame->AddComponent<Engine::UI::RectTransform>();
  auto* target = frame->AddComponent<Engine::UI::Image>();
  target->setColor(authored);
  auto* button = object->AddComponent<PushButton>();
  button->m_targetGfx = target;
  button->m_targetDisabledColor = disabled;
  button->m_targetAltColor = alternative;
  object->SetActive(true);
  EXPECT_TRUE(button->isInitialized());
  EXPECT_EQ(button->normalColor(), authored);
  EXPECT_EQ(target->color(), authored);

  int clicks = 0;
  Engine::Subscription s = button->onClick.Subscribe([&] { ++clicks; });
  button->Press();
  EXPECT_EQ(clicks, 1);

  // Disabling repaints at once, without a frame being run, and the click count must stay at 1
  // after the next Press().
  button->setInteractable(false);
  EXPECT_EQ(target->color(), disabled);
  button->Press();
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";
  // The disabled colour outranks the alternative one. The choice made here is still remembered: it
  // shows as soon as the button is enabled again.
  button->setUseTargetAltColor(true);
  EXPECT_EQ(target->color(), disabled) << "still disabled";
  button->setInteractable(true);
  EXPECT_EQ(target->color(), alternative);
  button->setUseTargetAltColor(false);
  EXPECT_EQ(target->color(), authored);
}

}  // namespace
}  // namespace UiFrameworkTest
