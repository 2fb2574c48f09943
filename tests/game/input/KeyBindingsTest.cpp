// Remapping: each slot reads its key from the authored axes; an assignment swaps with the slot of the same
// device that held the key; conflicts from a hand-written file are named; reset and the file form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/input/InputAxis.h"
#include "game/input/KeyBindings.h"

namespace {

using Engine::KeyCode;
using Game::Input::KeyBindings;
using Device = KeyBindings::Device;

// Reads the axes from the asset file afresh on every call, so a test can alter one copy and still
// pass an unaltered one as the defaults. The path is handed to ParseList as well, as the name of
// the source.
std::vector<Engine::InputAxis> AuthoredAxes() {
  const std::string file = Engine::AssetDatabase::Get().Resolve("input/axes.json").string();
  return Engine::InputAxis::ParseList(nlohmann::json::parse(std::ifstream(file)), file);
}
// Slots are addressed by index in Assign, key and conflicts, and this finds the index without
// relying on their order. If nothing matches, the failure is recorded but the test goes on with an
// index one past the last slot.
std::size_t SlotOf(std::string_view axis, bool positive, Device device) {
  const auto slots = KeyBindings::slots();
  const auto found = std::find_if(slots.begin(), slots.end(), [&](const KeyBindings::Slot& slot) {
    return slot.axis == axis && slot.positive == positive && slot.device == device;
  });
  EXPECT_NE(found, slots.end()) << axis;
  return static_cast<std::size_t>(found - slots.begin());
}

TEST(KeyBindings, SlotsReadTheAuthoredKeysOfTheirDevice) {
  // The first argument holds the defaults and the second the bindings in force. With equal lists
  // there is nothing to report as changed.
  const KeyBindings bindings(AuthoredAxes(), AuthoredAxes());
  struct Case {
    std::string_view axis;
    bool positive;
    Device device;
    KeyCode key;
  };
  // The boolean picks the side of the axis: false on Horizontal is the left key, A. Fire appears
  // twice with the same side, so only the device tells Space from the pad's button.
  for (const Case& c : {Case{"Horizontal", false, Device::Keyboard, KeyCode::A},
                        Case{"Vertical", true, Device::Keyboard, KeyCode::W},
                        Case{"Horizontal2Android", true, Device::Keyboard, KeyCode::L},
                        Case{"Fire", true, Device::Keyboard, KeyCode::Space},
                        Case{"Fire", true, Device::Controller, KeyCode::JoystickA}})
    EXPECT_EQ(bindings.key(SlotOf(c.axis, c.positive, c.device)), c.key) << c.axis;
  EXPECT_TRUE(bindings.conflicts().empty());
  EXPECT_TRUE(bindings.isDefault());
}

TEST(KeyBindings, AssigningAHeldKeySwapsWithinTheDeviceAndRefusesWhatTheDeviceCannotPress) {
  KeyBindings bindings(AuthoredAxes(), AuthoredAxes());
  const std::size_t fire = SlotOf("Fire", true, Device::Keyboard);
  const std::size_t left = SlotOf("Horizontal", false, Device::Keyboard);
  const std::size_t padFire = SlotOf("Fire", true, Device::Controller);

  // Fire held Space and left held A. Giving A to fire hands Space to left, so no key ends up on
  // two slots and no slot is left empty.
  EXPECT_EQ(bindings.Assign(fire, KeyCode::A).swappedWith, left) << "A moved left: the two swap";
  EXPECT_EQ(bindings.key(fire), KeyCode::A);
  EXPECT_EQ(bindings.key(left), KeyCode::Space);
  // F belongs to no slot, so fire simply lets go of A and left keeps the Space it got from the
  // swap.
  const auto free = bindings.Assign(fire, KeyCode::F);
  EXPECT_TRUE(free.accepted);
  EXPECT_EQ(free.swappedWith, std::nullopt) << "a free key swaps with nothing";
  EXPECT_TRUE(bindings.conflicts().empty());

  // For a keyboard slot, a pad button, a mouse button, Escape and None are all refused, and a
  // refusal must leave the slot's key as it was.
  for (const KeyCode refused : {KeyCode::JoystickB, KeyCode::Mouse0, KeyCode::Escape, KeyCode::None})
    EXPECT_FALSE(bindings.Assign(left, refused).accepted);
  EXPECT_EQ(bindings.key(left), KeyCode::Space) << "nothing changed";
  EXPECT_FALSE(bindings.Assign(padFire, KeyCode::D).accepted) << "a keyboard key on the pad";
  EXPECT_TRUE(bindings.Assign(padFire, KeyCode::JoystickX).accepted);
  EXPECT_EQ(bindings.key(padFire), KeyCode::JoystickX);
  // The alternative keys (arrows, the mouse button, the shoulder button) are left as they were.
  const auto& axes = bindings.axes();
  // More than one entry can carry the name Horizontal; the one without a controller axis is the
  // one that holds the keys.
  const auto horizontal = std::find_if(axes.begin(), axes.end(), [](const Engine::InputAxis& a) {
    return a.name == "Horizontal" && a.controllerAxis == Engine::ControllerAxis::None;
  });
  EXPECT_EQ(horizontal->altNegative, KeyCode::LeftArrow);
}

TEST(KeyBindings, AHandWrittenConflictIsNamedUntilResolvedAndResetRestoresTheAuthoredKeys) {
  std::vector<Engine::InputAxis> current = AuthoredAxes();
  // Puts fire on W, which Vertical already uses for up. The check for Space singles out the
  // keyboard entry, since other entries share the name Fire.
  for (Engine::InputAxis& axis : current)
    if (axis.name == "Fire" && axis.positive == KeyCode::Space) axis.positive = KeyCode::W;
  KeyBindings bindings(AuthoredAxes(), current);
  const std::size_t fire = SlotOf("Fire", true, Device::Keyboard);
  const std::size_t up = SlotOf("Vertical", true, Device::Keyboard);
  auto conflicts = bindings.conflicts();
  std::sort(conflicts.begin(), conflicts.end());
  // Both slots sharing W are named, not just the altered one. Sorting and min/max keep the check
  // independent of the order of slots and conflicts.
  EXPECT_EQ(conflicts, (std::vector<std::size_t>{std::min(fire, up), std::max(fire, up)}));
  EXPECT_FALSE(bindings.isDefault());

  // Space is free at this point, so nothing is swapped: up keeps W, fire returns to its default,
  // and the bindings equal the authored ones again.
  bindings.Assign(fire, KeyCode::Space);
  EXPECT_TRUE(bindings.conflicts().empty());
  EXPECT_TRUE(bindings.isDefault());

  bindings.Assign(up, KeyCode::Z);
  // The file holds the changed axis alone, whole (its key entry and its stick), as the file replaces axes.
  const auto changed = bindings.changedAxes();
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_TRUE(
      std::all_of(changed.begin(), changed.end(), [](const auto& a) { return a.name == "Vertical"; }));
  // The file form reads back the same keys.
  const auto reread =
      Engine::InputAxis::ParseList(Engine::InputAxis::ToDocument(bindings.axes()), "controls.json");
  // Comparing against the authored defaults again proves that Z survived the trip through the
  // document, not just that the document parses.
  EXPECT_EQ(KeyBindings(AuthoredAxes(), reread).key(up), KeyCode::Z);
  bindings.ResetToDefaults();
  EXPECT_EQ(bindings.key(up), KeyCode::W);
  EXPECT_TRUE(bindings.isDefault());
}

}  // namespace
