#include "game/core/AnalyticsManager.h"

#include <spdlog/spdlog.h>

#include "engine/platform/AnalyticsSink.h"

namespace Game {

void AnalyticsManager::NewDesignEvent(std::string_view eventName) {
  spdlog::info("Analytics: {}", eventName);
  if (sink_) sink_->Record(eventName);
}

void AnalyticsManager::NewDesignEvent(std::string_view eventName, float value) {
  // The valued events are not reported: only their names and moments are part of the game.
  spdlog::debug("Analytics (not reported): {} = {}", eventName, value);
}

void AnalyticsManager::Flush() {
  if (sink_) (void)sink_->Flush();  // the sink logs a failed write itself
}

std::string AnalyticsManager::GameStartCharacterEventName(std::int32_t character) {
  return "Game:GameStart:Character:" + std::to_string(character);
}

std::string AnalyticsManager::GameEventName(std::int32_t mode, std::string_view what) {
  return "Game:" + Engine::EnumToString(static_cast<Types::GameMode>(mode)) + ":" + std::string(what);
}

}  // namespace Game
