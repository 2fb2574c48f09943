/*
 * Asks twice for a screenshot in a temporary folder that already holds numbers 0 and 1, and checks
 * that taken names are passed over.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/presentation/ScreenshotTaker.h"

namespace {

TEST(ScreenshotTakerTest, NamesThatExistAreSkippedSoNoShotIsOverwritten) {
  // The process id keeps test runs going on at once out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("quillmoor-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "screenshot_0.png") << "earlier";
  std::ofstream(folder / "screenshot_1.png") << "earlier";
  Engine::World& world = Engine::World::Get();
  world.setActiveScene(&world.CreateScene("ShotTest", -1));
  auto* taker = Engine::GameObject::Create("Shots")->AddComponent<Game::Misc::ScreenshotTaker>();
  EXPECT_EQ(taker->TakeScreenshot(folder).filename(), "screenshot_2.png");
  EXPECT_EQ(taker->TakeScreenshot(folder).filename(), "screenshot_3.png");
  // One past the last name returned, so the next search would begin at 4.
  EXPECT_EQ(taker->screenshot, 4);
  world.Reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
