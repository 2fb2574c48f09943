/*
 * Plays matches in a headless application and checks them from set-up to result screen: spawns,
 * screens, coins, focus, drawing, touch sticks and the demo fighter. The fixture's tests call
 * Start, which runs the scene to frame 20 and fills match_, then change the local player or call
 * an application event, step frames and read the state back. Tests that need earlier frames or the
 * demo options build their own HeadlessNormalScene. Script events, RunTo and the loops all count
 * in Engine::Time::frameCount. Launch options and the save file factory are static, so they are
 * set before startup and cleared when a test is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioMixerParameters.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/GameManager.h"
#include "game/entities/Player.h"
#include "game/entities/props/Chest.h"
#include "game/entities/weapons/AWeapon.h"
#include "game/input/InputManager.h"
#include "game/input/MoveJoystick.h"
#include "game/input/ShootJoystick.h"
#include "game/input/TouchInputController.h"
#include "game/match/AGameSceneManager.h"
#include "game/match/AMap.h"
#include "game/match/ArenaB.h"
#include "game/match/MatchDemo.h"
#include "game/match/PlayerHelper.h"
#include "game/ui/match/AHUDPanel.h"
#include "game/ui/match/AResultScreenPanel.h"
#include "tests/game/match/CurrentScreen.h"
#include "tests/game/match/NormalSceneFixture.h"

namespace {

using Game::AGameSceneManager;
using Game::Entities::Player;
using Game::Entities::Props::Chest;
using Game::Input::InputManager;
using MatchTest::CurrentScreen;
using MatchTest::Screen;

class NormalMatchSceneTest : public MatchTest::NormalSceneFixture {
 protected:
  // The match with the game's real save file in the test's data folder.
  void StartWithSaveFile() {
    // The data folder is looked up inside the lambda, when a save file is made. At this point the
    // scene does not exist yet, and its constructor is what points the persistent root at the
    // test's own folder.
    Game::GameManager::SetSaveFileFactory(
        [] { return std::make_unique<Game::CloudDatasFile>(Engine::DataFolder::Persistent()); });
    Start();
  }
  void TearDown() override {
    // The application shuts down while the factory is still set. The factory is cleared after that
    // because it is static and would otherwise carry over into the next test.
    NormalSceneFixture::TearDown();
    Game::GameManager::SetSaveFileFactory({});
  }
  // Loads through a new CloudDatasFile, so the answer comes from what was stored and not from the
  // datas the game holds in memory. With nothing stored it is -1, which none of the expected
  // balances equals.
  [[nodiscard]] static std::int32_t StoredSoftCurrency() {
    const auto stored = Game::CloudDatasFile(Engine::DataFolder::Persistent()).LoadDatas();
    return stored ? stored->softCurrency : -1;
  }
};

TEST_F(NormalMatchSceneTest, SetUpSpawnsTheBotsAtOnceAndTheFighterWithItsWeaponBehindTheHud) {
  Start();
  // ArenaA allows 15 fighters: 10 set-up bots, then the local fighter.
  EXPECT_EQ(Bots(), 10u);
  // The 10 bots and the local fighter: playerCount counts both kinds.
  EXPECT_EQ(match_->playerCount(), 11u);
  const Player* local = match_->localPlayer();
  ASSERT_NE(local->weapon(), nullptr);
  EXPECT_EQ(local->weapon()->id(), Game::GameManager::config().player.defaultWeapon);
  // The local fighter is still protected at frame 20, so the tests that kill it first call
  // SetInvincible(0.0f).
  EXPECT_TRUE(local->isInvincible());
  for (const Player* bot : match_->players()) {
    if (!bot->isBot()) continue;
    EXPECT_FALSE(bot->isInvincible()) << "set-up bots spawn without invincibility";
    EXPECT_NE(bot->weapon(), nullptr);
    EXPECT_FALSE(bot->nickname().empty());
  }
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
  EXPECT_TRUE(InputManager::isActive());
  EXPECT_FALSE(match_->chests().empty());
  // The match has its music, looping on the music group that the settings' music volume drives.
  const Engine::GameObject* music = Engine::World::Get().Find("Music");
  ASSERT_NE(music, nullptr);
  const auto* source = music->GetComponent<Engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->loop());
  EXPECT_EQ(source->outputAudioMixerGroup(), Engine::AudioMixerGroup::Music);
  EXPECT_NE(source->clip(), nullptr);
}

// The stored arena choice (1: ArenaB) is the match's arena; its own cap sets the bots, and after half a
// minute of play every fighter is still inside the keep's outer wall.
TEST_F(NormalMatchSceneTest, TheStoredArenaChoiceIsTheArenaTheMatchPlaysIn) {
  // The choice is handed over as a file because it has to be in the data folder before the
  // application starts and the arena is picked.
  Start(R"({"events": []})", {{"preferences.json", R"({"1dquos082hv4em170izwfl0": 1})"}});
  EXPECT_EQ(AGameSceneManager::currentMap(), Game::Types::MapId::ArenaB);
  ASSERT_NE(dynamic_cast<Game::ArenaB*>(Game::AMap::current()), nullptr);
  EXPECT_EQ(Game::AMap::current()->maxPlayers(), 12);
  // Five below the arena's cap of 12, just as ArenaA gets 10 bots for its 15 places.
  EXPECT_EQ(Bots(), 7u);
  EXPECT_EQ(match_->chests().size(), 4u);
  RunSeconds(30.0f);
  // Inside its outer wall (3 tiles thick, 51 tiles a side) the keep is |x| / 22.5 + |y| / 11.25 <= 1.
  for (const Player* player : match_->players()) {
    // The limit lies in the middle of the wall, between the inner 22.5 and the outer 25.5, so a
    // fighter pressed against the wall still passes. At (18, 2) the sum is 0.75 + 0.17 = 0.92,
    // inside; at (18, 4) it is 1.08, outside.
    const glm::vec2 at = player->position();
    EXPECT_LT(std::abs(at.x) / 24.0f + std::abs(at.y) / 12.0f, 1.0f) << player->nickname();
  }
}

// Takes one match through death, early end, the expired delay, a retry and a second end. The
// balance is compared both in memory and in the save file.
TEST_F(NormalMatchSceneTest, TheLocalDeathEndsTheMatchOnceCreditsTheBankedCoinsAndRetryResets) {
  StartWithSaveFile();
  Player* local = match_->localPlayer();
  auto& datas = Game::GameManager::datas();
  const std::int32_t before = 1000;
  datas.setSoftCurrency(before);
  local->setSavedCoins(37);
  local->SetInvincible(0.0f);
  // Ten times the full health kills in a single hit, provided the invincibility was ended first.
  local->TakeDamages(local->maxHealth() * 10);
  // Two frames are enough for the match to notice the death, but too few for the delay to end, so
  // the HUD must still be showing.
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_FALSE(InputManager::isActive()) << "input goes off at game over";
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
  // A give-up during the delay ends the match now; the delay then credits nothing again.
  match_->GiveUp();
  EXPECT_EQ(CurrentScreen(*match_), Screen::Result);
  EXPECT_EQ(datas.softCurrency(), before + 37);
  // Runs past the moment when the delayed end would fire. The balance must stay at 1037; a second
  // credit would make it 1074.
  RunSeconds(Game::GameManager::config().game.gameOverDelay + 0.5f);
  EXPECT_EQ(datas.softCurrency(), before + 37);
  EXPECT_EQ(StoredSoftCurrency(), before + 37) << "the match end is saved at once";

  // Counted before the retry, so the check below shows that Respawn leaves as many bots as there
  // were, with none doubled or lost.
  const std::size_t bots = Bots();
  match_->Respawn();
  RunTo(Engine::Time::frameCount() + 2);
  EXPECT_TRUE(local->isAlive());
  EXPECT_EQ(local->savedCoins(), 0);
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
  EXPECT_TRUE(InputManager::isActive());
  EXPECT_EQ(Bots(), bots);

  // The retried match's end is saved too, and a credit near the limit stops there instead of wrapping.
  datas.setSoftCurrency(std::numeric_limits<std::int32_t>::max() - 10);
  // The balance is now 10 below the limit, so adding 37 would overshoot by 27 and must end exactly
  // on the limit.
  local->setSavedCoins(37);
  local->SetInvincible(0.0f);
  local->TakeDamages(local->maxHealth() * 10);
  // This time nobody gives up: the delay itself has to bring the result screen and the credit.
  RunSeconds(Game::GameManager::config().game.gameOverDelay + 0.5f);
  ASSERT_EQ(CurrentScreen(*match_), Screen::Result);
  EXPECT_EQ(datas.softCurrency(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(StoredSoftCurrency(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(NormalMatchSceneTest, ARevivalDuringTheGameOverDelayKeepsTheMatchGoing) {
  Start();
  Player* local = match_->localPlayer();
  local->SetInvincible(0.0f);
  local->TakeDamages(local->maxHealth() * 10);
  RunTo(Engine::Time::frameCount() + 2);
  // The revival comes two frames after the death, while the game-over delay is still running.
  match_->Resurect();
  EXPECT_TRUE(local->isAlive());
  // Waiting out the whole delay shows that the pending end was dropped and not merely postponed.
  RunSeconds(Game::GameManager::config().game.gameOverDelay + 0.5f);
  EXPECT_EQ(CurrentScreen(*match_), Screen::HUD);
  EXPECT_TRUE(InputManager::isActive());
}

TEST_F(NormalMatchSceneTest, FocusLossFreezesAndMutesUntilThePlayerActsAfterTheFocusIsBack) {
  // Space falls at frame 30, while the focus is lost, and A at frame 40, after it is back. The
  // RunTo calls stop at 32, 38 and 41 to look on both sides of each key.
  Start(
      R"({"events": [{"frame": 30, "key": "Space", "down": true}, {"frame": 40, "key": "A", "down": true}]})");
  auto& screens = *match_->UI();
  const auto volume = [] { return Game::GameManager::mixer().GetFloat("Volume").value_or(0.0f); };
  // The pause panel is opened first so that two reasons to stop overlap: regaining focus must undo
  // the freeze and the mute but leave the panel and its input lock alone.
  match_->PauseGame();
  EXPECT_EQ(CurrentScreen(*match_), Screen::Pause);
  EXPECT_FALSE(InputManager::isActive());
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the pause panel keeps the world running";
  match_->OnApplicationFocus(false);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(volume(), Game::AudioMixerParameters::kSilence);
  EXPECT_TRUE(screens.resumePromptShown());
  // Frames go on counting at time scale 0, which is why RunTo can step through the frozen match.
  RunTo(32);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "a key while out of focus resumes nothing";
  match_->OnApplicationFocus(true);
  RunTo(38);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "back in focus, the match waits for the player";
  EXPECT_TRUE(screens.resumePromptShown());
  RunTo(41);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(volume(), 0.0f);
  EXPECT_FALSE(screens.resumePromptShown());
  EXPECT_FALSE(InputManager::isActive()) << "an open pause panel keeps the input off";
  EXPECT_EQ(CurrentScreen(*match_), Screen::Pause);
  // Only closing the panel gives the input back; the key at frame 40 merely ended the freeze.
  match_->ResumeGame();
  EXPECT_TRUE(InputManager::isActive());
}

TEST_F(NormalMatchSceneTest, BankedCoinsAreCreditedOnceWhenTheGameGoesOutOfSightOrQuits) {
  Start();
  Player* local = match_->localPlayer();
  auto& datas = Game::GameManager::datas();
  const std::int32_t before = datas.softCurrency();
  local->setSavedCoins(20);
  match_->OnApplicationPause(true);
  EXPECT_EQ(datas.softCurrency(), before + 20) << "out of sight the game may never come back";
  match_->OnApplicationPause(false);
  // savedCoins is a running total, so 25 means 5 more than the 20 already credited. Quitting adds
  // just those 5, and the GiveUp below finds nothing left to add.
  local->setSavedCoins(25);
  match_->OnApplicationQuit();
  EXPECT_EQ(datas.softCurrency(), before + 25) << "only the coins banked since";
  local->SetInvincible(0.0f);
  match_->GiveUp();
  EXPECT_EQ(datas.softCurrency(), before + 25) << "the end of the match credits nothing twice";
}

// Physics steps at 50 Hz and frames come at 60: the view and the fighter must still move every frame by
// about the same amount (drawn between steps), never standing still for a frame nor jumping.
TEST_F(NormalMatchSceneTest, AtSteadySpeedTheViewAndTheFighterMoveEveryFrameWithoutJumps) {
  // The stick is pushed from frame 21, the first frame after Start returns, and is never let go,
  // so the fighter keeps running right and every step should be positive.
  Start(R"({"events": [{"frame": 21, "axis": "Horizontal", "value": 1}]})");
  const Player* local = match_->localPlayer();
  const Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  RunTo(40);  // up to speed
  std::vector<float> viewSteps;
  std::vector<float> fighterSteps;
  float lastView = camera->transform().position().x;
  // The fighter is measured by its drawn position, since that is what moves between physics steps.
  float lastFighter = local->transform().drawPosition().x;
  // 24 frames last 0.4 s, or 20 physics steps, so the pattern of 6 frames to 5 steps comes round
  // four times.
  for (int frame = 0; frame < 24; ++frame) {
    RunTo(Engine::Time::frameCount() + 1);
    viewSteps.push_back(camera->transform().position().x - lastView);
    fighterSteps.push_back(local->transform().drawPosition().x - lastFighter);
    lastView = camera->transform().position().x;
    lastFighter = local->transform().drawPosition().x;
  }
  for (const auto* steps : {&viewSteps, &fighterSteps}) {
    // Drawn only at physics steps, one frame in six would show no movement at all, and the minimum
    // would be 0.
    EXPECT_GT(std::ranges::min(*steps), 0.0f) << "a frame without movement";
    // Near steady speed neighbouring frames move alike; a step-aligned drawing alternates 5:6 or 0.
    for (std::size_t i = 1; i < steps->size(); ++i)
      EXPECT_NEAR((*steps)[i], (*steps)[i - 1], 0.1f * (*steps)[i - 1]) << "a jump at frame " << i;
  }
}

// The side sprite's barrel points along its +x, the front sprite's along its -y: whichever is drawn
// points where the shot goes, in the four facings and between them.
TEST_F(NormalMatchSceneTest, TheHeldWeaponPointsWhereTheShotGoes) {
  Start();
  Player& local = *match_->localPlayer();
  for (const glm::vec2 aim : {glm::vec2(1.0f, 0.3f), glm::vec2(-1.0f, 0.3f), glm::vec2(-1.0f, -0.4f),
                              glm::vec2(0.3f, 1.0f), glm::vec2(-0.3f, 1.0f), glm::vec2(0.3f, -1.0f)}) {
    // No frame is run between the shot and the checks, so Shoot itself has to choose the sprite
    // and turn it.
    local.Shoot(aim);
    const Engine::SpriteRenderer* side = local.m_sideWeaponRenderer.get();
    const Engine::SpriteRenderer* front = local.m_frontWeaponRenderer.get();
    ASSERT_NE(side, nullptr);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(side->enabled(), front->enabled()) << "one view of the gun at a time";
    const Engine::SpriteRenderer& shown = side->enabled() ? *side : *front;
    const glm::vec3 barrel = side->enabled() ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, -1.0f, 0.0f);
    // The barrel's third component is 0, which makes it a direction: the matrix turns, scales and
    // mirrors it but its translation drops out.
    const glm::vec2 pointing = glm::normalize(glm::vec2(shown.transform().drawMatrix() * barrel));
    // A dot product of 0.99 between unit vectors allows about 8 degrees between barrel and aim.
    EXPECT_GT(glm::dot(pointing, glm::normalize(aim)), 0.99f) << "aim " << aim.x << ", " << aim.y;
  }
}

// Until the arena is in, the match shows nothing of itself: no HUD, no sticks over an empty screen.
TEST(MatchStartTest, TheHudAndTheSticksWaitForTheArena) {
  // Built without the fixture, whose Start would already have run past the frames looked at here.
  MatchTest::HeadlessNormalScene scene("quillmoor-match-start-", {});
  ASSERT_TRUE(scene.application().Startup());
  bool sawTheWait = false;
  while (Engine::Time::frameCount() < 30) {
    ASSERT_TRUE(scene.application().Step());
    const AGameSceneManager* match = AGameSceneManager::current();
    // The start scene comes first, so the earliest frames have no match at all.
    if (!match) continue;
    if (!match->map()) {
      sawTheWait = true;
      EXPECT_FALSE(InputManager::isActive()) << "frame " << Engine::Time::frameCount();
      EXPECT_EQ(CurrentScreen(*match), Screen::None);
      continue;
    }
    EXPECT_TRUE(InputManager::isActive());
    EXPECT_EQ(CurrentScreen(*match), Screen::HUD);
  }
  // Without this the test would also pass if the arena were there from the match's first frame and
  // the waiting branch never ran.
  EXPECT_TRUE(sawTheWait) << "the arena loads on a later frame than the match";
}

// The unattended demo plays like a player: it leaves its spawn, fights and banks.
TEST(MatchDemoTest, TheDemoFighterRoamsFightsAndBanks) {
  MatchTest::HeadlessNormalScene scene("quillmoor-demo-", {});
  // The scene's constructor has already set launch options without the demo. They are replaced as
  // a whole before Startup, so the scene name has to be given again.
  Game::GameManager::LaunchOptions launch;
  launch.sceneAfterStart = "Normal";
  launch.demo = true;
  Game::GameManager::SetLaunchOptions(launch);
  ASSERT_TRUE(scene.application().Startup());
  while (Engine::Time::frameCount() < 30) ASSERT_TRUE(scene.application().Step());
  const AGameSceneManager* match = AGameSceneManager::current();
  ASSERT_NE(match, nullptr);
  const Player* local = match->localPlayer();
  ASSERT_NE(local, nullptr);
  const glm::vec2 start = local->position();
  float farthest = 0.0f;
  // Runs to frame 1200, 20 simulated seconds. The greatest distance is kept because the fighter
  // may be back near its spawn by the last frame.
  while (Engine::Time::frameCount() < 1200 && scene.application().Step())
    farthest = std::max(farthest, glm::distance(start, local->position()));
  EXPECT_GT(farthest, 6.0f) << "it left its spawn";
  EXPECT_GT(local->score(), 0) << "it fought";
  EXPECT_GT(local->savedCoins(), 0) << "it banked";
}

// After its matches the demo ends the run, unless the run was given a length (--frames): then it plays the
// next match, so a long run measures what it was asked to.
TEST(MatchDemoTest, TheDemoPlaysOnOnlyInARunGivenItsLength) {
  struct Case {
    std::int64_t frames;
    bool playsOn;
  };
  // A frame count of -1 stands for a run without a given length. Each row gets a fresh
  // application, destroyed at the end of its pass.
  for (const Case& row : {Case{-1, false}, Case{100000, true}}) {
    SCOPED_TRACE(row.frames);
    MatchTest::HeadlessNormalScene scene("quillmoor-demo-length-", {});
    Game::GameManager::LaunchOptions launch;
    launch.sceneAfterStart = "Normal";
    launch.demo = true;
    Game::GameManager::SetLaunchOptions(launch);
    // The options are copied, changed and put back before StartMatch starts the application.
    Engine::AppOptions options = scene.application().options();
    options.frames = row.frames;
    scene.application().setOptions(options);
    AGameSceneManager* match = scene.StartMatch();
    ASSERT_NE(match, nullptr);
    const std::vector<Game::MatchDemo*> demos = Engine::FindObjectsOfType<Game::MatchDemo>();
    ASSERT_EQ(demos.size(), 1u);
    demos.front()->m_matches = 1;
    match->GiveUp();
    ASSERT_TRUE(match->UI()->isCurrent<Game::UI::AResultScreenPanel>());
    // The demo presses retry, or ends the run, once the result screen's gauge is done.
    bool running = true;
    // Three things end the wait: the application stops, the HUD returns with the next match, or
    // frame 600 is reached.
    while (running && !match->UI()->isCurrent<Game::UI::AHUDPanel>() && Engine::Time::frameCount() < 600)
      running = scene.application().Step();
    EXPECT_EQ(running, row.playsOn) << "the run " << (running ? "went on" : "ended");
    // Needed beside the check above, because a demo stuck on the result screen until frame 600
    // would also leave the run going.
    EXPECT_EQ(match->UI()->isCurrent<Game::UI::AHUDPanel>(), row.playsOn) << "the next match";
  }
}

// The arena's chests: when the last one that took coins fills, every other one empties and reopens.
TEST_F(NormalMatchSceneTest, WhenEveryChestIsFullAllButTheLastOneReopen) {
  Start();
  // A copy, so the order and the choice of the last chest stay fixed while the chests fill and
  // reopen.
  const std::vector<Chest*> chests = match_->chests();
  ASSERT_GE(chests.size(), 2u);
  for (std::size_t i = 0; i + 1 < chests.size(); ++i) {
    chests[i]->setCoins(chests[i]->maxCoins());
    EXPECT_TRUE(chests[i]->full());
  }
  // Every other chest is full, so the search must pass over them and answer the last one, however
  // far away it is.
  EXPECT_EQ(match_->GetNearestChest({0.0f, 0.0f}), chests.back());
  // The reopening happens within this call: no frame is run before the other chests are checked.
  chests.back()->setCoins(chests.back()->maxCoins());
  EXPECT_TRUE(chests.back()->full());
  for (std::size_t i = 0; i + 1 < chests.size(); ++i) {
    EXPECT_EQ(chests[i]->coins(), 0) << i;
    EXPECT_FALSE(chests[i]->full()) << i;
  }
  // The roles are now swapped: the last chest is the only full one and must not be offered.
  EXPECT_NE(match_->GetNearestChest({0.0f, 0.0f}), chests.back());
}

// The coin saver's share moves at the result screen and is credited with the rest, once.
TEST_F(NormalMatchSceneTest, TheCoinSaverShareIsBankedAndCreditedAtTheEnd) {
  Start();
  auto& datas = Game::GameManager::datas();
  datas.UnlockUpgrade(static_cast<int>(Game::Types::UpgradeId::CoinSaver), 1);  // 10 %
  Player* local = match_->localPlayer();
  const std::int32_t before = datas.softCurrency();
  // 10 % of 25 carried coins is 2.5, cut to 2: the bank goes from 10 to 12 and 23 stay in hand.
  local->setCoins(25);
  local->setSavedCoins(10);
  local->SetInvincible(0.0f);
  match_->GiveUp();
  EXPECT_EQ(local->savedCoins(), 12);
  EXPECT_EQ(local->coins(), 23);
  EXPECT_EQ(datas.softCurrency(), before + 12);
  // The 12 banked coins were credited by GiveUp, so quitting afterwards must add nothing.
  match_->OnApplicationQuit();
  EXPECT_EQ(datas.softCurrency(), before + 12);
}

// Touches in screen pixels; the movement ring is authored at (190, 170), 220 wide: radius 99, dead
// zone 24.75.
TEST_F(NormalMatchSceneTest, FloatingSticksFollowTheFingerGiveUnitVectorsAndTakeTwoFingersAtOnce) {
  // Finger 1 works the movement stick and finger 2, further right, the shooting stick. Each RunTo
  // below stops one frame after an event, when it has taken effect.
  Start(R"({"events": [
    {"frame": 30, "touch": 1, "phase": "Began", "position": [400, 300]},
    {"frame": 32, "touch": 1, "phase": "Moved", "position": [420, 300]},
    {"frame": 34, "touch": 1, "phase": "Moved", "position": [430, 300]},
    {"frame": 36, "touch": 1, "phase": "Moved", "position": [400, 150]},
    {"frame": 36, "touch": 2, "phase": "Began", "position": [1000, 300]},
    {"frame": 38, "touch": 2, "phase": "Moved", "position": [1000, 400]},
    {"frame": 40, "touch": 1, "phase": "Ended", "position": [400, 150]},
    {"frame": 42, "touch": 2, "phase": "Ended", "position": [1000, 400]}]})");
  auto* touch = dynamic_cast<Game::Input::TouchInputController*>(InputManager::singleton()->inputSystem());
  ASSERT_NE(touch, nullptr);
  const Game::Input::MoveJoystick& move = *touch->m_moveStick;
  RunTo(31);
  EXPECT_EQ(move.ringPosition(), glm::vec2(400, 300)) << "the floating ring jumps under the finger";
  EXPECT_FLOAT_EQ(move.radius(), 99.0f);
  RunTo(33);
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(0.0f)) << "20 px is inside the dead zone";
  RunTo(35);
  // 30 px is past the dead zone of 24.75, and the axis is at once a full unit vector, not 30 / 99
  // of one.
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(1.0f, 0.0f));
  RunTo(39);
  // The finger is now 150 px below the ring's centre. Screen y grows upwards, so the axis points
  // to -1.
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(0.0f, -1.0f));
  // The finger is 150 px away but the knob is held at the radius of 99.
  EXPECT_NEAR(glm::distance(move.knobPosition(), move.ringPosition()), 99.0f, 0.01f)
      << "the knob stays on the rim";
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f, 1.0f)) << "both sticks held at once";
  RunTo(41);
  // Lifting finger 1 stops the movement only; finger 2 still holds its stick.
  EXPECT_EQ(InputManager::moveAxis(), glm::vec2(0.0f));
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f, 1.0f));
  RunTo(43);
  EXPECT_EQ(InputManager::shootAxis(), glm::vec2(0.0f));
  EXPECT_EQ(move.touches(), 0);
}

// The carriage return has to go before the test for emptiness: the line holding only "\r" would
// otherwise count as a nickname.
TEST(PlayerHelperTest, NicknamesSkipEmptyLinesAndTrailingCarriageReturns) {
  EXPECT_EQ(Game::PlayerHelper::ParseNicknames("Pip\r\n\nBramble\n\r\nTansy"),
            (std::vector<std::string>{"Pip", "Bramble", "Tansy"}));
  EXPECT_TRUE(Game::PlayerHelper::ParseNicknames("\n\n").empty());
}

}  // namespace
