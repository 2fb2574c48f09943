#include "game/entities/components/controllers/BotPlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/Coin.h"
#include "game/entities/collectibles/Heart.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/match/AGameSceneManager.h"
#include "game/pathfinding/Nav.h"
#include "game/pathfinding/NavNode.h"
#include "game/types/GeometryHelper.h"

namespace Game::Entities::Components::Controllers {

ENGINE_REGISTER_TYPE(BotPlayerController, APlayerController);

using Collectibles::ACollectible;
using Priority = BotPlayerController::BotPriority;

namespace {

constexpr float kWaypointReach = 0.5f;
// The walk turns gradually towards its destination, except this close to it: there, a bot coming in from
// the side would circle a pickup for good instead of reaching it.
constexpr float kTurnCircle = 1.0f;
// Progress under this distance over kStuckTime counts as standing still.
constexpr float kProgressStep = 0.25f;
// How far ahead the walk looks for something in its way, and how close two bots come before they steer
// apart.
constexpr float kLookAhead = 0.6f;
constexpr float kPersonalSpace = 1.6f;
// The look-aheads cast the fighter's own circle, thinner by kBodySlack so that a wall it rests or brushes
// against is not taken for one in its way (a gap the cast passes, the body passes too). A fighter without
// a circle collider casts one of kThinnestBody.
constexpr float kBodySlack = 0.02f;
constexpr float kThinnestBody = 0.2f;
// The turns tried, each way, when both the straight walk and the slide along what is ahead are blocked.
constexpr std::array<float, 3> kDetours{45.0f, 90.0f, 135.0f};
// How hard a neighbour at touching distance pushes away, and steers one walking towards it to its right
// (so two bots meeting head-on pass each other), against the walk's own pull of 1.
constexpr float kApartWeight = 2.0f;
constexpr float kPassWeight = 1.0f;
constexpr std::size_t kMaxNeighbours = 16;

bool IsZero(glm::vec2 v) {
  return v.x == 0.0f && v.y == 0.0f;
}

glm::vec2 NormalizedOrZero(glm::vec2 v) {
  const float length = glm::length(v);
  if (!(length > 0.0f) || !std::isfinite(length)) return {0.0f, 0.0f};
  return v / length;
}

// The unsigned angle in degrees between two non-zero vectors.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
  const float cosine = glm::dot(a, b) / (glm::length(a) * glm::length(b));
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

bool operator<=(Priority a, Priority b) {
  return static_cast<std::int32_t>(a) <= static_cast<std::int32_t>(b);
}

const GameConfig& Config() {
  return GameManager::config();
}

Difficulty CurrentDifficulty() {
  return static_cast<Difficulty>(GameManager::datas().botDifficulty());
}

// What a walking fighter bumps into and has to go round; other fighters are kept apart separately.
Engine::LayerMask ObstacleMask() {
  const GameConfig::GameSettings& game = Config().game;
  return Engine::LayerMask{game.whatIsWall.value | game.whatIsBox.value | game.whatIsEnemy.value};
}

// What stands still in the arena: an escape way must be clear of it.
Engine::LayerMask StandingMask() {
  const GameConfig::GameSettings& game = Config().game;
  return Engine::LayerMask{game.whatIsWall.value | game.whatIsBox.value};
}

std::int32_t PickupValue(const ACollectible& pickup) {
  if (const auto* coin = dynamic_cast<const Collectibles::Coin*>(&pickup)) return coin->value();
  if (const auto* heart = dynamic_cast<const Collectibles::Heart*>(&pickup)) return heart->value();
  return 0;
}

}  // namespace

// --- Lifecycle ------------------------------------------------------------------------------------------

void BotPlayerController::Start() {
  if (Player* fighter = player())
    collectSubscription_ = fighter->onCollect.Subscribe([this](ACollectible* pickup) { OnCollect(pickup); });
  const Pathfinding::NavNode* node = lastDestinationNode.get();
  m_destination = node ? node->randomPosition() : (player() ? player()->position() : glm::vec2(0.0f));
  activated_ = false;
  progressAnchor_ = player() ? player()->position() : m_destination;
  StartRoutine([](BotPlayerController* self, float delay) -> Engine::Routine {
    co_await Engine::Wait::Seconds(delay);
    self->Activate();
  }(this, Config().bots.activationTime));
}

void BotPlayerController::OnDestroy() {
  collectSubscription_ = {};
  targetSubscription_ = {};
}

void BotPlayerController::Update() {
  UpdateShooting();
  const Player* fighter = player();
  if (!fighter) return;
  ShowGoal();
  if (fighter->isDead() || !activated_) return;
  UpdateChestTrip();
  UpdateWaypoints();
  const double now = Engine::Time::time();
  if (now - lastTargetCheckTime_ > Config().bots.targetSearchingFrequency) {
    lastTargetCheckTime_ = now;
    if (fighter->coins() >= 2 && m_bestTargetPriority <= Priority::Coin2) CheckForChestTarget();
    CheckForPlayerTarget();
    SearchForCollectible();
    ComputeShootAxis();
  } else {
    AimAtTarget();
  }
  GoToDestination();
  TrackProgress();
}

// --- Goals ----------------------------------------------------------------------------------------------

PlayerUI::Goal BotPlayerController::goal() const {
  const Player* fighter = player();
  if (!fighter || fighter->isDead() || !activated_) return PlayerUI::Goal::None;
  if (shootTarget_ && shootTarget_->CompareTag("Player")) return PlayerUI::Goal::Fight;
  if (targetChest_) return PlayerUI::Goal::Chest;
  if (targetCollectible_) return PlayerUI::Goal::Pickup;
  return PlayerUI::Goal::None;
}

// The overhead display says what the bot is after, so a player can read the rivals at a glance.
void BotPlayerController::ShowGoal() const {
  if (PlayerUI* display = player()->UI.get()) display->setGoal(goal());
}

void BotPlayerController::UpdateChestTrip() {
  const Player* fighter = player();
  // A chest filled up by others on the way takes no more coins: the trip goes to another one.
  if (targetChest_ && targetChest_->full()) {
    targetChest_.reset();
    m_path.reset();
    if (m_bestTargetPriority == Priority::ChestLow) m_bestTargetPriority = Priority::None;
    if (lastDestinationNode) m_destination = lastDestinationNode->randomPosition();
  }
  if (!m_path) {
    if (static_cast<float>(fighter->coins()) > Config().bots.minCoinsToGoToChest && !targetChest_) {
      ResetTargetCollectible();
      targetChest_ = NearestChest();
      if (targetChest_ && lastDestinationNode) {
        m_path = Pathfinding::Nav::FindPath(lastDestinationNode.get(), targetChest_->destinationNode());
        if (m_path && m_path->nodes().size() >= 2) lastDestinationNode = m_path->GetNext();
      }
    } else if (targetChest_ && fighter->coins() == 0) {
      targetChest_.reset();
      m_path.reset();
      if (lastDestinationNode) m_destination = lastDestinationNode->randomPosition();
    }
  } else if (m_path->isCompleted()) {
    m_path.reset();
    if (targetChest_) m_destination = targetChest_->transform().position();
  }
}

void BotPlayerController::UpdateWaypoints() {
  if (targetCollectible_ || glm::distance(player()->position(), m_destination) >= kWaypointReach) return;
  Pathfinding::NavNode* next = nullptr;
  if (m_path) {
    next = m_path->GetNext();
    if (next)
      lastDestinationNode = next;
    else
      next = lastDestinationNode.get();
  } else if (lastDestinationNode) {
    next = lastDestinationNode->GetRandomNext();
    if (next) lastDestinationNode = next;
  }
  if (next) m_destination = next->randomPosition();
}

void BotPlayerController::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (!other.CompareTag("NavNode")) return;
  auto* node = other.GetComponent<Pathfinding::NavNode>();
  if (!node) return;
  lastDestinationNode = node;
  if (!targetCollectible_ && !targetChest_) TakeNode(node->GetRandomNext());
}

void BotPlayerController::TakeNode(Pathfinding::NavNode* node) {
  if (!node) return;
  lastDestinationNode = node;
  m_destination = node->randomPosition();
}

void BotPlayerController::ResetTarget() {
  ResetTargetCollectible();
  m_bestTargetPriority = m_path ? Priority::ChestHigh : Priority::None;
  if (lastDestinationNode) m_destination = lastDestinationNode->randomPosition();
}

void BotPlayerController::ResetTargetCollectible() {
  targetSubscription_ = {};
  targetCollectible_.reset();
}

void BotPlayerController::OnCollect(ACollectible* pickup) {
  ACollectible* target = targetCollectible_.get();
  if (!target) return;
  const Player* fighter = player();
  if (pickup == target) {
    ResetTarget();
  } else if (target->type() == ACollectible::Type::Heart && fighter &&
             fighter->health() >= fighter->maxHealth()) {
    ResetTarget();
  }
}

Props::Chest* BotPlayerController::NearestChest() const {
  const AGameSceneManager* match = AGameSceneManager::current();
  return match ? match->GetNearestChest(player()->position()) : nullptr;
}

// --- Target checks --------------------------------------------------------------------------------------

bool BotPlayerController::WallBetween(glm::vec2 from, glm::vec2 to) const {
  const glm::vec2 way = to - from;
  const float distance = glm::length(way);
  if (!(distance > 0.0f)) return false;
  return static_cast<bool>(Engine::Physics2D::Raycast(from, way, distance, Config().game.whatIsWall));
}

void BotPlayerController::CheckForChestTarget() {
  Props::Chest* chest = NearestChest();
  if (!chest || WallBetween(player()->position(), chest->transform().position())) return;
  m_bestTargetPriority = Priority::ChestLow;
  ResetTargetCollectible();
  targetChest_ = chest;
  m_destination = chest->transform().position();
}

void BotPlayerController::CheckForPlayerTarget() {
  const Player* fighter = player();
  const GameConfig::GameSettings& game = Config().game;
  float best = Config().bots.detectionRange;
  shootTarget_.reset();
  const Engine::LayerMask mask{game.whatIsPlayer.value | game.whatIsBox.value | game.whatIsEnemy.value};
  const glm::vec2 position = fighter->position();
  const glm::vec2 pivot = fighter->shotPivot();
  Engine::ScratchVector<Engine::Collider2D*> candidates;
  Engine::Physics2D::OverlapCircleAll(position, best, *candidates, mask);
  for (Engine::Collider2D* candidate : *candidates) {
    if (shootTarget_ && shootTarget_->CompareTag("Player") &&
        (candidate->CompareTag("Box") || candidate->CompareTag("Enemy")))
      continue;
    const glm::vec2 at = candidate->transform().position();
    const float distance = glm::distance(at, position);
    if (distance >= best) continue;
    if (candidate->attachedRigidbody() && candidate->attachedRigidbody() == fighter->rigidbody()) continue;
    if (WallBetween(pivot, at)) continue;
    shootTarget_ = candidate;
    best = distance;
  }
}

std::optional<Priority> BotPlayerController::PriorityOf(ACollectible::Type type, std::int32_t value,
                                                        Priority p, const Needs& needs) {
  switch (type) {
    case ACollectible::Type::Coin:
      if (!(p <= Priority::Coin5)) return std::nullopt;
      if (value == 10) return Priority::Coin10;
      if (value == 5 && p <= Priority::ChestLow) return Priority::Coin5;
      if (value == 2 && p <= Priority::Coin1) return Priority::Coin2;
      if (value == 1 && p == Priority::None) return Priority::Coin1;
      return std::nullopt;
    case ACollectible::Type::Heart:
      if (needs.health < 10) return value > 10 ? Priority::LowHealth2 : Priority::LowHealth1;
      if (needs.health < needs.maxHealth / 2 && p <= Priority::HighHealth1)
        return value > 10 ? Priority::HighHealth2 : Priority::HighHealth1;
      if (needs.health < needs.maxHealth - 10 && p <= Priority::Coin1)
        return value > 10 ? Priority::Coin2 : Priority::Coin1;
      return std::nullopt;
    case ACollectible::Type::Weapon:
      if (!(p <= Priority::HighHealth2)) return std::nullopt;
      if (needs.holdsDefaultWeapon) return Priority::SameWeapon;
      if (static_cast<float>(needs.ammo) / static_cast<float>(needs.maxAmmo) < 0.1f)
        return Priority::OtherWeapon;
      return std::nullopt;
    case ACollectible::Type::PowerUp:
      if (p <= Priority::Coin10) return Priority::PowerUp;
      return std::nullopt;
  }
  return std::nullopt;
}

void BotPlayerController::SearchForCollectible() {
  const Player* fighter = player();
  const Weapons::AWeapon* weapon = fighter->weapon();
  const Needs needs{fighter->health(), fighter->maxHealth(), !weapon || weapon->isDefaultWeapon(),
                    weapon ? weapon->ammo() : -1, weapon ? weapon->maxAmmo() : -1};
  const glm::vec2 pivot = fighter->shotPivot();
  ACollectible* candidate = nullptr;
  Engine::ScratchVector<Engine::Collider2D*> inReach;
  Engine::Physics2D::OverlapCircleAll(fighter->position(), Config().bots.detectionRange, *inReach,
                                      Config().game.whatIsCollectible);
  for (Engine::Collider2D* collider : *inReach) {
    if (Priority::LowHealth2 <= m_bestTargetPriority) break;
    auto* pickup = collider->GetComponentInParent<ACollectible>();
    if (!pickup || !pickup->isCollectable()) continue;
    // The wall test is the costly one: only for a pickup that would be chosen.
    const std::optional<Priority> priority =
        PriorityOf(pickup->type(), PickupValue(*pickup), m_bestTargetPriority, needs);
    if (!priority || WallBetween(pivot, pickup->transform().position()) || ClaimedByNearerBot(*pickup))
      continue;
    m_bestTargetPriority = *priority;
    candidate = pickup;
  }
  if (!candidate) return;
  ResetTargetCollectible();
  targetCollectible_ = candidate;
  targetSubscription_ = candidate->onCollected.Subscribe([this] { ResetTarget(); });
  m_destination = candidate->transform().position();
}

// Another bot nearer to the pickup and already going for it will take it first: chasing it too would only
// bring the two together.
bool BotPlayerController::ClaimedByNearerBot(const ACollectible& pickup) const {
  const glm::vec2 at = pickup.transform().position();
  std::array<Engine::Collider2D*, kMaxNeighbours> near{};
  const int count =
      Engine::Physics2D::OverlapCircleNonAlloc(at, glm::distance(player()->position(), at), near,
                                               Config().game.whatIsPlayer, Engine::QueryTriggers::Ignore);
  for (int i = 0; i < count; ++i) {
    const auto* other = near[static_cast<std::size_t>(i)]->GetComponentInParent<BotPlayerController>();
    if (other && other != this && other->targetCollectible_.get() == &pickup) return true;
  }
  return false;
}

glm::vec2 BotPlayerController::InterceptDirection(glm::vec2 pivot, glm::vec2 position, glm::vec2 velocity,
                                                  float shotSpeed) {
  const glm::vec2 r = position - pivot;
  float t = 0.0f;
  if (glm::dot(velocity, velocity) > 0.0f && shotSpeed > 0.0f) {
    const float a = glm::dot(velocity, velocity) - shotSpeed * shotSpeed;
    if (a != 0.0f) {
      const float b = 2.0f * glm::dot(velocity, r);
      const float c = glm::dot(r, r);
      const float root = std::sqrt(b * b - 4.0f * a * c);
      const float t1 = (-b + root) / (2.0f * a);
      const float t2 = (-b - root) / (2.0f * a);
      // The earliest meeting still ahead; none ahead (or none at all) means no shot can meet the target.
      if (t1 > 0.0f && (t1 < t2 || !(t2 > 0.0f)))
        t = t1;
      else if (t2 > 0.0f)
        t = t2;
      else
        return {0.0f, 0.0f};
    }
  }
  return position + velocity * t - pivot;
}

glm::vec2 BotPlayerController::GetDirToTarget() const {
  const Engine::Collider2D* target = shootTarget_.get();
  if (!target) return {0.0f, 0.0f};
  const glm::vec2 pivot = player()->shotPivot();
  const glm::vec2 position = target->transform().position();
  const Engine::Rigidbody2D* body = target->attachedRigidbody();
  if (!body) return position - pivot;
  const Weapons::AWeapon* weapon = player()->weapon();
  return InterceptDirection(pivot, position, body->velocity(), weapon ? weapon->bulletSpeed() : 0.0f);
}

std::int32_t BotPlayerController::ScatterDegrees(std::int32_t level, Difficulty difficulty) {
  const std::int32_t plain = Config().bots.precisionLossPerLevel * (Config().game.playerMaxLevel - level + 1);
  return static_cast<std::int32_t>(
      std::lround(static_cast<float>(plain) * TuningOf(difficulty).scatterScale));
}

void BotPlayerController::ComputeShootAxis() {
  const Difficulty difficulty = CurrentDifficulty();
  // A new target is fired at only after the difficulty's reaction delay.
  if (shootTarget_.get() != seenTarget_.get()) {
    seenTarget_ = shootTarget_;
    seenSince_ = Engine::Time::time();
  }
  const std::int32_t scatter = ScatterDegrees(player()->level(), difficulty);
  // Drawn only with something to fire at: a draw at every check would shift all later draws of the match.
  const bool fires =
      !IsZero(GetDirToTarget()) && Engine::Time::time() - seenSince_ >= TuningOf(difficulty).reactionDelay;
  aimOffset_ = scatter > 0 && fires ? Engine::Random::Range(-scatter, scatter) : 0;
  AimAtTarget();
}

// The check picks the target and the scatter; between checks the aim keeps following the target, turning
// towards it at bots.aimLerpSpeed. Held still until the next check, the aim of any level drifted off a moving
// fighter within a fraction of a second, and the level's scatter stopped mattering.
void BotPlayerController::AimAtTarget() {
  glm::vec2 dir = GetDirToTarget();
  if (Engine::Time::time() - seenSince_ < TuningOf(CurrentDifficulty()).reactionDelay) dir = {0.0f, 0.0f};
  if (aimOffset_ != 0 && !IsZero(dir))
    dir = Helpers::GeometryHelper::Rotate(dir, static_cast<float>(aimOffset_));
  const glm::vec2 current = shootAxis();
  if (!IsZero(dir) && !IsZero(current) && AngleBetween(dir, current) < 90.0f) {
    const float fraction = std::clamp(Engine::Time::deltaTime() * Config().bots.aimLerpSpeed, 0.0f, 1.0f);
    dir = current + (dir - current) * fraction;
  }
  SetShootAxis(NormalizedOrZero(dir));
}

// --- Movement -------------------------------------------------------------------------------------------

void BotPlayerController::GoToDestination() {
  glm::vec2 to = m_destination - player()->position();
  const glm::vec2 current = moveAxis();
  if (glm::length(to) > kTurnCircle && !IsZero(current) && AngleBetween(to, current) < 120.0f) {
    const float fraction =
        std::clamp(Engine::Time::deltaTime() * Config().bots.directionLerpSpeed, 0.0f, 1.0f);
    to = current + (NormalizedOrZero(to) - current) * fraction;
  }
  SetMoveAxis(NormalizedOrZero(AvoidObstacles(KeepApart(NormalizedOrZero(to)))));
}

Engine::RaycastHit2D BotPlayerController::CastBody(glm::vec2 from, glm::vec2 direction, float distance,
                                                   Engine::LayerMask mask) const {
  const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(player()->m_bodyCollider.get());
  const glm::vec2 centre = from + (circle ? circle->offset() : glm::vec2(0.0f));
  const float radius = circle ? std::max(circle->radius() - kBodySlack, kBodySlack) : kThinnestBody;
  return Engine::Physics2D::CircleCast(centre, radius, direction, distance, mask,
                                       Engine::QueryTriggers::Ignore);
}

// A wall, crate or bug just ahead takes away the part of the walk that pushes into it, so the bot slides
// along. Where the slide is blocked too (a corner, a crate against a wall, bugs pressing in), the bot turns
// to the free way nearest the one it wants, trying the slide's side first; boxed in on every side, it
// pushes where there is the most room.
glm::vec2 BotPlayerController::AvoidObstacles(glm::vec2 axis) const {
  if (IsZero(axis)) return axis;
  const glm::vec2 from = player()->position();
  const Engine::LayerMask mask = ObstacleMask();
  const Engine::RaycastHit2D hit = CastBody(from, axis, kLookAhead, mask);
  if (!hit) return axis;
  glm::vec2 roomiest = axis;
  float room = hit.distance;
  const auto free = [&](glm::vec2 way) {
    const Engine::RaycastHit2D ahead = CastBody(from, way, kLookAhead, mask);
    if (ahead && ahead.distance > room) {
      roomiest = way;
      room = ahead.distance;
    }
    return !ahead;
  };
  const float into = glm::dot(axis, hit.normal);
  const glm::vec2 slide = into < 0.0f ? NormalizedOrZero(axis - hit.normal * into) : axis;
  if (!IsZero(slide) && free(slide)) return slide;
  const glm::vec2 right{axis.y, -axis.x};
  const float firstTurn = glm::dot(slide, right) > 0.0f ? -1.0f : 1.0f;
  for (const float detour : kDetours) {
    for (const float turn : {firstTurn, -firstTurn}) {
      const glm::vec2 way = Helpers::GeometryHelper::Rotate(axis, detour * turn);
      if (free(way)) return way;
    }
  }
  return roomiest;
}

// Other fighters nearer than kPersonalSpace push the walk away, the more the nearer, and one ahead is
// passed on the right, so bots spread out instead of pressing together at a shared goal.
glm::vec2 BotPlayerController::KeepApart(glm::vec2 axis) const {
  if (IsZero(axis)) return axis;
  const Player* fighter = player();
  std::array<Engine::Collider2D*, kMaxNeighbours> near{};
  const int count = Engine::Physics2D::OverlapCircleNonAlloc(
      fighter->position(), kPersonalSpace, near, Config().game.whatIsPlayer, Engine::QueryTriggers::Ignore);
  const glm::vec2 right{axis.y, -axis.x};
  glm::vec2 push{0.0f, 0.0f};
  for (int i = 0; i < count; ++i) {
    const Engine::Rigidbody2D* body = near[static_cast<std::size_t>(i)]->attachedRigidbody();
    if (!body || body == fighter->rigidbody()) continue;
    const glm::vec2 away = fighter->position() - body->position();
    const float distance = glm::length(away);
    if (!(distance > 0.0f)) continue;
    const float closeness = std::max(0.0f, 1.0f - distance / kPersonalSpace);
    const float ahead = std::max(0.0f, -glm::dot(axis, away / distance));
    push += (away / distance * kApartWeight + right * (ahead * kPassWeight)) * closeness;
  }
  return IsZero(push) ? axis : axis + push;
}

// Stuck rule: no progress for kStuckTime means a wall, a prop or a crowd is in the way. The bot drops its
// goal and walks to the nearest waypoint it has a clear way to, from where its goals are planned again;
// still stuck after another kStuckTime, it tries again. The still time counts on until it really moves.
void BotPlayerController::TrackProgress() {
  const glm::vec2 position = player()->position();
  if (glm::distance(position, progressAnchor_) >= kProgressStep) {
    progressAnchor_ = position;
    stillFor_ = 0.0f;
    escapes_ = 0;
    return;
  }
  stillFor_ += Engine::Time::deltaTime();
  longestStill_ = std::max(longestStill_, stillFor_);
  if (stillFor_ < kStuckTime * static_cast<float>(escapes_ + 1)) return;
  ++escapes_;
  ResetTargetCollectible();
  targetChest_.reset();
  m_path.reset();
  m_bestTargetPriority = Priority::None;
  // Stuck again, the waypoint tried last is left out: it was no way out.
  Pathfinding::NavNode* node = NearestOpenNode(escapes_ > 1 ? lastDestinationNode.get() : nullptr);
  if (!node && lastDestinationNode) node = lastDestinationNode->GetRandomNext();
  TakeNode(node);
}

// The nearest waypoint, other than `skipped` and the one the bot stands on, that its body can walk to in a
// straight line past walls and crates.
Pathfinding::NavNode* BotPlayerController::NearestOpenNode(const Pathfinding::NavNode* skipped) const {
  const glm::vec2 position = player()->position();
  Pathfinding::NavNode* nearest = nullptr;
  float best = 0.0f;
  for (const auto& entry : Pathfinding::Nav::nodes()) {
    Pathfinding::NavNode* node = entry.get();
    if (!node || node == skipped) continue;
    const glm::vec2 way = node->position() - position;
    const float distance = glm::length(way);
    if (distance < node->radius() || (nearest && distance >= best)) continue;
    if (CastBody(position, way, distance - node->radius(), StandingMask())) continue;
    nearest = node;
    best = distance;
  }
  return nearest;
}

}  // namespace Game::Entities::Components::Controllers
