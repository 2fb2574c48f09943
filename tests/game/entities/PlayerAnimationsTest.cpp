/*
 * Checks how PlayerAnimations passes a fighter's flags and facings on to the state machine of an
 * Animator. PlayerAnimations remembers what it was last told, so the tests change the animator's
 * copy behind its back and see whether the next call overwrites it. Moving, shooting and the
 * facings are sent on only when they change; invulnerable and dead go out on each call. The last
 * test advances the animator to see which states these parameters lead to.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/entities/components/PlayerAnimations.h"

namespace {

using Game::Entities::Components::PlayerAnimations;
using Game::Types::Direction;
using Param = PlayerAnimations::AnimParameter;

// The fighter's own animator controller, so the names written here are the ones the content reads.
class PlayerAnimationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::World& world = Engine::World::Get();
    world.setActiveScene(&world.CreateScene("AnimationsTest", -1));
    Engine::GameObject* object = world.NewObject("Fighter", *world.activeScene(), nullptr, false);
    animator = object->AddComponent<Engine::Animator>();
    animator->setController(Engine::AssetDatabase::Get().Load<Engine::AnimatorController>(
        "animations/fighter/Fighter.controller.json"));
    animations = object->AddComponent<PlayerAnimations>();
    // Construct comes last, once the animator has its controller and both components are attached.
    world.Construct({object});
  }

  Engine::Animator* animator = nullptr;
  PlayerAnimations* animations = nullptr;
};

TEST_F(PlayerAnimationsTest, FlagsAndFacingsAreWrittenOnlyWhenTheyChange) {
  animations->setIsMoving(true);
  EXPECT_TRUE(animator->GetBool(Param::IS_MOVING));
  // Something else moved the state machine's copy: an unchanged value is not written again.
  animator->SetBool(Param::IS_MOVING, false);
  animations->setIsMoving(true);
  EXPECT_FALSE(animator->GetBool(Param::IS_MOVING));
  animations->setIsMoving(false);
  animations->setIsShooting(true);
  animator->SetBool(Param::IS_SHOOTING, false);
  animations->setIsShooting(true);
  EXPECT_FALSE(animator->GetBool(Param::IS_SHOOTING));

  // A tie between the axes goes to the vertical one, so (1, 1) gives 3, Up; (-1, -0.5) is wider
  // than tall and gives 2, Left.
  animations->setShootAxis({1.0f, 1.0f});
  EXPECT_EQ(animator->GetInteger(Param::SHOOT_DIRECTION), 3);
  animations->setShootAxis({-1.0f, -0.5f});
  EXPECT_EQ(animator->GetInteger(Param::SHOOT_DIRECTION), 2);
  // The 0 is a marker: it survives the next call only if the unchanged facing is not written.
  animator->SetInteger(Param::SHOOT_DIRECTION, 0);
  animations->setShootAxis({-3.0f, 1.0f});  // still Left
  EXPECT_EQ(animator->GetInteger(Param::SHOOT_DIRECTION), 0);
}

// Down is 0 and also the facing held at the start, so the first Down is no change and the 1 placed
// in the animator stays. After a turn to the right, letting go is a real change back to Down,
// which writes 0.
TEST_F(PlayerAnimationsTest, AFirstMoveAxisFacingDownWritesNothing) {
  animator->SetInteger(Param::MOVE_DIRECTION, 1);
  animations->setMoveAxis({0.2f, -1.0f});
  EXPECT_EQ(animations->moveDirection(), Direction::Down);
  EXPECT_EQ(animator->GetInteger(Param::MOVE_DIRECTION), 1);
  animations->setMoveAxis({1.0f, 0.0f});
  EXPECT_EQ(animator->GetInteger(Param::MOVE_DIRECTION), 1);
  animations->setMoveAxis({0.0f, 0.0f});  // letting go faces Down again
  EXPECT_EQ(animator->GetInteger(Param::MOVE_DIRECTION), 0);
}

TEST_F(PlayerAnimationsTest, InvulnerableAndDeadAreWrittenOnEveryCall) {
  animations->setIsInvulnerable(true);
  animations->setIsDead(true);
  animator->SetBool(Param::IS_INVULNERABLE, false);
  animator->SetBool(Param::IS_DEAD, false);
  animations->setIsInvulnerable(true);
  animations->setIsDead(true);
  EXPECT_TRUE(animator->GetBool(Param::IS_INVULNERABLE));
  EXPECT_TRUE(animator->GetBool(Param::IS_DEAD));
}

TEST_F(PlayerAnimationsTest, TheStateMachineFollowsTheParameters) {
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animations->setIsMoving(true);
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Walk");
  animations->setIsInvulnerable(true);
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "InvulnerableWalk");
  // Moving and invulnerable are still set, so Death has to win over both.
  animations->setIsDead(true);
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Death");
  animations->TriggerHit();  // no hit reaction while dead
  animator->Advance(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Death");
}

}  // namespace
