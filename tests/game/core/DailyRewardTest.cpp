// The time check and the daily reward on a running root (one simulated frame per step), its clock frozen:
// the streak and the pending reward by whole UTC days (New Year included), the device clock's future times,
// a failed time source changing nothing, taking the reward once, the countdown and the tutorial reward.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/UtcClock.h"
#include "game/core/GameManager.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/game/AuthoredGameRoot.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Engine::UtcClock;
using Game::GameManager;

// Drives GameManager's time check and its daily reward on a headless application whose clock is
// set by the test. The fixture starts the application; Launch then writes the preference and
// settings files, installs an in-memory save and builds the root over a given record. CheckAt sets
// the time and runs a check, and the tests read the outcome from the datas and from GameManager's
// static members. Because that state is shared, loops that launch several roots destroy the old
// one and step a frame before the next.
std::uint32_t At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
  return static_cast<std::uint32_t>(UtcClock::FromParts(year, month, day, hour, minute, second));
}

class DailyReward : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppOptions options;
    options.headless = true;
    options.startScene = "samples/Empty";
    application_ = std::make_unique<Engine::Application>(options);
    // Set before Startup, so that files looked up from then on come from the temporary folder and
    // not from the user's own data.
    Engine::DataFolder::SetPersistentRoot(folder_.path());
    ASSERT_TRUE(application_->Startup());
    application_->Step();
  }
  void TearDown() override {
    application_.reset();
    // The factory captures this fixture, so it must not stay installed after the fixture is gone;
    // a later root would call into a destroyed object.
    GameManager::SetSaveFileFactory(nullptr);
  }
  // The root as a launch makes it, over the progress given, with the tutorial done unless said otherwise.
  void Launch(Game::GameDatas::CloudDatas stored, bool tutorialDone = true,
              const std::string& settings = "") {
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before the root is made.
    if (!settings.empty()) std::ofstream(folder_.path() / "settings.json") << settings;
    // With tutorialDone false nothing is written, but a file left by an earlier Launch is not
    // removed either. A loop that mixes both values has to delete it first.
    if (tutorialDone) std::ofstream(folder_.path() / "preferences.json") << R"({"TutorialDone": 1})";
    // The record is copied into the factory, so it outlives this call. The save file belongs to
    // whoever asked for it; save_ only observes it and is replaced each time the factory runs.
    GameManager::SetSaveFileFactory([this, stored] {
      auto file = std::make_unique<MemorySaveFile>();
      file->stored = stored;
      save_ = file.get();
      return file;
    });
    GameTest::MakeAuthoredGameRoot();
    GameManager::datas().LoadDatas();
  }
  static Game::GameDatas::CloudDatas Stored(std::uint32_t launch, std::uint32_t reward, std::int32_t streak) {
    Game::GameDatas::CloudDatas stored;
    stored.lastAppLaunchTimestamp = launch;
    stored.lastDailyRewardTimestamp = reward;
    stored.consecutiveDaysLaunches = streak;
    return stored;
  }
  // Fits only launches that use the device clock, where the check has finished when StartTimeCheck
  // returns. A launch with a time endpoint has to step frames until the check ends.
  static void CheckAt(std::uint32_t now) {
    GameManager::clock().setFakeNow(now);
    GameManager::StartTimeCheck();
    EXPECT_FALSE(GameManager::timeCheckRunning()) << "the device clock answers at once";
  }
  static Game::GameDatas& datas() { return GameManager::datas(); }

  TempFolder folder_;
  std::unique_ptr<Engine::Application> application_;
  MemorySaveFile* save_ = nullptr;
};

TEST_F(DailyReward, TheStreakMovesByWholeUtcDaysAcrossNewYear) {
  // Calendar days count, not elapsed hours. From 23:59:59 to 00:00:01 is two seconds but a new
  // day, so 3 becomes 4; from 00:00:01 to 23:59:59 is nearly a full day, yet the streak stays 3.
  // The case from 1 June 2024 to 31 May 2025 goes from day 153 to day 151, which a comparison of
  // days of the year alone would take for a step back.
  const struct {
    const char* what;
    std::uint32_t previous, now;
    std::int32_t streakAfter;  // from 3
  } cases[] = {
      {"next day", At(2024, 3, 1, 10), At(2024, 3, 2, 9), 4},
      {"a second past midnight", At(2024, 3, 1, 23, 59, 59), At(2024, 3, 2, 0, 0, 1), 4},
      {"same day", At(2024, 3, 1, 0, 0, 1), At(2024, 3, 1, 23, 59, 59), 3},
      {"a day skipped", At(2024, 3, 1, 23), At(2024, 3, 3, 1), 0},
      {"New Year", At(2023, 12, 31, 23), At(2024, 1, 1, 8), 4},
      {"New Year after the 366th day", At(2024, 12, 31), At(2025, 1, 1), 4},
      {"a year later on a smaller day of the year", At(2024, 6, 1), At(2025, 5, 31), 0},
      {"fresh install (1970)", 0, At(2024, 3, 2), 0},
      {"an earlier time than the last one", At(2024, 3, 2, 1), At(2024, 3, 1, 23), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The reward time equals the launch time, so neither is ahead of the other when the check
    // starts.
    Launch(Stored(c.previous, c.previous, 3));
    CheckAt(c.now);
    EXPECT_EQ(datas().consecutiveDaysLaunches(), c.streakAfter);
    // The new time is stored even in the last case, where it is two hours earlier than the
    // previous one.
    EXPECT_EQ(datas().lastAppLaunchTimestamp(), c.now);
    // For a check at 09:00 on 2 March this is 00:00 on 3 March.
    EXPECT_EQ(GameManager::utcTomorrow, UtcClock::StartOfDay(c.now) + UtcClock::kSecondsPerDay);
    EXPECT_TRUE(datas().dirty());
    EXPECT_EQ(save_->saves, 0) << "the check itself saves nothing";
    application_->Step();  // the next root replaces this one
    // The step after this lets the old root go before the next Launch builds another.
    Engine::Destroy(&GameManager::singleton()->gameObject());
    application_->Step();
  }
}

TEST_F(DailyReward, TheRewardIsPendingOncePerUtcDayAfterTheTutorial) {
  // Again the date decides: a reward taken at 23:59:59 is followed by a pending one a second
  // later, while one taken at 00:00:05 blocks the reward for the rest of that day.
  const struct {
    const char* what;
    std::uint32_t lastReward, now;
    bool tutorialDone, pending;
  } cases[] = {
      {"never taken", 0, At(2024, 3, 1), true, true},
      {"never taken, tutorial not done", 0, At(2024, 3, 1), false, false},
      {"taken earlier today", At(2024, 3, 1, 0, 0, 5), At(2024, 3, 1, 23), true, false},
      {"taken yesterday", At(2024, 2, 29, 23, 59, 59), At(2024, 3, 1, 0, 0, 0), true, true},
      {"taken on the 366th day, New Year's day", At(2024, 12, 31, 23), At(2025, 1, 1, 1), true, true},
      {"taken last year on a later day of the year", At(2024, 6, 1), At(2025, 3, 1), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the TutorialDone flag of the previous case, which would otherwise make the case
    // without a tutorial look finished.
    std::filesystem::remove(folder_.path() / "preferences.json");
    Launch(Stored(c.lastReward, c.lastReward, 0), c.tutorialDone);
    // The flag is static and the first case leaves it true, so this also shows that a new root
    // starts with it cleared.
    EXPECT_FALSE(GameManager::havePendingDailyReward) << "nothing is pending before a check";
    CheckAt(c.now);
    EXPECT_EQ(GameManager::havePendingDailyReward, c.pending);
    Engine::Destroy(&GameManager::singleton()->gameObject());
    application_->Step();
  }
}

TEST_F(DailyReward, TakingTheRewardPaysOnceAndDiamondsComeWithTheStreak) {
  // The authored amounts: 250 coins, and 1 diamond from a streak of 5.
  for (const std::int32_t streak : {4, 5}) {
    SCOPED_TRACE(streak);
    // Stores one day less than wanted, dated the day before. The check on 2 March adds the missing
    // day: 3 becomes 4, and 4 becomes 5.
    Launch(Stored(At(2024, 3, 1), At(2024, 3, 1), streak - 1));
    const auto& game = GameManager::config().game;
    const bool diamonds = streak >= game.consecutiveDaysForGetHardCurrency;
    // Ties the two loop values to the authored threshold, so one run lies just below it and the
    // other exactly on it.
    EXPECT_EQ(diamonds, streak == 5);
    CheckAt(At(2024, 3, 2, 9));
    ASSERT_TRUE(GameManager::havePendingDailyReward);
    ASSERT_EQ(datas().consecutiveDaysLaunches(), streak);
    GameManager::ConsumeDailyReward();
    EXPECT_EQ(datas().softCurrency(), game.dailyRewardSoftCurrencyAmount);
    EXPECT_EQ(datas().hardCurrency(), diamonds ? game.dailyRewardHardCurrencyAmount : 0);
    EXPECT_FALSE(GameManager::havePendingDailyReward);
    // This stored time is what later checks compare with, so it has to move when the reward is
    // taken.
    EXPECT_EQ(datas().lastDailyRewardTimestamp(), GameManager::utcTime());
    ASSERT_TRUE(save_->stored);
    EXPECT_EQ(save_->stored->softCurrency, game.dailyRewardSoftCurrencyAmount) << "saved at once";

    // With nothing pending the call must pay nothing. The check at 20:00 on the same day must not
    // make the reward pending again, so the third call pays nothing either.
    GameManager::ConsumeDailyReward();
    CheckAt(At(2024, 3, 2, 20));  // the menu entered again later that day
    GameManager::ConsumeDailyReward();
    EXPECT_EQ(datas().softCurrency(), game.dailyRewardSoftCurrencyAmount) << "one reward a day";
    EXPECT_EQ(datas().consecutiveDaysLaunches(), streak) << "taking the reward leaves the streak";
    CheckAt(At(2024, 3, 3, 0, 0, 1));
    EXPECT_TRUE(GameManager::havePendingDailyReward) << "the next day's";
    Engine::Destroy(&GameManager::singleton()->gameObject());
    application_->Step();
  }
}

TEST_F(DailyReward, UtcTimeAndTheCountdownRunFromTheCheck) {
  Launch(Stored(At(2024, 3, 1), At(2024, 3, 1), 0));
  EXPECT_LT(GameManager::nextDailyRewardCountdown(), 0) << "no midnight known before a check";
  // A start other than zero shows that time is counted from the check. Adding the whole run time
  // instead would put utcTime 500 seconds too late.
  Engine::Time::state().unscaledTime = 500.0;  // the check comes well into the run
  CheckAt(At(2024, 3, 2, 22, 57, 55));
  EXPECT_EQ(GameManager::utcTime(), At(2024, 3, 2, 22, 57, 55));
  // From 22:57:55 to midnight is 1 hour, 2 minutes and 5 seconds: 3600 + 120 + 5 = 3725.
  EXPECT_EQ(GameManager::nextDailyRewardCountdown(), 3725);
  // 25.75 seconds have passed since the check, of which 25 whole ones count: 22:57:55 becomes
  // 22:58:20 and 3725 becomes 3700.
  Engine::Time::state().unscaledTime = 525.75;
  EXPECT_EQ(GameManager::utcTime(), At(2024, 3, 2, 22, 58, 20));
  EXPECT_EQ(GameManager::nextDailyRewardCountdown(), 3700);
}

TEST_F(DailyReward, TimesADeviceClockSetAheadLeftBehindAreReplaced) {
  // Started before the launch, so that no warning about the stored times is missed.
  Engine::Testing::LogCapture log;
  // Taken while the clock was a year ahead; back to the right date, the reward waits one day, not a year.
  Launch(Stored(At(2025, 3, 5), At(2025, 3, 5), 2));
  CheckAt(At(2024, 3, 5, 10));
  EXPECT_EQ(datas().lastAppLaunchTimestamp(), At(2024, 3, 5, 10));
  EXPECT_EQ(datas().lastDailyRewardTimestamp(), At(2024, 3, 5, 10));
  // Replacing the times neither extends nor resets the streak. The reward now counts as taken
  // today, hence nothing is pending.
  EXPECT_EQ(datas().consecutiveDaysLaunches(), 2);
  EXPECT_FALSE(GameManager::havePendingDailyReward);
  int warnings = 0;
  for (const auto& line : log.lines())
    warnings += line.find("is ahead of the device clock") != std::string::npos;
  // One warning for the launch time and one for the reward time.
  EXPECT_EQ(warnings, 2);
  CheckAt(At(2024, 3, 6, 10));
  EXPECT_TRUE(GameManager::havePendingDailyReward);
  EXPECT_EQ(datas().consecutiveDaysLaunches(), 3);

  // Less than a day ahead is a clock's drift, not a fault: kept.
  Engine::Destroy(&GameManager::singleton()->gameObject());
  application_->Step();
  // 08:00 on 7 March is 22 hours after the check at 10:00 on 6 March, just inside the day that is
  // tolerated. The kept time lies in the future, so no reward is pending.
  Launch(Stored(At(2024, 3, 7, 8), At(2024, 3, 7, 8), 2));
  CheckAt(At(2024, 3, 6, 10));
  EXPECT_EQ(datas().lastDailyRewardTimestamp(), At(2024, 3, 7, 8));
  EXPECT_FALSE(GameManager::havePendingDailyReward);
}

TEST_F(DailyReward, NoReadingChangesNothing) {
  // Local addresses where no server is expected to listen, once for each scheme.
  for (const char* endpoint : {"http://127.0.0.1:9/", "https://127.0.0.1:9/"}) {
    SCOPED_TRACE(endpoint);
    // The record is one day old and its reward was never taken. A fallback to the device clock
    // would raise the streak to 5 and make a reward pending, so the checks below would notice it.
    Launch(Stored(At(2024, 3, 1), 0, 4), true, std::string(R"({"timeEndpoint": ")") + endpoint + "\"}");
    GameManager::clock().setFakeNow(At(2024, 3, 2));
    GameManager::StartTimeCheck();
    // The refused connection answers on a worker, in wall time; the frames are simulated.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The steps let the root pick up the worker's answer. The deadline turns an answer that never
    // comes into a failed assertion instead of an endless loop.
    while (GameManager::timeCheckRunning() && std::chrono::steady_clock::now() < deadline) {
      application_->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(GameManager::timeCheckRunning());
    EXPECT_FALSE(GameManager::havePendingDailyReward);
    EXPECT_EQ(GameManager::utcTomorrow, 0u);
    EXPECT_EQ(datas().lastAppLaunchTimestamp(), At(2024, 3, 1));
    EXPECT_EQ(datas().consecutiveDaysLaunches(), 4);
    // A clean record shows that the failed check left nothing for a later save to write.
    EXPECT_FALSE(datas().dirty());
    Engine::Destroy(&GameManager::singleton()->gameObject());
    application_->Step();
  }
}

TEST_F(DailyReward, TheTutorialRewardIsGivenOnceAndSaved) {
  // An empty record with the tutorial open, so the balance afterwards is exactly the reward.
  Launch({}, false);
  GameManager::ConsumeTutorialReward();
  EXPECT_EQ(datas().softCurrency(), GameManager::config().game.tutorialRewardSoftCurrencyAmount);
  EXPECT_TRUE(datas().firstRewardDone());
  ASSERT_TRUE(save_->stored);
  // The flag and the coins must reach the save together; a save with only one of them would lose
  // the reward or allow it again.
  EXPECT_TRUE(save_->stored->firstRewardDone);
  EXPECT_EQ(save_->stored->softCurrency, datas().softCurrency());
}

}  // namespace
}  // namespace GameCoreTest
