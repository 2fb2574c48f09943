/*
 * Gathers figures on how the bots play and writes them as text. The constructor subscribes to the
 * shot, hit, kill and pickup events, whose handlers raise counters. Sample counts each call as one
 * frame and reads the bots' standing time and spacing from the match. Print reads the totals
 * without resetting them.
 */
#include "game/match/DemoFigures.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <ostream>

#include "engine/core/EnumNames.h"
#include "game/entities/Player.h"
#include "game/entities/collectibles/PowerUp.h"
#include "game/entities/components/controllers/BotPlayerController.h"
#include "game/entities/weapons/bullets/Bullet.h"
#include "game/match/AGameSceneManager.h"
#include "game/types/MathHelper.h"

namespace Game {

using Entities::Player;
using Entities::Components::Controllers::BotPlayerController;

namespace {
// The bot that fired a shot; none for the local fighter's and the bugs'.
const Player* BotOwnerOf(const Entities::Bullets::Bullet* bullet) {
  const Player* owner = bullet ? bullet->owner().player() : nullptr;
  return owner && owner->isBot() ? owner : nullptr;
}
std::size_t KindSlot(const Entities::Collectibles::PowerUp* pickup) {
  return static_cast<std::size_t>(pickup->id());
}
// Levels past the last slot share it, so the index stays inside the per-level counters.
std::size_t LevelSlot(const Player& bot) {
  return static_cast<std::size_t>(std::clamp<std::int32_t>(bot.level(), 0, DemoFigures::kLevels - 1));
}
// Null for the local fighter, a dead bot or a controller that is not activated, which keeps them
// out of the still and clump figures.
const BotPlayerController* ActiveMind(const Player& fighter) {
  if (!fighter.isBot() || fighter.isDead()) return nullptr;
  const auto* mind = fighter.gameObject().GetComponent<BotPlayerController>();
  return mind && mind->activated() ? mind : nullptr;
}
}  // namespace

DemoFigures::DemoFigures() {
  // The handlers capture this, so the object must stay at its address while the subscriptions
  // last.
  subscriptions_.push_back(Entities::Bullets::Bullet::onFired.Subscribe([this](const auto* bullet) {
    const Player* bot = BotOwnerOf(bullet);
    if (!bot) return;
    ++shots_[LevelSlot(*bot)];
    const auto* mind = bot->gameObject().GetComponent<BotPlayerController>();
    // The target is read as the shot is fired: the shot counts as one at a fighter by what the bot
    // aims at then, not by what it strikes. Without a controller or target it adds to shots_
    // alone.
    const Engine::Collider2D* target = mind ? mind->shootTarget() : nullptr;
    if (target && target->CompareTag("Player")) ++shotsAtFighters_[LevelSlot(*bot)];
  }));
  subscriptions_.push_back(Entities::Bullets::Bullet::onFighterHit.Subscribe([this](const auto* bullet) {
    // The level is read at the hit, so it can differ from the slot the shot was counted in.
    if (const Player* bot = BotOwnerOf(bullet)) ++hits_[LevelSlot(*bot)];
  }));
  subscriptions_.push_back(Player::onKillCredited.Subscribe([this](Player* killer, const Player* victim) {
    // Kills by the local fighter, or with no killer, are left out.
    if (!killer || !killer->isBot() || !victim) return;
    std::int32_t& count = victim->isBot() ? botKillsOfBots_ : botKillsOfLocal_;
    count = Helpers::MathHelper::SaturatingAdd(count, 1);
  }));
  using Entities::Collectibles::PowerUp;
  subscriptions_.push_back(PowerUp::onPlaced.Subscribe([this](const PowerUp* pickup) {
    std::int32_t& count = powerUpsPlaced_.at(KindSlot(pickup));
    count = Helpers::MathHelper::SaturatingAdd(count, 1);
  }));
  subscriptions_.push_back(PowerUp::onTaken.Subscribe([this](const PowerUp* pickup, const Player* taker) {
    auto& counts = taker->isBot() ? powerUpsTakenByBots_ : powerUpsTakenByLocal_;
    std::int32_t& count = counts.at(KindSlot(pickup));
    count = Helpers::MathHelper::SaturatingAdd(count, 1);
  }));
}

void DemoFigures::Sample(const AGameSceneManager& match) {
  ++frames_;
  std::vector<glm::vec2> active;
  for (const Player* fighter : match.players()) {
    const BotPlayerController* mind = ActiveMind(*fighter);
    if (!mind) continue;
    longestStill_ = std::max(longestStill_, mind->longestStill());
    active.push_back(fighter->position());
  }
  for (std::size_t i = 0; i < active.size(); ++i) {
    for (std::size_t j = i + 1; j < active.size(); ++j) {
      if (glm::distance(active[i], active[j]) >= kClumpDistance) continue;
      // One close pair settles the frame: three bots bunched together make three pairs but add 1.
      // longestStill_ is already up to date from the loop above.
      ++clumpedFrames_;
      return;
    }
  }
}

void DemoFigures::Print(std::ostream& out) const {
  out << "bot shots hitting a fighter by level";
  for (std::size_t level = 0; level < kLevels; ++level) {
    out << (level == 0 ? " " : ", ") << level << ": " << hits_[level] << "/" << shots_[level];
    if (shots_[level] > 0) out << " (" << 100 * hits_[level] / shots_[level] << " %)";
  }
  out << "; per shot at a fighter";
  for (std::size_t level = 0; level < kLevels; ++level) {
    out << (level == 0 ? " " : ", ") << level << ": " << hits_[level] << "/" << shotsAtFighters_[level];
    // hits_ also holds hits from shots aimed elsewhere, so this share can pass 100 %: 3 hits with
    // 2 shots at fighters print 150 %.
    if (shotsAtFighters_[level] > 0) out << " (" << 100 * hits_[level] / shotsAtFighters_[level] << " %)";
  }
  out << "; bot kills of bots " << botKillsOfBots_ << ", of the local fighter " << botKillsOfLocal_
      << "; longest still " << longestStill_ << " s; clumped frames " << clumpedFrames_ << "/" << frames_;
  out << "; power-ups placed/taken by you/by bots:";
  for (std::size_t kind = 0; kind < kPowerUpKinds; ++kind) {
    out << (kind == 0 ? " " : ", ") << Engine::EnumToString(static_cast<Types::PowerUpId>(kind)) << " "
        << powerUpsPlaced_[kind] << "/" << powerUpsTakenByLocal_[kind] << "/" << powerUpsTakenByBots_[kind];
  }
}

}  // namespace Game
