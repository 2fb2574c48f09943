#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/components/controllers/BotPlayerController.h"
#include "game/match/AGameSceneManager.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::Entities::Player;
using Game::Entities::Components::Controllers::BotPlayerController;

class BotsSceneTest : public MatchTest::NormalSceneFixture {
 protected:
  // Spawns one set-up bot now and answers it once it is in the match.
  Player& FreshBot() {
    const std::size_t before = match_->playerCount();
    match_->StartRoutine(match_->SpawnBot(true));
    RunTo(Engine::Time::frameCount() + 1);
    EXPECT_EQ(match_->playerCount(), before + 1);
    return *match_->players().back();
  }
  static BotPlayerController& Mind(const Player& bot) {
    return *bot.gameObject().GetComponent<BotPlayerController>();
  }
};

TEST_F(BotsSceneTest, ANewBotWaitsForItsActivationThenWalks) {
  Start();
  Player& bot = FreshBot();
  const glm::vec2 start = bot.position();
  const float activation = Game::GameManager::config().bots.activationTime;
  RunSeconds(activation * 0.6f);
  EXPECT_FALSE(Mind(bot).activated());
  EXPECT_LT(glm::distance(bot.position(), start), 0.01f);
  RunSeconds(activation * 0.4f + 1.0f);
  EXPECT_TRUE(Mind(bot).activated());
  EXPECT_GT(glm::distance(bot.position(), start), 0.5f);
}

TEST_F(BotsSceneTest, OnlyMoreThanTheThresholdOfCarriedCoinsStartsAChestTrip) {
  Start();
  const auto threshold = static_cast<std::int32_t>(Game::GameManager::config().bots.minCoinsToGoToChest);
  Player& atThreshold = FreshBot();
  Player& above = FreshBot();
  RunSeconds(1.0f);
  atThreshold.setCoins(threshold);
  above.setCoins(threshold + 1);
  RunTo(Engine::Time::frameCount() + 1);
  EXPECT_FALSE(Mind(atThreshold).followsPath());
  EXPECT_TRUE(Mind(above).followsPath());
  EXPECT_NE(Mind(above).targetChest(), nullptr);
  EXPECT_EQ(Mind(above).targetCollectible(), nullptr);
}

}  // namespace
