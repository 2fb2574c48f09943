/*
 * Stores deposited coins and keeps gauge, fill state and sprite in step with them. Changes of the
 * count pass through setCoins, which derives the state, lets SetState announce a full chest and
 * then has RefreshLook choose the sprite. RefreshLook also reads m_open, which a deposit sets and
 * the fighter's leaving clears.
 */
#include "game/entities/props/Chest.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/pathfinding/NavNode.h"

namespace Game::Entities::Props {

ENGINE_REGISTER_TYPE(Chest, Engine::Behaviour);

void Chest::Describe(Engine::TypeBuilder<Chest>& type) {
  type.field("m_animator", &Chest::m_animator)
      .field("m_renderer", &Chest::m_renderer)
      .field("m_destinationNode", &Chest::m_destinationNode)
      .field("m_fullSprite", &Chest::m_fullSprite)
      .field("m_closedSprite", &Chest::m_closedSprite)
      .field("m_stateSprites", &Chest::m_stateSprites)
      .field("m_valueGauge", &Chest::m_valueGauge)
      .field("m_gaugeNormalColor", &Chest::m_gaugeNormalColor)
      .field("m_gaugeFullColor", &Chest::m_gaugeFullColor);
}

void Chest::Start() {
  if (GameManager::isInitialized()) {
    const auto& capacities = GameManager::config().game.chestCapacityPerLevel;
    const auto level = static_cast<std::size_t>(GameManager::datas().chestCapacityUpgradeLevel());
    // A level past the end of the table keeps the default capacity.
    if (level < capacities.size()) m_maxCoins = capacities[level];
  }
  // Setting the same count again recomputes gauge and state for the capacity just read.
  setCoins(m_coins);
}

void Chest::OnTriggerExit2D(Engine::Collider2D& other) {
  const Engine::Rigidbody2D* body = other.attachedRigidbody();
  const Engine::GameObject& owner = body ? body->gameObject() : other.gameObject();
  if (owner.tag() != "Player") return;
  m_open = false;
  RefreshLook();
}

std::int32_t Chest::AddCoins(std::int32_t coins) {
  if (full()) return coins;
  if (coins > 0) {
    // Opened before the count changes, because setCoins refreshes the look. A depositor with 7
    // coins gets 6 back.
    m_open = true;
    setCoins(m_coins + 1);
    if (m_animator) m_animator->SetTrigger("AddCoin");
    return coins - 1;
  }
  m_open = false;
  RefreshLook();
  return 0;
}

void Chest::ResetChest() {
  StopAllRoutines();
  setCoins(0);
  if (m_animator) m_animator->SetBool("Full", false);
}

void Chest::setCoins(std::int32_t value) {
  m_coins = value;
  // Capacity 0 counts as full: the gauge shows it full rather than collapsing to nothing.
  const float ratio = m_maxCoins > 0 ? static_cast<float>(value) / static_cast<float>(m_maxCoins) : 1.0f;
  if (m_valueGauge) {
    if (Engine::Transform* gauge = m_valueGauge->transform().parent()) gauge->setLocalScale({ratio, 1.0f});
  }
  // Integer quarters: of 150, 37 coins give 0, 38 give 1, 149 give 3 and 150 gives 4. The 64-bit
  // product keeps large counts from overflowing.
  SetState(m_maxCoins > 0 ? static_cast<std::int32_t>(static_cast<std::int64_t>(value) * 4 / m_maxCoins)
                          : kFullState);
  if (m_valueGauge) m_valueGauge->setColor(m_state == kFullState ? m_gaugeFullColor : m_gaugeNormalColor);
  RefreshLook();
}

Pathfinding::NavNode* Chest::destinationNode() const {
  return m_destinationNode.get();
}

void Chest::SetState(std::int32_t value) {
  // Returning on an unchanged state keeps onChestFull to one call per filling; emptying the chest
  // leaves the full state and so arms it again.
  if (value == m_state) return;
  m_state = value;
  if (m_state != kFullState) return;
  if (m_animator) m_animator->SetBool("Full", true);
  onChestFull.Raise(this);
}

void Chest::RefreshLook() {
  if (!m_renderer) return;
  // Full wins over open, and a missing sprite leaves the current one in place.
  const Engine::AssetRef<Engine::Sprite>* look = &m_closedSprite;
  if (full()) {
    look = &m_fullSprite;
  } else if (m_open && m_state >= 0 && static_cast<std::size_t>(m_state) < m_stateSprites.size()) {
    look = &m_stateSprites[static_cast<std::size_t>(m_state)];
  }
  if (look->asset) m_renderer->setSprite(look->asset);
}

}  // namespace Game::Entities::Props
