#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/components/controllers/BotPlayerController.h"
#include "game/entities/props/Box.h"
#include "game/entities/props/Chest.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/NormalModeSceneManager.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "game/ui/WidgetHelpers.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::NormalModeSceneManager;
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
  // A fresh bot, active and carrying one coin more than a chest trip needs, on the frame it starts the trip.
  Player& BotOnAChestTrip() {
    Player& bot = FreshBot();
    RunSeconds(1.0f);
    bot.setCoins(static_cast<std::int32_t>(Game::GameManager::config().bots.minCoinsToGoToChest) + 1);
    RunTo(Engine::Time::frameCount() + 1);
    return bot;
  }
  static BotPlayerController& Mind(const Player& bot) {
    return *bot.gameObject().GetComponent<BotPlayerController>();
  }
  NormalModeSceneManager& Normal() const { return *dynamic_cast<NormalModeSceneManager*>(match_); }
  // No fighter dies by accident while a test counts them.
  void NobodyDies() {
    for (Player* fighter : match_->players()) fighter->SetInvincible(1000.0f);
  }
  // A crate from the real template that no shot breaks while a test runs.
  static void PlaceCrate(glm::vec2 at) {
    const auto crate = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/props/Box.json");
    auto& box = *Engine::Instantiate(*crate, nullptr, at)->GetComponent<Game::Entities::Props::Box>();
    box.m_maxHealth = 1000000;
    box.Respawn();
  }
  // The first waypoint with open floor for `length` units to its right (no wall, crate, chest or fighter),
  // and no other waypoint as near as it to the point `step` to its right.
  static const Game::Pathfinding::NavNode& OpenFloor(float length, float step = 0.0f) {
    const auto& nodes = Game::Pathfinding::Nav::nodes();
    for (const auto& node : nodes) {
      const glm::vec2 there = node->position() + glm::vec2(step, 0.0f);
      const bool nearest = std::none_of(nodes.begin(), nodes.end(), [&](const auto& other) {
        return other.get() != node.get() && glm::distance(other->position(), there) <= step;
      });
      if (nearest &&
          !Engine::Physics2D::CircleCast(node->position(), 0.6f, {1.0f, 0.0f}, length,
                                         Engine::LayerMask::Everything(), Engine::QueryTriggers::Ignore))
        return *node;
    }
    throw std::runtime_error("no open floor");
  }
  static void Hold(Player& fighter, glm::vec2 at) {
    fighter.rigidbody()->setPosition(at);
    fighter.rigidbody()->setVelocity({0.0f, 0.0f});
  }
  [[nodiscard]] bool Listed(const Player* fighter) const {
    const std::vector<Player*> players = match_->players();
    return std::find(players.begin(), players.end(), fighter) != players.end();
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
  RunSeconds(activation * 0.4f + 2.0f);  // its first waypoint may lie close to its spawn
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

TEST_F(BotsSceneTest, AChestFilledOnTheWayIsDroppedForAnother) {
  Start();
  NobodyDies();
  Player& bot = BotOnAChestTrip();
  Game::Entities::Props::Chest* chest = Mind(bot).targetChest();
  ASSERT_NE(chest, nullptr);
  chest->setCoins(chest->maxCoins());
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_NE(Mind(bot).targetChest(), chest);
  ASSERT_NE(Mind(bot).targetChest(), nullptr) << "the coins go to another chest";
  EXPECT_FALSE(Mind(bot).targetChest()->full());
  EXPECT_TRUE(Mind(bot).followsPath());
}

// A bot held where it stands (pressed by a crowd, caught on a prop) gives up its way after the stuck time,
// even on a chest trip, and the still time it reports runs on for as long as it really stands still.
TEST_F(BotsSceneTest, AHeldBotTakesAnotherWayAndReportsTheWholeTimeItStoodStill) {
  Start();
  Player& bot = BotOnAChestTrip();
  NobodyDies();  // the fresh bot too: held still, it is an easy target
  ASSERT_TRUE(Mind(bot).followsPath());
  const glm::vec2 spot = bot.position();
  const glm::vec2 planned = Mind(bot).destination();
  const auto hold = [&](float seconds) {
    const std::int64_t until = Engine::Time::frameCount() + static_cast<std::int64_t>(seconds * 60.0f);
    while (Engine::Time::frameCount() < until) {
      bot.rigidbody()->setPosition(spot);
      bot.rigidbody()->setVelocity({0.0f, 0.0f});
      RunTo(Engine::Time::frameCount() + 1);
    }
  };
  hold(BotPlayerController::kStuckTime + 0.2f);
  EXPECT_NE(Mind(bot).destination(), planned) << "a new way was taken";
  hold(1.5f);
  EXPECT_GE(Mind(bot).longestStill(), BotPlayerController::kStuckTime + 1.5f);
  RunSeconds(1.0f);
  EXPECT_GT(glm::distance(bot.position(), spot), 0.5f) << "let go, it walks";
}

// A crate squarely between a bot and the coin it goes for: the bot walks round it and takes the coin
// without ever standing still long enough to give the coin up.
TEST_F(BotsSceneTest, ABotWalksRoundACrateInItsWayToTheCoinBehind) {
  Start();
  NobodyDies();
  Player& bot = FreshBot();
  RunSeconds(Game::GameManager::config().bots.activationTime + 0.1f);
  const glm::vec2 start = OpenFloor(3.0f).position();
  for (int frame = 0; frame < 2; ++frame) {
    Hold(bot, start);
    RunTo(Engine::Time::frameCount() + 1);
  }
  PlaceCrate(start + glm::vec2(1.2f, 0.0f));
  auto* coin = Game::Entities::Collectibles::Coin::CreateCoin(Game::Entities::Collectibles::Coin::Value::x10,
                                                              start + glm::vec2(2.6f, 0.0f));
  ASSERT_NE(coin, nullptr);
  bool taken = false;
  const auto watch = bot.onCollect.Subscribe([&](auto* pickup) { taken = taken || pickup == coin; });
  RunTo(Engine::Time::frameCount() + 1);
  Mind(bot).SearchForCollectible();
  ASSERT_EQ(Mind(bot).targetCollectible(), coin);
  const std::int64_t until = Engine::Time::frameCount() + 3 * 60;
  while (!taken && Engine::Time::frameCount() < until) RunTo(Engine::Time::frameCount() + 1);
  EXPECT_TRUE(taken);
  EXPECT_LT(Mind(bot).longestStill(), BotPlayerController::kStuckTime);
}

// A bot stuck near a waypoint, the nearest one, with a crate across the way to it escapes to another
// waypoint, one its body can walk to.
TEST_F(BotsSceneTest, AStuckBotEscapesToAWaypointNoCrateStandsBefore) {
  Start();
  NobodyDies();
  Player& bot = FreshBot();
  RunSeconds(Game::GameManager::config().bots.activationTime + 0.1f);
  const Game::Pathfinding::NavNode& blocked = OpenFloor(3.0f, 1.4f);
  const glm::vec2 spot = blocked.position() + glm::vec2(1.4f, 0.0f);
  PlaceCrate(blocked.position() + glm::vec2(0.7f, 0.0f));
  const std::int64_t until = Engine::Time::frameCount() +
                             static_cast<std::int64_t>((BotPlayerController::kStuckTime + 0.2f) * 60.0f);
  while (Engine::Time::frameCount() < until) {
    Hold(bot, spot);
    RunTo(Engine::Time::frameCount() + 1);
  }
  ASSERT_GE(Mind(bot).longestStill(), BotPlayerController::kStuckTime);
  ASSERT_NE(Mind(bot).lastDestinationNode.get(), nullptr);
  EXPECT_NE(Mind(bot).lastDestinationNode.get(), &blocked);
  EXPECT_FALSE(Engine::Physics2D::Raycast(spot, Mind(bot).lastDestinationNode->position() - spot,
                                          glm::distance(spot, Mind(bot).lastDestinationNode->position()),
                                          Game::GameManager::config().game.whatIsBox));
}

// A pickup another bot nearer to it already goes for is left to that bot; once that bot is the farther
// one, it is fetched again.
TEST_F(BotsSceneTest, APickupANearerBotGoesForIsLeftToIt) {
  Start();
  NobodyDies();
  Player& near = FreshBot();
  Player& far = FreshBot();
  RunSeconds(1.0f);
  // Along a long link between two waypoints, where nothing stands between the bots and the pickup.
  const Game::Pathfinding::NavNode* node = Mind(near).lastDestinationNode.get();
  const Game::Pathfinding::NavNode* next = nullptr;
  float longest = 0.0f;
  for (const auto& entry : Game::Pathfinding::Nav::nodes()) {
    for (const Game::Pathfinding::NavLink& link : entry->links()) {
      if (!link.node || link.cost <= longest) continue;
      longest = link.cost;
      node = entry.get();
      next = link.node.get();
    }
  }
  ASSERT_NE(next, nullptr);
  ASSERT_GT(longest, 4.0f);
  const glm::vec2 along = glm::normalize(next->position() - node->position());
  auto* coin = Game::Entities::Collectibles::Coin::CreateCoin(Game::Entities::Collectibles::Coin::Value::x10,
                                                              node->position());
  ASSERT_NE(coin, nullptr);
  const auto place = [&](float nearAt, float farAt) {
    for (int frame = 0; frame < 2; ++frame) {
      for (auto [fighter, at] : {std::pair{&near, nearAt}, std::pair{&far, farAt}}) {
        fighter->rigidbody()->setPosition(node->position() + along * at);
        fighter->rigidbody()->setVelocity({0.0f, 0.0f});
      }
      RunTo(Engine::Time::frameCount() + 1);
    }
  };
  place(1.2f, 2.4f);
  Mind(near).SearchForCollectible();
  ASSERT_EQ(Mind(near).targetCollectible(), coin);
  Mind(far).SearchForCollectible();
  EXPECT_NE(Mind(far).targetCollectible(), coin);
  place(3.6f, 2.4f);
  Mind(far).SearchForCollectible();
  EXPECT_EQ(Mind(far).targetCollectible(), coin);
}

// ArenaA holds 15 fighters: 10 set-up bots join the local fighter; the cap is 15 + the local level - 5.
TEST_F(BotsSceneTest, TheBotCheckAddsOneBotPerCheckBelowACapThatGrowsWithTheLocalLevel) {
  Start();
  NobodyDies();
  Player* local = match_->localPlayer();
  EXPECT_EQ(Bots(), 10u);
  EXPECT_EQ(Normal().botCap(), 10);
  local->setLevel(1);
  RunSeconds(NormalModeSceneManager::kBotCheckPeriod);
  EXPECT_EQ(Normal().fighterCount(), 11) << "11 fighters against a cap of 11: none added";
  local->setLevel(4);
  RunSeconds(NormalModeSceneManager::kBotCheckPeriod);
  // The new bot is behind its marker: counted already, not in the match yet.
  EXPECT_EQ(match_->pendingBotSpawns(), 1);
  EXPECT_EQ(match_->playerCount(), 11u);
  EXPECT_EQ(Normal().fighterCount(), 12);
  RunSeconds(NormalModeSceneManager::kBotCheckPeriod);
  EXPECT_EQ(Normal().fighterCount(), 13) << "one bot per check";
  RunSeconds(Game::GameManager::config().bots.spawnTime);
  EXPECT_EQ(match_->pendingBotSpawns(), 0);
  EXPECT_EQ(match_->playerCount(), 13u);
}

// Whichever chance a death draws: a dead bot is kept (dead, in its place) only to come back once, and a
// bot that came back is destroyed when it dies again.
TEST_F(BotsSceneTest, ADeadBotIsRevivedOnceAtMostOrDestroyedAndFreesItsPlace) {
  Start();
  NobodyDies();
  match_->localPlayer()->setLevel(2);  // a cap of 12 leaves room for a replacement
  Player* victim = nullptr;
  for (Player* fighter : match_->players())
    if (fighter->isBot()) victim = fighter;
  ASSERT_NE(victim, nullptr);
  const Engine::Ref<Player> watched = victim;
  const auto& config = Game::GameManager::config();
  for (int death = 0; death < 2 && watched; ++death) {
    victim->SetInvincible(0.0f);
    victim->TakeDamages(victim->maxHealth() * 10);
    RunSeconds(config.game.gameOverDelay);
    if (!watched) break;
    ASSERT_EQ(death, 0) << "a bot that came back once is always destroyed";
    EXPECT_TRUE(Listed(victim)) << "a bot waiting to come back keeps its place";
    EXPECT_TRUE(victim->isDead());
    RunSeconds(35.0f);
    EXPECT_TRUE(victim->isAlive());
    EXPECT_TRUE(victim->hasResurrect());
  }
  EXPECT_FALSE(watched) << "the bot's object was destroyed";
  EXPECT_LE(Normal().fighterCount(), Normal().botCap());
}

// Each difficulty's bot meets the local fighter standing beside it on its waypoint (nothing between them),
// held there frame after frame: a still target is aimed at directly, at once on Normal and Hard, only
// after the reaction delay on Easy.
TEST_F(BotsSceneTest, TheDifficultyDelaysTheFirstShotAtANewTarget) {
  using Game::Entities::Components::Controllers::Difficulty;
  using Game::Entities::Components::Controllers::TuningOf;
  Start();
  NobodyDies();
  Player* local = match_->localPlayer();
  const float activation = Game::GameManager::config().bots.activationTime;
  for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Easy}) {
    Game::GameManager::datas().setBotDifficulty(static_cast<std::int32_t>(difficulty));
    Player& bot = FreshBot();
    RunSeconds(activation + 0.1f);
    const glm::vec2 spot = Mind(bot).lastDestinationNode->position();
    const auto holdSideBySide = [&] {
      for (auto [fighter, at] : {std::pair{&bot, spot}, std::pair{local, spot + glm::vec2(0.7f, 0.0f)}}) {
        fighter->rigidbody()->setPosition(at);
        fighter->rigidbody()->setVelocity({0.0f, 0.0f});
      }
    };
    holdSideBySide();
    RunTo(Engine::Time::frameCount() + 1);
    holdSideBySide();
    Mind(bot).CheckForPlayerTarget();
    ASSERT_NE(Mind(bot).shootTarget(), nullptr);
    ASSERT_EQ(Mind(bot).shootTarget()->attachedRigidbody(), local->rigidbody());
    const glm::vec2 aim = Mind(bot).GetDirToTarget();
    const glm::vec2 direct = local->rigidbody()->position() - bot.shotPivot();
    EXPECT_NEAR(aim.x, direct.x, 0.01f);
    EXPECT_NEAR(aim.y, direct.y, 0.01f);
    Mind(bot).ComputeShootAxis();
    const bool waits = TuningOf(difficulty).reactionDelay > 0.0f;
    EXPECT_EQ(Mind(bot).shootAxis() == glm::vec2(0.0f), waits) << static_cast<int>(difficulty);
    if (!waits) continue;
    const std::int64_t until = Engine::Time::frameCount() +
                               static_cast<std::int64_t>(TuningOf(difficulty).reactionDelay * 60.0f) + 6;
    while (Engine::Time::frameCount() < until) {
      RunTo(Engine::Time::frameCount() + 1);
      holdSideBySide();
    }
    Mind(bot).ComputeShootAxis();
    EXPECT_NE(Mind(bot).shootAxis(), glm::vec2(0.0f)) << "fired at once the delay is over";
  }
}

// A top-level bot aims at the local fighter standing still beside it; the fighter then steps 40 degrees
// around it and stands again. Between the target checks the aim turns after it, to within the level's
// scatter, instead of staying where the last check left it.
TEST_F(BotsSceneTest, TheAimFollowsItsTargetBetweenChecks) {
  Start();
  NobodyDies();
  Player* local = match_->localPlayer();
  const auto& config = Game::GameManager::config();
  Player& bot = FreshBot();
  bot.setLevel(config.game.playerMaxLevel);
  RunSeconds(config.bots.activationTime + 0.1f);
  const glm::vec2 spot = Mind(bot).lastDestinationNode->position();
  glm::vec2 offset{1.0f, 0.0f};
  const auto hold = [&] {
    for (auto [fighter, at] : {std::pair{&bot, spot}, std::pair{local, spot + offset}}) {
      fighter->rigidbody()->setPosition(at);
      fighter->rigidbody()->setVelocity({0.0f, 0.0f});
    }
  };
  const auto holdFor = [&](float seconds) {
    const std::int64_t until = Engine::Time::frameCount() + static_cast<std::int64_t>(seconds * 60.0f);
    while (Engine::Time::frameCount() < until) {
      hold();
      RunTo(Engine::Time::frameCount() + 1);
    }
    hold();
  };
  holdFor(0.1f);
  Mind(bot).CheckForPlayerTarget();
  ASSERT_NE(Mind(bot).shootTarget(), nullptr);
  ASSERT_EQ(Mind(bot).shootTarget()->attachedRigidbody(), local->rigidbody());
  Mind(bot).ComputeShootAxis();
  holdFor(1.0f);
  offset = glm::vec2(std::cos(glm::radians(40.0f)), std::sin(glm::radians(40.0f)));
  holdFor(1.0f);
  ASSERT_NE(Mind(bot).shootTarget(), nullptr);
  ASSERT_EQ(Mind(bot).shootTarget()->attachedRigidbody(), local->rigidbody());
  const glm::vec2 toTarget = glm::normalize(Mind(bot).GetDirToTarget());
  const float off =
      glm::degrees(std::acos(std::clamp(glm::dot(toTarget, Mind(bot).shootAxis()), -1.0f, 1.0f)));
  const float scatter = static_cast<float>(BotPlayerController::ScatterDegrees(
      bot.level(), static_cast<Game::Entities::Components::Controllers::Difficulty>(
                       Game::GameManager::datas().botDifficulty())));
  EXPECT_LE(off, scatter + 2.0f);
}

// A bot held on an open waypoint, with the other bots dead and the local fighter far off, goes through
// each goal in turn; its overhead display shows the goal's icon, and none once it is dead. The local
// fighter's display never shows one.
TEST_F(BotsSceneTest, ABotsDisplayShowsWhatItIsAfter) {
  using Goal = Game::Entities::Components::PlayerUI::Goal;
  Start();
  Player* local = match_->localPlayer();
  Player& bot = FreshBot();
  RunSeconds(1.0f);
  local->SetInvincible(1000.0f);
  const glm::vec2 spot = Mind(bot).lastDestinationNode->position();
  glm::vec2 farthest = spot;
  for (const auto& node : Game::Pathfinding::Nav::nodes())
    if (glm::distance(node->position(), spot) > glm::distance(farthest, spot)) farthest = node->position();
  ASSERT_GT(glm::distance(farthest, spot), Game::GameManager::config().bots.detectionRange);
  glm::vec2 localAt = farthest;
  // The bot and the local fighter where each case puts them; every other fighter (revived or added by the
  // bot check too) out of the bot's sight, far off.
  const auto hold = [&] {
    for (Player* fighter : match_->players()) {
      const glm::vec2 at = fighter == &bot ? spot : fighter == local ? localAt : farthest;
      fighter->rigidbody()->setPosition(at);
      fighter->rigidbody()->setVelocity({0.0f, 0.0f});
    }
  };
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      hold();
      RunTo(Engine::Time::frameCount() + 1);
    }
  };
  const Game::Entities::Components::PlayerUI& display = *bot.UI;
  const auto expectShown = [&](Goal goal, const std::string& icon, const char* situation) {
    EXPECT_EQ(Mind(bot).goal(), goal) << situation;
    EXPECT_EQ(display.goal(), goal) << situation;
    EXPECT_EQ(display.m_goal->gameObject().activeSelf(), goal != Goal::None) << situation;
    if (!icon.empty()) {
      EXPECT_NE(display.m_goal->sprite(), nullptr) << situation;
      EXPECT_EQ(display.m_goal->sprite(), Game::UI::Widgets::LoadSprite(icon).get()) << situation;
    }
  };
  frames(2);
  Mind(bot).CheckForPlayerTarget();  // the others gone out of sight, nobody to shoot at
  auto* coin = Game::Entities::Collectibles::Coin::CreateCoin(Game::Entities::Collectibles::Coin::Value::x10,
                                                              spot + glm::vec2(0.0f, 1.0f));
  ASSERT_NE(coin, nullptr);
  frames(1);  // a pickup can be taken from its first frame on
  Mind(bot).SearchForCollectible();
  ASSERT_EQ(Mind(bot).targetCollectible(), coin);
  frames(1);
  expectShown(Goal::Pickup, display.m_pickupGoalIcon, "fetching a coin");

  localAt = spot + glm::vec2(0.7f, 0.0f);
  frames(1);
  Mind(bot).CheckForPlayerTarget();
  ASSERT_NE(Mind(bot).shootTarget(), nullptr);
  frames(1);
  expectShown(Goal::Fight, display.m_fightGoalIcon, "a fighter beside it");

  localAt = farthest;
  bot.setCoins(static_cast<std::int32_t>(Game::GameManager::config().bots.minCoinsToGoToChest) + 1);
  frames(1);
  Mind(bot).CheckForPlayerTarget();
  frames(1);
  ASSERT_NE(Mind(bot).targetChest(), nullptr);
  expectShown(Goal::Chest, display.m_chestGoalIcon, "carrying coins to a chest");

  bot.TakeDamages(bot.maxHealth() * 10);
  frames(1);
  expectShown(Goal::None, "", "dead");
  EXPECT_FALSE(local->UI->m_goal->gameObject().activeSelf()) << "the local fighter's display";
}

TEST(BotChancesTest, ADeadBotComesBackAbove90AndIsReplacedAbove50) {
  const struct {
    std::int32_t draw;
    bool revives, replaces;
  } cases[] = {{0, false, false}, {50, false, false}, {51, false, true},
               {90, false, true}, {91, true, true},   {99, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(NormalModeSceneManager::RevivesDeadBot(c.draw), c.revives) << c.draw;
    EXPECT_EQ(NormalModeSceneManager::ReplacesDeadBot(c.draw), c.replaces) << c.draw;
  }
}

}  // namespace
