/*
 * Drives a scripted match through timed stages. Start loads the match scene, and Update waits for
 * the local fighter, then starts a clock and runs the stages in order. The first stage records
 * where the box stood in dropPlace_, and a later stage brings the fighter back there. The stages
 * look up the match manager afresh and rely on Update having found a match and a local fighter in
 * the same frame.
 */
#include "game/entities/collectibles/PickupsSample.h"

#include <glm/geometric.hpp>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/props/Box.h"
#include "game/entities/props/Chest.h"
#include "game/match/AGameSceneManager.h"

namespace Game::Entities::Collectibles {

ENGINE_REGISTER_TYPE(PickupsSample, Engine::Behaviour);

namespace {
constexpr float kForever = 1.0e6f;

void Teleport(Player& player, glm::vec2 to) {
  // The velocity is cleared as well, so that a moved fighter does not drift away from its new
  // place. A fighter without a body stays where it is.
  if (Engine::Rigidbody2D* body = player.rigidbody()) {
    body->setPosition(to);
    body->setVelocity({0.0f, 0.0f});
  }
}
}  // namespace

void PickupsSample::Start() {
  // Has to precede the scene load, which would otherwise destroy this object together with its old
  // scene.
  Engine::DontDestroyOnLoad(&gameObject());
  GameManager::LoadScene("Normal");
}

void PickupsSample::Update() {
  AGameSceneManager* match = AGameSceneManager::current();
  Player* local = match ? match->localPlayer() : nullptr;
  if (!local) return;
  const double now = Engine::Time::time();
  // A negative readyTime_ means the clock has not started. It starts on the first frame with a
  // local fighter, so loading time does not count towards the stages.
  if (readyTime_ < 0.0) readyTime_ = now;
  local->SetInvincible(kForever);
  const double elapsed = now - readyTime_;
  // Stage times in seconds after the fighter appeared; each runs once.
  static constexpr double kStages[] = {1.0, 4.0, 7.0, 9.0, 13.0};
  // The bound is tested first, because after the last stage stage_ is 5 and would index past
  // kStages.
  if (stage_ >= 5 || elapsed < kStages[stage_]) return;
  // The counter advances before the stage runs, so a stage that returns early is not tried again.
  // At most one stage runs per frame, even when several are due.
  switch (stage_++) {
    case 0:
      BreakABoxAndABot(*local);
      break;
    case 1:
      StandInTheNearestChest(*local);
      break;
    case 2:
      FillTheChest();
      break;
    case 3:
      Teleport(*local, dropPlace_ + glm::vec2(0.0f, -2.5f));
      break;
    default:
      if (auto* application = Engine::Application::current()) application->Quit(0);
  }
}

void PickupsSample::BreakABoxAndABot(Player& local) {
  std::vector<Props::Box*> boxes;
  for (Engine::GameObject* root : local.gameObject().scene().rootGameObjects())
    root->GetComponentsInChildren<Props::Box>(boxes);
  if (boxes.empty()) return;
  Props::Box& box = *boxes.front();
  // Read before the box is broken, since both this method and the fourth stage place the fighter
  // relative to it.
  dropPlace_ = box.transform().position();
  // This box's loot is a handful of coins.
  GameManager::config().loots.boxLootTable = {0, 0, 1, 0, 0, 24, 25};
  Teleport(local, dropPlace_ + glm::vec2(0.0f, -2.5f));
  box.TakeDamages(1000);
  for (Player* bot : AGameSceneManager::current()->players()) {
    if (bot == &local || bot->isDead()) continue;
    Teleport(*bot, dropPlace_ + glm::vec2(2.2f, -2.0f));
    // The coins are set before the fatal damage because the bot's drop depends on what it carries.
    // Its invincibility is set to zero time first, and only the first living bot is used.
    bot->setCoins(40);
    bot->SetInvincible(0.0f);
    bot->TakeDamages(bot->maxHealth() * 100);
    break;
  }
}

void PickupsSample::StandInTheNearestChest(Player& local) {
  Props::Chest* chest = AGameSceneManager::current()->GetNearestChest(local.position());
  if (!chest) return;
  local.setCoins(80);
  // At the chest's front edge, inside its trigger, so the chest stays in sight.
  Teleport(local, chest->transform().position() + glm::vec2(0.45f, -0.45f));
}

void PickupsSample::FillTheChest() {
  Player* local = AGameSceneManager::current()->localPlayer();
  Props::Chest* chest = local ? AGameSceneManager::current()->GetNearestChest(local->position()) : nullptr;
  if (!chest) return;
  // Leaves room for 5 coins while the fighter carries 20, so the chest can fill up with coins to
  // spare.
  chest->setCoins(chest->maxCoins() - 5);
  local->setCoins(20);
}

}  // namespace Game::Entities::Collectibles
