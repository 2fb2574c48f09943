#pragma once
// Game::AnalyticsManager: the static front for usage events. NewDesignEvent(name) hands one named event
// to the sink the root installed; the valued form is made by the match code and dropped here on
// purpose. With no sink (tests, a disabled setting) events go nowhere; reporting never fails towards
// the game. The *EventName helpers build the names, with enumeration parts written by name.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/types/Identifiers.h"

namespace Engine {
class AnalyticsSink;
}

namespace Game {

class AnalyticsManager {
 public:
  // The sink events go to (owned by the root), or null.
  static void SetSink(Engine::AnalyticsSink* sink) { sink_ = sink; }
  static void NewDesignEvent(std::string_view eventName);
  static void NewDesignEvent(std::string_view eventName, float value);
  // Writes what is buffered (scene changes, exit).
  static void Flush();

  // "Game:GameStart:Character:" + the stored character id in decimal.
  [[nodiscard]] static std::string GameStartCharacterEventName(std::int32_t character);
  // "Game:" + mode name + ":" + what ("GiveUp", "Quit", "Revive", "Respawn").
  [[nodiscard]] static std::string GameEventName(std::int32_t mode, std::string_view what);
  [[nodiscard]] static std::string ShopEventName(Types::CharacterId id) {
    return "Shop:Charater:" + Engine::EnumToString(id);
  }
  [[nodiscard]] static std::string ShopEventName(Types::WeaponId id) {
    return "Shop:Weapon:" + Engine::EnumToString(id);
  }
  [[nodiscard]] static std::string ShopEventName(Types::PowerUpId id) {
    return "Shop:PowerUp:" + Engine::EnumToString(id);
  }
  [[nodiscard]] static std::string ShopEventName(Types::UpgradeId id) {
    return "Shop:Upgrade:" + Engine::EnumToString(id);
  }
  [[nodiscard]] static std::string ShopEventName(Types::CrateShopItemId id) {
    return "Shop:Crate:" + Engine::EnumToString(id);
  }

  static constexpr std::string_view kHaveJoystickEvent = "Game:GameStart:HaveJoystick";

 private:
  static inline Engine::AnalyticsSink* sink_ = nullptr;
};

}  // namespace Game
