// The local fighter's controller: controllers rumble when the fighter is hurt, longer when it dies, and
// not at all when the player switched rumble off.
#include <gtest/gtest.h>

#include "../../weapons/WeaponTestSupport.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "game/core/PlayOptions.h"
#include "game/entities/components/controllers/LocalPlayerController.h"

namespace {

class LocalPlayerControllerTest : public WeaponTest::WeaponFixture {};

TEST_F(LocalPlayerControllerTest, AHitRumblesBrieflyADeathLongAndTheSwitchStopsBoth) {
  // The pass with rumble on comes first and the last pass leaves through the continue below, so
  // the destruction at the end of the body is there to clear the way for the second fighter.
  for (const bool rumble : {true, false}) {
    SCOPED_TRACE(rumble ? "rumble on" : "rumble off");
    Game::GameManager::preferences().SetInt(Game::PlayOptions::kRumbleKey, rumble ? 1 : 0);
    Engine::InputState& input = Engine::InputState::Get();
    Player& fighter = Fighter({0.0f, 0.0f});
    fighter.gameObject().AddComponent<Game::Entities::Components::Controllers::LocalPlayerController>();
    fighter.SetInvincible(0.0f);
    Tick(1.0f / 60.0f);
    // InputState is one shared object, so its counter is read here and only the difference counts
    // at the end.
    const int before = input.rumblesRequested();
    EXPECT_FALSE(input.TakeRumble()) << "a fighter at full health";

    fighter.TakeDamages(10);
    Tick(1.0f / 60.0f);
    // TakeRumble hands out a request once, so the result is kept before the next frame shows that
    // nothing is left.
    const auto hit = input.TakeRumble();
    Tick(1.0f / 60.0f);
    EXPECT_FALSE(input.TakeRumble()) << "once per hit";
    fighter.TakeDamages(fighter.maxHealth() * 10);
    Tick(1.0f / 60.0f);
    const auto death = input.TakeRumble();

    // Exactly two: the fatal blow asks for one rumble, not for a hit and a death together.
    EXPECT_EQ(input.rumblesRequested() - before, rumble ? 2 : 0);
    if (!rumble) continue;
    ASSERT_TRUE(hit && death);
    EXPECT_LT(hit->milliseconds, death->milliseconds);
    EXPECT_LT(hit->low, death->low);
    Engine::Destroy(&fighter.gameObject());
    Tick(1.0f / 60.0f);
  }
}

}  // namespace
