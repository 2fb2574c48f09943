/*
 * Plays matches by itself and reports on them. While a match runs, Update samples the figures and
 * lets Pilot steer through scripted input axes; on the result screen it adds the player's totals
 * to the running sums and presses a button to go on, or finishes. Event subscriptions made in
 * Awake count spawns and deaths on the side. PrintSummary joins the sums with the match in
 * progress, and retryAsked_ tells whether that match has already been added.
 */
#include "game/match/MatchDemo.h"

#include <fmt/format.h>
#include <ctime>
#include <glm/geometric.hpp>
#include <iostream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/platform/ProcessMemory.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/props/Chest.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/AMap.h"
#include "game/match/GameCamera.h"
#include "game/match/GameEntities.h"
#include "game/match/MatchStateHash.h"
#include "game/pathfinding/NavNode.h"
#include "game/pathfinding/WaypointRoute.h"
#include "game/types/MathHelper.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/AResultScreenPanel.h"

namespace Game {

ENGINE_REGISTER_TYPE(MatchDemo, Engine::Behaviour);

using Entities::Player;

namespace {
// Joins both parts of the clock into seconds: 2 s and 500000000 ns give 2.5.
double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
void Push(std::string_view horizontal, std::string_view vertical, glm::vec2 value) {
  auto& state = Engine::InputState::Get();
  state.SetScriptedAxis(horizontal, value.x);
  state.SetScriptedAxis(vertical, value.y);
}
}  // namespace

void MatchDemo::Describe(Engine::TypeBuilder<MatchDemo>& type) {
  type.field("m_sceneManager", &MatchDemo::m_sceneManager)
      .field("m_matches", &MatchDemo::m_matches)
      .field("m_aimRange", &MatchDemo::m_aimRange);
}

void MatchDemo::Awake() {
  // Disabling the behaviour here is what keeps a normal run untouched: no subscription is made,
  // and OnApplicationQuit prints nothing for a disabled demo.
  if (!GameManager::isInitialized() || !GameManager::launch().demo) {
    setEnabled(false);
    return;
  }
  figures_.emplace();
  // Each match scene has its own demo: its give-up clock starts with the scene.
  matchStart_ = Engine::Time::time();
  subscriptions_.push_back(Player::onPlayerAdded.Subscribe([this](Player*) { ++spawned_; }));
  // Spawns are counted for all fighters, deaths only for the local one.
  subscriptions_.push_back(Player::onPlayerKilled.Subscribe([this](Player* victim, Player*) {
    if (victim && victim->isLocal()) ++deaths_;
  }));
  subscriptions_.push_back(Player::onCoinsLostAtChest.Subscribe([this](Player*, std::int32_t coins) {
    botCoinsLostAtChests_ = Helpers::MathHelper::SaturatingAdd(botCoinsLostAtChests_, coins);
  }));
}

void MatchDemo::OnDestroy() {
  // The handlers capture this, so they must not outlive the demo.
  subscriptions_.clear();
  figures_.reset();
}

void MatchDemo::Update() {
  const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  // The cost is the thread's CPU time from one Update to the next, so it covers a whole frame and
  // not just this method. The first call has no predecessor, marked by the negative start value,
  // and adds nothing.
  if (lastCpu_ >= 0.0) frameCosts_.Add(cpu - lastCpu_);
  lastCpu_ = cpu;
  const double processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  // The baseline is taken at the first Update, which leaves start-up work before it out of the
  // average.
  if (firstProcessCpu_ < 0.0) firstProcessCpu_ = processCpu;
  lastProcessCpu_ = processCpu;
  ++frames_;
  SampleMemory();
  AGameSceneManager* match = m_sceneManager.get();
  if (!match || !match->UI()) return;
  if (match->UI()->isCurrent<UI::AResultScreenPanel>()) {
    // A crate from the bonus gauge is put aside; the retry button comes once the gauge is done.
    if (match->UI()->activePopup()) match->UI()->CloseActivePopup(true);
    auto* result = match->UI()->GetPanel<UI::AResultScreenPanel>();
    // The result screen stays current for several frames; retryAsked_ makes sure its match is
    // counted and its button pressed only once.
    if (retryAsked_ || !result || !result->allTasksComplete()) return;
    retryAsked_ = true;
    const Player* player = match->localPlayer();
    // The totals are read before a button is pressed, while this match's player can still be
    // reached.
    if (player) {
      kills_ = Helpers::MathHelper::SaturatingAdd(kills_, player->killCount());
      bugsKilled_ = Helpers::MathHelper::SaturatingAdd(bugsKilled_, player->mobKillCount());
      coinsBanked_ = Helpers::MathHelper::SaturatingAdd(coinsBanked_, player->savedCoins());
    }
    ++matchesPlayed_;
    if (matchesPlayed_ >= m_matches && !PlaysOn()) {
      Finish();
      return;
    }
    // The long run goes round through the shop; the plain demo plays again at once.
    if (GameManager::launch().soak)
      result->OnShopButtonPressed();
    else
      result->OnRetryButtonPressed();
    matchStart_ = Engine::Time::time();
    return;
  }
  // Leaving the result screen arms the next one.
  retryAsked_ = false;
  const float matchSeconds = GameManager::launch().demoMatchSeconds;
  // The time limit acts only while the HUD is the current panel, so a match is not given up behind
  // another screen.
  if (matchSeconds > 0.0f && match->UI()->isCurrent<UI::AHUDPanel>() &&
      Engine::Time::time() - matchStart_ >= matchSeconds) {
    match->GiveUp();
    return;
  }
  if (figures_) figures_->Sample(*match);
  Pilot();
}

bool MatchDemo::PlaysOn() {
  const Engine::Application* application = Engine::Application::current();
  return GameManager::launch().demoMatchSeconds > 0.0f || (application && application->options().frames >= 0);
}

void MatchDemo::SampleMemory() {
  const std::int64_t every = GameManager::launch().memoryEvery;
  const std::int64_t frame = Engine::Time::frameCount();
  // Testing for zero first also keeps the modulo from dividing by zero. With a value of 600,
  // frames 600, 1200 and so on are printed.
  if (every <= 0 || frame % every != 0) return;
  std::cout << fmt::format("demo memory frame {}: resident {:.1f} MiB, heap in use {:.1f} MiB\n", frame,
                           Engine::ProcessMemory::Mebibytes(Engine::ProcessMemory::ResidentBytes()),
                           Engine::ProcessMemory::Mebibytes(Engine::ProcessMemory::HeapInUseBytes()))
            << std::flush;
}

// Aiming is renewed each frame, while the route is replanned only every kReplanFrames frames or
// when there is none. A dead or missing player releases both sticks and drops the route, so a
// respawned fighter plans afresh from its new place.
void MatchDemo::Pilot() {
  const Player* player = m_sceneManager ? m_sceneManager->localPlayer() : nullptr;
  if (!player || player->isDead()) {
    Push("Horizontal", "Vertical", {0.0f, 0.0f});
    Push("Horizontal2Android", "Vertical2Android", {0.0f, 0.0f});
    route_.Reset();
    return;
  }
  const glm::vec2 here = player->position();
  const Player* rival = NearestRival(*player, m_aimRange);
  // Like a player: bank what is carried, pick up what lies near, go for a rival in sight, else roam.
  if (frames_ % kReplanFrames == 0 || !route_.planned()) PlanRoute(*player, rival);
  Push("Horizontal", "Vertical", route_.Heading(here));
  // A rival in range takes precedence over any bug, however near the bug is.
  std::optional<glm::vec2> aim =
      rival ? std::optional<glm::vec2>(rival->position()) : NearestBug(here, m_aimRange);
  // A target on the very same spot has no direction, and normalizing a zero vector would divide by
  // zero; the stick then stays centred.
  Push("Horizontal2Android", "Vertical2Android",
       aim && *aim != here ? glm::normalize(*aim - here) : glm::vec2(0.0f));
}

// Needs a valid m_sceneManager, which Pilot has established by getting the player from it.
// Starting best at the range makes the limit exclusive, and on a tie the earlier fighter in the
// list wins.
const Player* MatchDemo::NearestRival(const Player& player, float range) const {
  const Player* nearest = nullptr;
  float best = range;
  for (const Player* rival : m_sceneManager->players()) {
    if (rival == &player || rival->isDead()) continue;
    const float distance = glm::distance(player.position(), rival->position());
    if (distance >= best || distance <= 0.0f) continue;
    best = distance;
    nearest = rival;
  }
  return nearest;
}

// Each goal is tried only if the ones before it gave none. With 2 coins in hand, the nearest
// pickup 9 units away and a rival 6 away, banking needs 3 coins and pickups count only within 8
// units, so the rival becomes the goal.
void MatchDemo::PlanRoute(const Player& player, const Player* rival) {
  const glm::vec2 here = player.position();
  std::optional<glm::vec2> goal;
  if (player.coins() >= kCoinsToBank)
    if (const Entities::Props::Chest* chest = m_sceneManager->GetNearestChest(here))
      goal = chest->transform().position();
  if (!goal) goal = NearestPickup(here);
  if (!goal && rival) goal = rival->position();
  const Pathfinding::NavNode* start = Pathfinding::WaypointRoute::NearestNode(here);
  if (!goal) {
    // Roam: on to a neighbour of the node the fighter is at.
    const Pathfinding::NavNode* next = start ? start->GetRandomNext() : nullptr;
    // With nowhere to roam, the previous route is left as it is.
    if (!next) return;
    goal = next->position();
  }
  route_.Plan(here, *goal);
}

std::optional<glm::vec2> MatchDemo::NearestPickup(glm::vec2 here) const {
  const Engine::GameObject* container = GameEntities::collectibles();
  if (!container) return std::nullopt;
  std::optional<glm::vec2> nearest;
  float best = kPickupRange;
  for (const Engine::Transform* pickup : container->transform().children()) {
    // Inactive pickups stay in the container but cannot be a goal.
    if (!pickup->gameObject().activeInHierarchy()) continue;
    const float distance = glm::distance(here, pickup->position());
    if (distance >= best) continue;
    best = distance;
    nearest = pickup->position();
  }
  return nearest;
}

std::optional<glm::vec2> MatchDemo::NearestBug(glm::vec2 here, float range) {
  const Engine::GameObject* container = GameEntities::enemies();
  if (!container) return std::nullopt;
  std::optional<glm::vec2> nearest;
  float best = range;
  for (const Engine::Transform* bug : container->transform().children()) {
    const float distance = glm::distance(here, bug->position());
    if (distance >= best) continue;
    best = distance;
    nearest = bug->position();
  }
  return nearest;
}

void MatchDemo::Finish() {
  PrintSummary();
  if (auto* application = Engine::Application::current()) application->Quit(0);
}

void MatchDemo::OnApplicationQuit() {
  // Covers runs that end from outside, such as by a frame limit, before Finish was reached.
  if (isActiveAndEnabled()) PrintSummary();
}

void MatchDemo::PrintSummary() {
  // Both Finish and the quit that follows it can lead here; the flag keeps it to one line.
  if (printed_) return;
  printed_ = true;
  const Player* player = m_sceneManager ? m_sceneManager->localPlayer() : nullptr;
  // A run cut short by --frames counts the match in progress as it stands.
  const bool midMatch = !retryAsked_ && player;
  // Once retryAsked_ is set, the player's totals are already in the sums, and adding them again
  // would count that match twice.
  const std::int32_t kills = Helpers::MathHelper::SaturatingAdd(kills_, midMatch ? player->killCount() : 0);
  const std::int32_t bugsKilled =
      Helpers::MathHelper::SaturatingAdd(bugsKilled_, midMatch ? player->mobKillCount() : 0);
  const std::int32_t banked =
      Helpers::MathHelper::SaturatingAdd(coinsBanked_, midMatch ? player->savedCoins() : 0);
  std::cout << "demo: frames " << frames_ << ", matches " << matchesPlayed_ << ", fighters spawned "
            << spawned_ << ", kills " << kills << ", bugs killed " << bugsKilled << ", deaths " << deaths_
            << ", coins banked " << banked << ", bot coins lost at chests " << botCoinsLostAtChests_ << ", ";
  if (figures_) figures_->Print(std::cout);
  std::cout << ", state hash " << MatchStateHash::Format(MatchStateHash::Compute())
            << " | game thread cpu per frame median " << frameCosts_.Percentile(0.5) * 1000.0 << " ms, p99 "
            << frameCosts_.Percentile(0.99) * 1000.0 << " ms, process cpu per frame "
            << ProcessCpuPerFrame() * 1000.0 << " ms" << std::endl;
}

double MatchDemo::ProcessCpuPerFrame() const {
  // count() is the number of intervals between Updates, the same span the two process readings
  // enclose: 101 Updates give 100 intervals. It is zero until the second Update.
  if (frameCosts_.count() == 0) return 0.0;
  return (lastProcessCpu_ - firstProcessCpu_) / static_cast<double>(frameCosts_.count());
}

}  // namespace Game
