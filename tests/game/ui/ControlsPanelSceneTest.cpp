// The remapping screen in a running match: a key taken for a control works at once and is written to the
// bindings file; the back key while listening cancels the listening and keeps the screen; back then
// leaves it for the screen that opened it. The screen names the keys that choose and go back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/input/KeyBindings.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/AUIManager.h"
#include "game/ui/ControlsPanel.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::Input::KeyBindings;

class ControlsPanelSceneTest : public MatchTest::NormalSceneFixture {
 protected:
  // Returns the position of the keyboard's Fire slot in slots(), the same index that Listen and
  // key take. Without a match it would equal the number of slots, which is no valid index.
  static std::size_t KeyboardFire() {
    const auto slots = KeyBindings::slots();
    return static_cast<std::size_t>(std::find_if(slots.begin(), slots.end(),
                                                 [](const KeyBindings::Slot& slot) {
                                                   // The axis name alone is not enough, because the
                                                   // slot must also belong to the keyboard.
                                                   return slot.axis == "Fire" &&
                                                          slot.device == KeyBindings::Device::Keyboard;
                                                 }) -
                                    slots.begin());
  }
};

TEST_F(ControlsPanelSceneTest, ARemappedKeyFiresAtOnceIsSavedAndTheBackKeyCancelsListening) {
  // The script and the RunTo calls below depend on each other: F at 30 falls in the first
  // listening, G at 40 falls between the two, Escape at 50 falls in the second and Escape at 60
  // comes after it. The last F is never released, so it is still down at the final check.
  Start(R"({"events": [{"frame": 30, "key": "F", "down": true}, {"frame": 31, "key": "F", "down": false},
                       {"frame": 40, "key": "G", "down": true}, {"frame": 41, "key": "G", "down": false},
                       {"frame": 50, "key": "Escape", "down": true}, {"frame": 51, "key": "Escape", "down": false},
                       {"frame": 60, "key": "Escape", "down": true}, {"frame": 61, "key": "Escape", "down": false},
                       {"frame": 70, "key": "F", "down": true}]})");
  Game::UI::AUIManager& ui = *match_->UI();
  Game::UI::AUIPanel* opener = ui.currentPanel();
  Game::UI::ControlsPanel& panel = Game::UI::ControlsPanel::Open(ui);
  EXPECT_EQ(ui.currentPanel(), &panel);
  const std::size_t fire = KeyboardFire();
  // Listening starts before the F of frame 30, and the run to 32 goes past its release.
  RunTo(25);
  panel.Listen(fire);
  RunTo(32);
  EXPECT_EQ(panel.bindings().key(fire), Engine::KeyCode::F);
  EXPECT_FALSE(panel.listeningSlot());
  const Engine::Transform* hint = panel.gameObject().transform().Find("KeyHint");
  // An ASSERT, because the next line dereferences the hint.
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->gameObject().GetComponent<Engine::UI::Text>()->text(), "Return: choose    Escape: back")
      << "the screen names the keyboard's keys once a key was used";
  const auto file = Engine::DataFolder::Persistent().Read("controls.json");
  ASSERT_TRUE(file) << "the bindings file is written";
  // The quotes are part of the search: a bare F would also match any word containing one, such as
  // Fire.
  EXPECT_NE(file->find("\"F\""), std::string::npos) << *file;

  RunTo(45);
  panel.Listen(fire);
  RunTo(52);
  EXPECT_FALSE(panel.listeningSlot()) << "Escape cancelled the listening";
  EXPECT_EQ(ui.currentPanel(), &panel) << "and the screen stayed";
  EXPECT_EQ(panel.bindings().key(fire), Engine::KeyCode::F) << "G came before the listening";
  RunTo(62);
  EXPECT_EQ(ui.currentPanel(), opener) << "back leaves for the screen that opened it";
  RunTo(72);
  EXPECT_TRUE(Engine::Input::GetButton(Engine::Input::FindAxis("Fire"))) << "F fires now";
}

}  // namespace
