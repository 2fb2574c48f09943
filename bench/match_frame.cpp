// What a whole match frame costs: the real "Normal" scene in ArenaA, headless, each frame run by the
// application as in a game (fixed steps with physics, behaviours and routines, animation, drawing the world
// and the HUD to the offscreen target). First at a typical load (the scene's own 10 bots and the local
// fighter, 40 bugs, 100 pickups, 200 projectiles), then with ten times that load in the same arena. Bugs are
// stand-ins (a standing bug with a body, drawn, pushed round in circles so physics never sleeps); pickups
// are weapon pickups, projectiles the plain bullet template fired by the fighters. Every fighter is made
// invincible and bugs have endless health so the counts stay put; collected pickups and ended projectiles
// are replaced between frames, outside the timed part. Reported as counters: milliseconds per frame at
// each load and `ratio`, the ten-times frame over the typical one (target: 12 or less).
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/AGameSceneManager.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace {

using Clock = std::chrono::steady_clock;
using Game::Entities::Player;

struct Load {
  int fighters;
  int bugs;
  int pickups;
  int projectiles;
};
constexpr Load kTypical{11, 40, 100, 200};
constexpr int kTimes = 10;
constexpr std::int32_t kEndlessHealth = 1'000'000'000;
constexpr float kInvincibleForever = 1.0e9f;
constexpr float kBulletSpeed = 14.0f;
constexpr float kBulletRange = 12.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kTypicalFrames = 600;

class Match {
 public:
  Match() : scene_("quillmoor-match-frame-", {}), application_(scene_.application()), random_(11) {
    spdlog::set_level(spdlog::level::err);
    ok_ = application_.Startup();
    const auto ready = [] {
      const Game::AGameSceneManager* match = Game::AGameSceneManager::current();
      return match && match->localPlayer();
    };
    while (ok_ && !ready() && Engine::Time::frameCount() < 120) ok_ = application_.Step();
    match_ = Game::AGameSceneManager::current();
    ok_ = ok_ && match_ && match_->localPlayer() && !Game::Pathfinding::Nav::nodes().empty();
    bullet_ = Engine::AssetDatabase::Get().Load<Engine::Template>("templates/projectiles/Bullet.json");
    pickup_ =
        Engine::AssetDatabase::Get().Load<Engine::Template>("templates/collectibles/CollectibleWeapon.json");
    bugSprite_ = Engine::AssetDatabase::Get().Load<Engine::Sprite>("sprites/bugs/fly_move_0.svg");
  }
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  [[nodiscard]] bool ok() const { return ok_ && bullet_ && pickup_; }

  // Brings the arena up to `load`, then keeps it there between frames.
  void Fill(const Load& load) {
    target_ = load;
    for (std::size_t i = match_->playerCount(); i < static_cast<std::size_t>(load.fighters); ++i)
      match_->StartRoutine(match_->SpawnBot(true));
    while (bugs_.size() < static_cast<std::size_t>(load.bugs)) AddBug();
    (void)application_.Step();  // the new bots spawn
    TopUp();
  }

  // One application frame, timed; the load is restored afterwards, outside the timed part.
  [[nodiscard]] double Frame() {
    PushBugs();
    const Clock::time_point start = Clock::now();
    ok_ = application_.Step() && ok_;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    TopUp();
    return seconds;
  }

  [[nodiscard]] double Average(int frames) {
    double total = 0.0;
    for (int i = 0; i < frames; ++i) total += Frame();
    return total / frames;
  }

  [[nodiscard]] std::size_t fighters() const { return match_->playerCount(); }
  [[nodiscard]] std::size_t bugs() const { return bugs_.size(); }
  [[nodiscard]] std::size_t pickups() const { return pickups_.size(); }
  [[nodiscard]] std::size_t projectiles() const { return projectiles_.size(); }

 private:
  [[nodiscard]] glm::vec2 SomePlace() {
    const auto& nodes = Game::Pathfinding::Nav::nodes();
    std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
    return nodes[pick(random_)]->position() + glm::vec2(jitter(random_), jitter(random_));
  }

  void AddBug() {
    auto* object = Engine::GameObject::Create("Bug");
    object->transform().setPosition(SomePlace());
    object->setTag("Enemy");
    object->setLayer(Engine::TagsAndLayers::NameToLayer("Enemy"));
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->setFixedRotation(true);
    object->AddComponent<Engine::CircleCollider2D>()->setRadius(0.25f);
    object->AddComponent<Engine::SpriteRenderer>()->setSprite(bugSprite_);
    auto* bug = object->AddComponent<Game::Entities::Enemies::TargetDummy>();
    bug->m_maxHealth = kEndlessHealth;
    bug->Awake();  // takes the health set here, as a template's value would be
    std::uniform_real_distribution<float> phase(0.0f, 6.2831853f);
    bugs_.push_back({body, phase(random_)});
  }

  // Round and round: awake bodies that bump into walls and each other.
  void PushBugs() {
    const auto t = static_cast<float>(Engine::Time::time());
    for (const Bug& bug : bugs_)
      if (bug.body) bug.body->setVelocity(1.5f * glm::vec2(std::cos(t + bug.phase), std::sin(t + bug.phase)));
  }

  void TopUp() {
    for (Player* player : match_->players())
      if (!player->isInvincible()) player->SetInvincible(kInvincibleForever);
    std::erase_if(pickups_, [](const Engine::Ref<Engine::GameObject>& pickup) { return !pickup; });
    while (pickups_.size() < static_cast<std::size_t>(target_.pickups))
      pickups_.emplace_back(Engine::Instantiate(*pickup_, nullptr, SomePlace()));
    std::erase_if(projectiles_, [](const Engine::Ref<Game::Entities::Bullets::Bullet>& bullet) {
      return !bullet || bullet->isDestroyed();
    });
    const std::vector<Player*> players = match_->players();
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    while (projectiles_.size() < static_cast<std::size_t>(target_.projectiles) && !players.empty()) {
      Player& owner = *players[projectiles_.size() % players.size()];
      auto* object = Engine::Instantiate(*bullet_, nullptr, SomePlace());
      auto* bullet = object->GetComponent<Game::Entities::Bullets::Bullet>();
      const float angle = turn(random_);
      bullet->Configure(owner, nullptr, {std::cos(angle), std::sin(angle)}, kBulletSpeed, 1, kBulletRange);
      projectiles_.emplace_back(bullet);
    }
  }

  struct Bug {
    Engine::Ref<Engine::Rigidbody2D> body;
    float phase;
  };

  MatchTest::HeadlessNormalScene scene_;
  Engine::Application& application_;
  Game::AGameSceneManager* match_ = nullptr;
  bool ok_ = false;
  std::mt19937 random_;
  Load target_{};
  std::shared_ptr<const Engine::Template> bullet_, pickup_;
  std::shared_ptr<const Engine::Sprite> bugSprite_;
  std::vector<Bug> bugs_;
  std::vector<Engine::Ref<Engine::GameObject>> pickups_;
  std::vector<Engine::Ref<Game::Entities::Bullets::Bullet>> projectiles_;
};

void BM_MatchFrame(benchmark::State& state) {
  Match match;
  if (!match.ok()) {
    state.SkipWithError("the Normal scene did not start");
    return;
  }
  match.Fill(kTypical);
  (void)match.Average(kWarmUpFrames);
  const double typical = match.Average(kTypicalFrames);
  const auto typicalCounts =
      std::vector<double>{static_cast<double>(match.fighters()), static_cast<double>(match.bugs()),
                          static_cast<double>(match.pickups()), static_cast<double>(match.projectiles())};

  match.Fill({kTypical.fighters * kTimes, kTypical.bugs * kTimes, kTypical.pickups * kTimes,
              kTypical.projectiles * kTimes});
  (void)match.Average(kWarmUpFrames);
  double loaded = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const double seconds = match.Frame();
    state.SetIterationTime(seconds);
    loaded += seconds;
    ++frames;
  }
  loaded /= static_cast<double>(frames);
  if (!match.ok()) state.SkipWithError("a frame failed");

  state.counters["typical_ms"] = typical * 1000.0;
  state.counters["tenfold_ms"] = loaded * 1000.0;
  state.counters["ratio"] = loaded / typical;
  state.counters["fighters"] = static_cast<double>(match.fighters());
  state.counters["bugs"] = static_cast<double>(match.bugs());
  state.counters["pickups"] = static_cast<double>(match.pickups());
  state.counters["projectiles"] = static_cast<double>(match.projectiles());
  state.counters["typical_fighters"] = typicalCounts[0];
  state.counters["typical_projectiles"] = typicalCounts[3];
}
BENCHMARK(BM_MatchFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
