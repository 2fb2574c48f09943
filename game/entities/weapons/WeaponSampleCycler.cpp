/*
 * Runs a small firing range around the local player. The first Update that finds a player records
 * the bench origin, builds the box and hands over the first weapon; later ones replace a missing
 * target and react to Tab. In automatic mode AutoFire shoots each frame, times the turn with
 * turnTime_ and requests one screenshot per turn, remembered in shotTaken_. HoldNext starts a new
 * turn by resetting both.
 */
#include "game/entities/weapons/WeaponSampleCycler.h"

#include <spdlog/spdlog.h>
#include <filesystem>
#include <glm/geometric.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TagsAndLayers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/enemies/TargetDummy.h"
#include "game/entities/props/Box.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/GameEntities.h"
#include "game/types/Identifiers.h"

namespace Game::Entities::Weapons {

ENGINE_REGISTER_TYPE(WeaponSampleCycler, Engine::Behaviour);

namespace {
constexpr glm::vec2 kTargetOffset{2.4f, 0.5f};
constexpr glm::vec2 kBoxOffset{1.6f, -0.9f};

Engine::SpriteRenderer* AddSprite(Engine::GameObject& object, const std::string& sprite) {
  auto* renderer = object.AddComponent<Engine::SpriteRenderer>();
  renderer->setSprite(Engine::Sprite::Find(sprite));
  renderer->setSortingOrder(3);
  return renderer;
}
// Tells whether there is something worth photographing: an effect whose name starts with
// "Explosion", or a live bullet whose range() exceeds 0.8.
bool ShotInFlight() {
  if (const Engine::GameObject* effects = GameEntities::effects())
    for (const Engine::Transform* child : effects->transform().children())
      if (child->gameObject().name().starts_with("Explosion")) return true;
  const Engine::GameObject* bullets = GameEntities::bullets();
  if (!bullets) return false;
  for (const Engine::Transform* child : bullets->transform().children()) {
    const auto* bullet = child->gameObject().GetComponent<Bullets::Bullet>();
    if (bullet && !bullet->isDestroyed() && bullet->range() > 0.8f) return true;
  }
  return false;
}
}  // namespace

void WeaponSampleCycler::Describe(Engine::TypeBuilder<WeaponSampleCycler>& type) {
  type.field("m_level", &WeaponSampleCycler::m_level)
      .field("m_targetHealth", &WeaponSampleCycler::m_targetHealth)
      .field("m_autoSeconds", &WeaponSampleCycler::m_autoSeconds)
      .field("m_screenshotDir", &WeaponSampleCycler::m_screenshotDir);
}

void WeaponSampleCycler::Update() {
  Player* player = Player::localPlayer();
  if (!player) return;
  // SetUp must come before PlaceTarget, which positions the target from benchOrigin_.
  if (!ready_) SetUp(*player);
  if (!target_) PlaceTarget();
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Tab)) HoldNext(*player);
  if (m_autoSeconds > 0.0f) AutoFire(*player);
}

void WeaponSampleCycler::SetUp(Player& player) {
  ready_ = true;
  // Fixed once, so the box and each new target keep their places however far the player walks.
  benchOrigin_ = player.position();
  auto* object = Engine::GameObject::Create("SampleBox");
  object->transform().setPosition(benchOrigin_ + kBoxOffset);
  object->setTag("Box");
  object->setLayer(Engine::TagsAndLayers::NameToLayer("Box"));
  auto* collider = object->AddComponent<Engine::BoxCollider2D>();
  collider->m_size = {0.6f, 0.5f};
  collider->Refresh();
  auto* box = object->AddComponent<Props::Box>();
  box->m_collider = collider;
  box->m_renderer = AddSprite(*object, "sprites/arena/boxes/box_0_FullHealth.svg");
  box->m_respawnDelay = 1.5f;
  HoldNext(player);
}

void WeaponSampleCycler::PlaceTarget() {
  auto* object = Engine::GameObject::Create("TargetBug");
  object->transform().setPosition(benchOrigin_ + kTargetOffset);
  object->setTag("Enemy");
  object->setLayer(Engine::TagsAndLayers::NameToLayer("Enemy"));
  auto* body = object->AddComponent<Engine::Rigidbody2D>();
  // The large mass, strong drag and fixed rotation keep the target close to its spot when
  // something pushes it.
  body->setMass(1000.0f);
  body->setDrag(50.0f);
  body->setFixedRotation(true);
  object->AddComponent<Engine::CircleCollider2D>()->setRadius(0.3f);
  AddSprite(*object, "sprites/bugs/spider_move_0.svg");
  auto* dummy = object->AddComponent<Enemies::TargetDummy>();
  // The health is assigned before the explicit Awake call below, so Awake runs with the configured
  // value.
  dummy->m_maxHealth = m_targetHealth;
  dummy->Awake();
  target_ = dummy;
}

void WeaponSampleCycler::HoldNext(Player& player) {
  const auto& weapons = GameManager::assets().weapons;
  // kind_ starts at -1, so the first call selects entry 0; after the last entry it wraps round to
  // 0.
  kind_ = (kind_ + 1) % static_cast<std::int32_t>(weapons.size());
  const auto& levels = weapons[static_cast<std::size_t>(kind_)].levels;
  // A kind without levels leaves the player's weapon and turnTime_ as they are, so automatic mode
  // moves on to the following kind in the next frame.
  if (levels.empty()) return;
  // Caps the level at the highest one the kind has: m_level 2 with only two levels picks index 1.
  const auto level =
      static_cast<std::size_t>(std::min<std::int32_t>(m_level, static_cast<std::int32_t>(levels.size()) - 1));
  player.HoldNewWeapon(levels[level]);
  turnTime_ = 0.0f;
  shotTaken_ = false;
  spdlog::info("WeaponSampleCycler: {} level {}", Engine::EnumToString(static_cast<Types::WeaponId>(kind_)),
               level);
}

void WeaponSampleCycler::AutoFire(Player& player) {
  turnTime_ += Engine::Time::deltaTime();
  if (turnTime_ >= m_autoSeconds) {
    HoldNext(player);
    return;
  }
  // Recomputed from the player's current position, so the aim stays on the target's starting place
  // while the player moves.
  const glm::vec2 toTarget = benchOrigin_ + kTargetOffset - player.position();
  player.Shoot(glm::normalize(toTarget));
  // With m_autoSeconds at 4, nothing is captured before 2 s. From then on the first frame with a
  // shot in flight is taken, and from 3.6 s any frame will do.
  if (shotTaken_ || turnTime_ < m_autoSeconds * 0.5f || m_screenshotDir.empty()) return;
  // Mid-fire: a shot on its way or a blast; the beam by the end of the turn.
  if (!ShotInFlight() && turnTime_ < m_autoSeconds * 0.9f) return;
  shotTaken_ = true;
  std::filesystem::create_directories(m_screenshotDir);
  const std::string kind = Engine::EnumToString(static_cast<Types::WeaponId>(kind_));
  // The index is padded to two digits so that the files sort in catalogue order: kind 3 starts
  // with "03_", kind 11 with "11_". The leading digit is only 0 or 1, which covers kinds up to 19.
  Engine::Screenshot::Capture(m_screenshotDir + "/" + std::to_string(kind_ < 10 ? 0 : 1) +
                              std::to_string(kind_ % 10) + "_" + kind + ".png");
}

}  // namespace Game::Entities::Weapons
