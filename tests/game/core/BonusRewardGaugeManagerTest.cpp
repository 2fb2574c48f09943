// The bonus gauge: the remainder it stores and the fills (crates) a gain grants.
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "game/core/BonusRewardGaugeManager.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace GameCoreTest {
namespace {

using Game::BonusRewardGaugeManager;

// The gauge holds 5000. A gain is added to the stored value, whole gauges become fills and the
// rest is kept: 4800 + 700 = 5500 gives 1 fill and leaves 500.
TEST(BonusRewardGauge, AddScoreKeepsTheRemainderAndThePendingGain) {
  Game::GameAssets assets = AuthoredAssets();
  Game::GameConfig config = AuthoredConfig();
  TempFolder folder;
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  MemorySaveFile save;
  Game::GameDatas datas({&preferences, &save, nullptr, nullptr, &config, &assets, "English"});
  datas.LoadDatas();
  struct Case {
    int stored, score, old, current, fills;
  };
  // The edges: no gain at all, a gain worth several fills (12000 gives 2 and leaves 2000), an
  // exactly full gauge (4800 + 200 gives 1 and leaves 0), and a score close to the 32-bit limit.
  for (const Case& c : {Case{4800, 700, 4800, 500, 1}, Case{300, 0, 300, 300, 0}, Case{0, 12000, 0, 2000, 2},
                        Case{4800, 200, 4800, 0, 1}, Case{0, 2'000'000'000, 0, 0, 400000}}) {
    // The gauge's state is static, so each case has to set its own starting value.
    BonusRewardGaugeManager::Initialize(c.stored);
    BonusRewardGaugeManager::AddScore(c.score, 5000, datas);
    EXPECT_EQ(BonusRewardGaugeManager::oldValue(), c.old);
    EXPECT_EQ(BonusRewardGaugeManager::currentValue(), c.current) << c.stored << "+" << c.score;
    EXPECT_EQ(BonusRewardGaugeManager::pendingGainScore(), c.score);
    EXPECT_EQ(BonusRewardGaugeManager::havePendingGainScore(), c.score > 0);
    EXPECT_EQ(datas.rewardBonusProgression(), c.current);
    EXPECT_EQ(BonusRewardGaugeManager::FillsFor(c.stored, c.score, 5000), c.fills)
        << c.stored << "+" << c.score;
  }
  // The last case left a gain pending, so the flag really goes from true to false here.
  BonusRewardGaugeManager::ClearPendingGain();
  EXPECT_FALSE(BonusRewardGaugeManager::havePendingGainScore());
  EXPECT_TRUE(datas.dirty());
}

}  // namespace
}  // namespace GameCoreTest
