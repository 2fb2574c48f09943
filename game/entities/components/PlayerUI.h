#pragma once
// Game::Entities::Components::PlayerUI: the small display floating over a fighter (its canvas lives in the
// fighter template's "UI" object and follows the fighter): the life bar always, the nickname in upper case
// for a bot, the carried coins for the local fighter, the rank icon of the fighter's level, and for a bot
// an icon of what it is after (fighting, carrying coins to a chest, fetching a pickup). The fighter
// drives it through the setters; each keeps its value for the queries. "LevelUp" (a level above 0) and
// "CoinUp" fire on m_animator.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Game::UI {
class UIPlayerCoins;
class UIPlayerLifeBar;
}  // namespace Game::UI

namespace Game::Entities::Components {

class PlayerUI : public Engine::Behaviour {
 public:
  enum class Goal : std::int32_t { None, Pickup, Chest, Fight };

  Engine::Ref<Engine::UI::Text> m_nickname;
  Engine::Ref<Game::UI::UIPlayerLifeBar> m_lifeBar;
  Engine::Ref<Engine::UI::Image> m_rank;
  Engine::Ref<Game::UI::UIPlayerCoins> m_coins;
  Engine::Ref<Engine::Animator> m_animator;
  Engine::Ref<Engine::UI::Image> m_goal;
  std::string m_pickupGoalIcon, m_chestGoalIcon, m_fightGoalIcon;

  static void Describe(Engine::TypeBuilder<PlayerUI>& type);

  void setIsLocalPlayer(bool value);
  void setNickanme(const std::string& value);
  void setMaxHealth(std::int32_t value);
  void setHealth(std::int32_t value);
  void setRank(std::int32_t level);
  void setCoins(std::int32_t value);
  void setShielded(bool value);
  void setGoal(Goal value);

  [[nodiscard]] bool isLocalPlayer() const { return isLocalPlayer_; }
  [[nodiscard]] const std::string& nickanme() const { return nickanme_; }
  [[nodiscard]] std::int32_t maxHealth() const { return maxHealth_; }
  [[nodiscard]] std::int32_t health() const { return health_; }
  [[nodiscard]] std::int32_t rank() const { return rank_; }
  [[nodiscard]] std::int32_t coins() const { return coins_; }
  [[nodiscard]] bool shielded() const { return shielded_; }
  [[nodiscard]] Goal goal() const { return goal_; }

 private:
  bool isLocalPlayer_ = false;
  std::string nickanme_;
  std::int32_t maxHealth_ = 0;
  std::int32_t health_ = 0;
  std::int32_t rank_ = 0;
  std::int32_t coins_ = 0;
  bool shielded_ = false;
  Goal goal_ = Goal::None;
};

}  // namespace Game::Entities::Components
