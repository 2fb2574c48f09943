#pragma once
// Game::Entities::Components::Controllers::BotPlayerController: the computer fighter's mind. Its presence
// tells the fighter at spawn that it is a bot. It wanders the waypoint graph from lastDestinationNode,
// walks to the pickups it sees by a fixed priority ladder, carries its coins to the nearest open chest
// (where a bot loses them), shoots at the nearest visible fighter, box or bug with lead, and aims the
// worse the lower its level.
//
// Decisions are taken every bots.targetSearchingFrequency seconds of game time; movement, and the aim at
// the chosen target with the scatter drawn at the last decision, follow every frame.
// Beyond the plain rules: the walk steers round walls, crates and bugs instead of pushing into them, a bot
// that has not moved for kStuckTime walks to the nearest waypoint it has a clear way to, bots keep a little
// apart, and the difficulty preference sets a reaction delay before a newly seen target is fired at and
// widens or narrows the aim scatter.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/entities/collectibles/ACollectible.h"
#include "game/entities/components/PlayerUI.h"
#include "game/entities/components/controllers/APlayerController.h"
#include "game/entities/components/controllers/BotDifficulty.h"
#include "game/entities/props/Chest.h"
#include "game/pathfinding/NavNode.h"
#include "game/pathfinding/Path.h"

namespace Game::Entities::Components::Controllers {

class BotPlayerController : public APlayerController {
 public:
  enum class BotPriority : std::int32_t {
    None = -1,
    Coin1 = 0,
    Coin2 = 1,
    ChestLow = 2,
    Coin5 = 3,
    Coin10 = 4,
    PowerUp = 5,
    HighHealth1 = 6,
    HighHealth2 = 7,
    SameWeapon = 8,
    OtherWeapon = 9,
    ChestHigh = 10,
    LowHealth1 = 11,
    LowHealth2 = 12,
  };

  // What the ladder needs to know of the bot itself.
  struct Needs {
    std::int32_t health = 0;
    std::int32_t maxHealth = 0;
    bool holdsDefaultWeapon = true;
    std::int32_t ammo = -1;
    std::int32_t maxAmmo = -1;
  };

  // Seconds without progress after which a bot gives up its goal and walks to a waypoint in sight.
  static constexpr float kStuckTime = 1.0f;

  Engine::Ref<Pathfinding::NavNode> lastDestinationNode;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

  [[nodiscard]] bool drivesBot() const override { return true; }
  [[nodiscard]] bool activated() const { return activated_; }
  [[nodiscard]] BotPriority bestTargetPriority() const { return m_bestTargetPriority; }
  [[nodiscard]] glm::vec2 destination() const { return m_destination; }
  [[nodiscard]] Collectibles::ACollectible* targetCollectible() const { return targetCollectible_.get(); }
  [[nodiscard]] Props::Chest* targetChest() const { return targetChest_.get(); }
  [[nodiscard]] Engine::Collider2D* shootTarget() const { return shootTarget_.get(); }
  [[nodiscard]] bool followsPath() const { return m_path.has_value(); }
  // What the bot is after, as its overhead display shows it: a fighter it shoots at, else its chest trip,
  // else the pickup it walks to; none while wandering, dead or not yet active.
  [[nodiscard]] PlayerUI::Goal goal() const;
  // The longest stretch of game time this bot, active and alive, has stood still.
  [[nodiscard]] float longestStill() const { return longestStill_; }

  // The ladder's priority for one visible pickup of `type` and `value` (coins and hearts), or none when
  // the bot at priority `current` skips it.
  [[nodiscard]] static std::optional<BotPriority> PriorityOf(Collectibles::ACollectible::Type type,
                                                             std::int32_t value, BotPriority current,
                                                             const Needs& needs);
  // The aim from `pivot` that meets a target at `position` moving at `velocity` with a shot of `shotSpeed`;
  // zero when no shot can meet it (it flees faster than the shot).
  [[nodiscard]] static glm::vec2 InterceptDirection(glm::vec2 pivot, glm::vec2 position, glm::vec2 velocity,
                                                    float shotSpeed);
  // The aim scatter in whole degrees for a fighter of `level`: draws fall in [-L, L - 1].
  [[nodiscard]] static std::int32_t ScatterDegrees(std::int32_t level, Difficulty difficulty);

  // Target checks, public so that tests can run one without waiting for the clock.
  void CheckForChestTarget();
  void CheckForPlayerTarget();
  void SearchForCollectible();
  void ComputeShootAxis();
  [[nodiscard]] glm::vec2 GetDirToTarget() const;

 private:
  void Activate() { activated_ = true; }
  void AimAtTarget();
  void UpdateChestTrip();
  void UpdateWaypoints();
  void GoToDestination();
  void TrackProgress();
  void TakeNode(Pathfinding::NavNode* node);
  void ShowGoal() const;
  void ResetTarget();
  void ResetTargetCollectible();
  void OnCollect(Collectibles::ACollectible* pickup);
  [[nodiscard]] glm::vec2 AvoidObstacles(glm::vec2 axis) const;
  [[nodiscard]] glm::vec2 KeepApart(glm::vec2 axis) const;
  [[nodiscard]] bool WallBetween(glm::vec2 from, glm::vec2 to) const;
  [[nodiscard]] Engine::RaycastHit2D CastBody(glm::vec2 from, glm::vec2 direction, float distance,
                                              Engine::LayerMask mask) const;
  [[nodiscard]] bool ClaimedByNearerBot(const Collectibles::ACollectible& pickup) const;
  [[nodiscard]] Props::Chest* NearestChest() const;
  [[nodiscard]] Pathfinding::NavNode* NearestOpenNode(const Pathfinding::NavNode* skipped) const;

  glm::vec2 m_destination{0.0f, 0.0f};
  BotPriority m_bestTargetPriority = BotPriority::None;
  std::optional<Pathfinding::Path> m_path;
  bool activated_ = false;
  double lastTargetCheckTime_ = 0.0;
  Engine::Ref<Engine::Collider2D> shootTarget_;
  Engine::Ref<Collectibles::ACollectible> targetCollectible_;
  Engine::Ref<Props::Chest> targetChest_;
  Engine::Subscription collectSubscription_;
  Engine::Subscription targetSubscription_;
  // Reaction delay: the target first seen at this time is fired at only once the delay has passed.
  Engine::Ref<Engine::Collider2D> seenTarget_;
  double seenSince_ = 0.0;
  // The scatter drawn at the last target check, in degrees, kept while the aim follows the target.
  std::int32_t aimOffset_ = 0;
  // Progress tracking for the stuck rule and the still-time figure.
  glm::vec2 progressAnchor_{0.0f, 0.0f};
  float stillFor_ = 0.0f;
  float longestStill_ = 0.0f;
  std::int32_t escapes_ = 0;
};

}  // namespace Game::Entities::Components::Controllers

template <>
struct Engine::EnumNames<Game::Entities::Components::Controllers::BotPlayerController::BotPriority> {
  using E = Game::Entities::Components::Controllers::BotPlayerController::BotPriority;
  static constexpr EnumEntry<E> entries[] = {
      {E::None, "None"},
      {E::Coin1, "Coin1"},
      {E::Coin2, "Coin2"},
      {E::ChestLow, "ChestLow"},
      {E::Coin5, "Coin5"},
      {E::Coin10, "Coin10"},
      {E::PowerUp, "PowerUp"},
      {E::HighHealth1, "HighHealth1"},
      {E::HighHealth2, "HighHealth2"},
      {E::SameWeapon, "SameWeapon"},
      {E::OtherWeapon, "OtherWeapon"},
      {E::ChestHigh, "ChestHigh"},
      {E::LowHealth1, "LowHealth1"},
      {E::LowHealth2, "LowHealth2"},
  };
};
