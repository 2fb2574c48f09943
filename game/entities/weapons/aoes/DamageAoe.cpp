/*
 * Turns trigger contacts into damage over time. Colliders that enter or leave are resolved to a
 * HitTarget and added to or taken from m_touchedTargets, and each physics step hands that set one
 * step's share of damage. Configure supplies the owner and the damage value that the step amount
 * is built from, and the same owner decides how contacts are classified. Start sees to the sprite,
 * the timed end and the parent object.
 */
#include "game/entities/weapons/aoes/DamageAoe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/match/GameEntities.h"

namespace Game::Entities::Aoes {

ENGINE_REGISTER_TYPE(DamageAoe, Engine::Behaviour);

namespace {
Engine::Routine DestroyAfter(Engine::GameObject& object, float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  Engine::Destroy(&object);
}
}  // namespace

void DamageAoe::Describe(Engine::TypeBuilder<DamageAoe>& type) {
  type.field("m_lifeTime", &DamageAoe::m_lifeTime)
      .field("m_ennemyColor", &DamageAoe::m_ennemyColor)
      .field("m_renderer", &DamageAoe::m_renderer);
}

void DamageAoe::Start() {
  ShowRandomSprite();
  StartRoutine(DestroyAfter(gameObject(), m_lifeTime));
  Engine::GameObject* container = GameEntities::bullets();
  if (container && transform().parent() != &container->transform())
    transform().SetParent(&container->transform(), true);
}

void DamageAoe::ShowRandomSprite() {
  Engine::SpriteRenderer* renderer = m_renderer.get();
  if (!renderer || !GameManager::isInitialized()) return;
  const auto& sprites = GameManager::assets().splasherSprites;
  if (!sprites.empty()) {
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())));
    renderer->setSprite(Engine::Sprite::Find(sprites[pick]));
  }
  // The flips are drawn independently and also apply when the sprite list is empty, so even a
  // single image gives four looks.
  renderer->setFlipX(Engine::Random::value() < 0.5f);
  renderer->setFlipY(Engine::Random::value() < 0.5f);
}

void DamageAoe::Configure(const Bullets::ShotOwner& owner, std::int32_t damages) {
  owner_ = owner;
  damages_ = damages;
  m_damagePerTick = PerStepDamage();
  // Only a bot's area is recoloured and raised. The raise is relative to the current order, so a
  // second call would lift it again.
  if (!owner.isBot() || !m_renderer) return;
  m_renderer->setColor(m_ennemyColor);
  m_renderer->setSortingOrder(m_renderer->sortingOrder() + 1);
}

float DamageAoe::PerStepDamage() const {
  // With a 0.02 s step, 50 damages and a bonus of 0.5 this gives 0.02 * 50 * 1.5 = 1.5 per step,
  // or 75 a second.
  return Engine::Time::fixedDeltaTime() * static_cast<float>(damages_) * (1.0f + owner_.bonusFireRate());
}

void DamageAoe::FixedUpdate() {
  m_damagePerTick = PerStepDamage();
  m_touchedTargets.DamageStep(owner_, m_damagePerTick);
}

void DamageAoe::OnTriggerEnter2D(Engine::Collider2D& other) {
  m_touchedTargets.Enter(Bullets::HitTarget::Of(other, owner_));
}

void DamageAoe::OnTriggerExit2D(Engine::Collider2D& other) {
  m_touchedTargets.Exit(Bullets::HitTarget::Of(other, owner_));
}

}  // namespace Game::Entities::Aoes
