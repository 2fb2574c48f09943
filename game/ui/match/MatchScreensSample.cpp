#include "game/ui/match/MatchScreensSample.h"

#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screenshot.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"

namespace Game::UI {

ENGINE_REGISTER_TYPE(MatchScreensSample, Engine::Behaviour);

namespace {
constexpr std::int32_t kCarriedCoins = 37;
constexpr std::int32_t kSavedCoins = 120;
constexpr std::int32_t kScore = 1850;

void Capture(const char* name) {
  const auto* application = Engine::Application::current();
  if (!application || application->options().screenshotDir.empty()) return;
  Engine::Screenshot::Capture((std::filesystem::path(application->options().screenshotDir) / name).string());
}
}  // namespace

void MatchScreensSample::Start() {
  Engine::DontDestroyOnLoad(&gameObject());
  // As the start scene does, so the device's language shows; with the tutorial done, the screens are a
  // normal match's.
  GameDatas& datas = GameManager::datas();
  datas.LoadDatas();
  datas.setTutorialDone(true);
  GameManager::LoadScene("Normal");
}

void MatchScreensSample::Update() {
  AGameSceneManager* match = AGameSceneManager::current();
  Entities::Player* local = match ? match->localPlayer() : nullptr;
  if (!local) return;
  const double now = Engine::Time::time();
  if (readyTime_ < 0.0) readyTime_ = now;
  // Stage times in seconds after the fighter appeared; each runs once. The result screen's gauge fills
  // for a few seconds after the death delay.
  static constexpr double kStages[] = {2.0, 3.0, 12.0, 12.5};
  if (stage_ >= 4 || now - readyTime_ < kStages[stage_]) return;
  switch (stage_++) {
    case 0:
      local->setCoins(kCarriedCoins);
      local->setSavedCoins(kSavedCoins);
      local->setScore(kScore);
      match->DisplayGameOver();
      // Killed by a hit, so the death flow runs as in play.
      local->SetInvincible(0.0f);
      local->TakeDamages(local->maxHealth() * 100);
      break;
    case 1:
      Capture("1_GameOver.png");
      break;
    case 2:
      Capture("2_Result.png");
      break;
    default:
      if (auto* application = Engine::Application::current()) application->Quit(0);
  }
}

}  // namespace Game::UI
