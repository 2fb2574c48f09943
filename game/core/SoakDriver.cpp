#include "game/core/SoakDriver.h"

#include <spdlog/spdlog.h>

#include <iostream>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/match/AGameSceneManager.h"
#include "game/ui/match/AGameUIManager.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "game/ui/match/GameOverPanel.h"
#include "game/ui/menu/MainMenuSceneManager.h"

namespace Game {

ENGINE_REGISTER_TYPE(SoakDriver, Engine::Behaviour);

namespace {
constexpr double kSecondsPerMinute = 60.0;
// Golden-ratio offset: the driver's stream differs from the match's, which starts from the same seed.
constexpr std::uint64_t kStreamOffset = 0x9E3779B97F4A7C15ull;
}  // namespace

void SoakDriver::Describe(Engine::TypeBuilder<SoakDriver>& type) {
  type.field("m_menuSeconds", &SoakDriver::m_menuSeconds)
      .field("m_menuTapSeconds", &SoakDriver::m_menuTapSeconds)
      .field("m_matchTapSeconds", &SoakDriver::m_matchTapSeconds)
      .field("m_stuckSeconds", &SoakDriver::m_stuckSeconds);
}

void SoakDriver::Awake() {
  if (!GameManager::isInitialized() || !GameManager::launch().soak) {
    setEnabled(false);
    return;
  }
  if (SoakDriver* existing = singleton_.get(); existing && existing != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  singleton_ = this;
  Engine::DontDestroyOnLoad(&gameObject());
  random_.Seed(Engine::Random::seed() ^ kStreamOffset);
  firstResident_ = Engine::ProcessMemory::ResidentBytes();
  spdlog::info("soak: started, resident {:.1f} MiB", Engine::ProcessMemory::Mebibytes(firstResident_));
}

void SoakDriver::OnDestroy() {
  if (singleton_.get() == this) singleton_.reset();
}

void SoakDriver::Update() {
  const double now = Engine::Time::unscaledTime();
  SampleMemory(now);
  UI::MainMenuSceneManager* menu = UI::MainMenuSceneManager::current();
  AGameSceneManager* match = menu ? nullptr : AGameSceneManager::current();
  const void* scene = menu ? static_cast<const void*>(menu) : static_cast<const void*>(match);
  if (scene != scene_) {
    // A new scene: a press held over the old one is let go, as a finger lifts when the screen changes.
    ReleaseTap();
    if (match) ++matches_;
    if (match && std::exchange(fromMenu_, false)) ++rounds_;
    if (menu) fromMenu_ = true;
    scene_ = scene;
    sceneSince_ = now;
    stuckSince_ = -1.0;
  }
  if (menu) InMenu(*menu, now);
  if (match) InMatch(*match, now);
}

void SoakDriver::InMenu(UI::MainMenuSceneManager& menu, double now) {
  if (menu.startingMatch()) return;
  if (now - sceneSince_ < m_menuSeconds) {
    TapEvery(m_menuTapSeconds, now);
    return;
  }
  ReleaseTap();
  // Undo what the taps opened, one step a frame, as the back button would, but never past the root
  // panel (there back asks to leave the game).
  if (UI::MainMenuUIManager* ui = menu.UI()) {
    if (ui->activePopup()) {
      ui->CloseActivePopup(true);
      return;
    }
    if (ui->currentPanel() != ui->rootPanel() && !ui->previousPanels().empty()) {
      ui->Back();
      ++backs_;
      return;
    }
  }
  // Waits for the time check; with a daily reward pending it opens that popup, closed above next frame.
  menu.Play();
}

void SoakDriver::InMatch(AGameSceneManager& match, double now) {
  UI::AGameUIManager* ui = match.UI();
  if (!ui) return;
  const bool expected = ui->isCurrent<UI::AHUDPanel>() || ui->isCurrent<UI::AResultScreenPanel>() ||
                        ui->isCurrent<UI::GameOverPanel>();
  if (expected && !ui->activePopup()) {
    stuckSince_ = -1.0;
  } else if (stuckSince_ < 0.0) {
    stuckSince_ = now;
  } else if (now - stuckSince_ >= m_stuckSeconds) {
    ReleaseTap();
    ui->Back();
    ++backs_;
    stuckSince_ = now;
    return;
  }
  TapEvery(m_matchTapSeconds, now);
}

// A tap is a press one frame and its release the next, at one seeded random point of the screen.
void SoakDriver::TapEvery(float seconds, double now) {
  if (pressedAt_) {
    ReleaseTap();
    return;
  }
  if (now < nextTap_) return;
  nextTap_ = now + static_cast<double>(seconds * random_.Range(0.5f, 1.5f));
  const glm::vec2 screen(Engine::Screen::size());
  const glm::vec2 at(random_.value() * screen.x, random_.value() * screen.y);
  Engine::UI::UiSystem::Get().eventSystem().PointerDown(kPointerId, at);
  pressedAt_ = at;
  ++taps_;
}

void SoakDriver::ReleaseTap() {
  if (!pressedAt_) return;
  Engine::UI::UiSystem::Get().eventSystem().PointerUp(kPointerId, *pressedAt_);
  pressedAt_.reset();
}

void SoakDriver::SampleMemory(double now) {
  if (now < static_cast<double>(minute_ + 1) * kSecondsPerMinute) return;
  ++minute_;
  lastResident_ = Engine::ProcessMemory::ResidentBytes();
  if (minute_ == 5) fifthMinuteResident_ = lastResident_;
  spdlog::info("soak: minute {} resident {:.1f} MiB ({} rounds, {} matches)", minute_,
               Engine::ProcessMemory::Mebibytes(lastResident_), rounds_, matches_);
}

void SoakDriver::OnApplicationQuit() {
  const auto mib = Engine::ProcessMemory::Mebibytes;
  std::cout << fmt::format(
                   "soak: {} minutes, {} rounds (menu to match), {} matches, {} taps, {} backs; resident "
                   "{:.1f} MiB at start, {:.1f} at minute 5, {:.1f} at the end\n",
                   minute_, rounds_, matches_, taps_, backs_, mib(firstResident_), mib(fifthMinuteResident_),
                   mib(lastResident_))
            << std::flush;
}

}  // namespace Game
