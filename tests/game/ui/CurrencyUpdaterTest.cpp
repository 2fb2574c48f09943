// The currency counters in a running loop (one simulated 1/60 s frame per step): a change counted in the
// kind's duration, down as well as up, never past the balance; a second change counting on from the number
// shown; a counter enabled with nothing pending showing the balance at once, grouped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIHardCurrencyUpdater.h"
#include "game/ui/UISoftCurrencyUpdater.h"

namespace UiFrameworkTest {
namespace {

using Game::UI::UIHardCurrencyUpdater;
using Game::UI::UISoftCurrencyUpdater;

// Runs an application headless on an empty scene and builds counters by hand. The balances live in
// static functions of each counter class, outside a single counter, so a test can publish a
// balance before a counter exists. Update records the old and new balance and whether to animate,
// TriggerUpdate starts the count, and Frames steps the loop while the test reads the number back.
class CurrencyUpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppOptions options;
    options.headless = true;
    options.startScene = "samples/Empty";
    application_ = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(application_->Startup());
    application_->Step();
    // The static balances outlive the application, so both are zeroed here to keep one test's
    // balance out of the next.
    UISoftCurrencyUpdater::Update(0, 0, false);
    UIHardCurrencyUpdater::Update(0, 0, false);
  }
  void TearDown() override { application_.reset(); }

  template <typename Counter>
  Counter* Make() {
    Engine::GameObject* object = Engine::GameObject::Create("Counter");
    object->AddComponent<Engine::UI::RectTransform>();
    text_ = object->AddComponent<Engine::UI::Text>();
    // The text has to be on the object first: the counter writes its number while it is being
    // added, before a frame runs.
    return object->AddComponent<Counter>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) application_->Step();
  }
  [[nodiscard]] std::string shown() const { return text_->text(); }

  std::unique_ptr<Engine::Application> application_;
  // Points at the text of the counter made last.
  Engine::UI::Text* text_ = nullptr;
};

TEST_F(CurrencyUpdaterTest, AChangeCountsInTheKindsDurationAndEndsOnTheBalance) {
  struct Case {
    const char* name;
    bool soft;
    int from, to;
    int frames;  // the duration at 60 frames per second
  };
  const Case cases[] = {{"coins up", true, 100, 300, 120},
                        {"diamonds up", false, 10, 60, 30},
                        {"coins down", true, 300, 100, 120},
                        {"diamonds down", false, 60, 10, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's counter goes before a new one of the same name is made; the first case
    // finds none.
    if (Engine::GameObject* old = Engine::World::Get().Find("Counter")) Engine::Destroy(old);
    Frames(1);
    Game::UI::ACurrencyUpdater* counter = nullptr;
    const auto update = [&](int from, int to) {
      if (c.soft) {
        // The order matters: the balance settles at the start value with nothing pending, the
        // counter is made showing it, and then the change is published and triggered.
        UISoftCurrencyUpdater::Update(from, from, false);
        counter = Make<UISoftCurrencyUpdater>();
        UISoftCurrencyUpdater::Update(from, to, true);
        UISoftCurrencyUpdater::TriggerUpdate();
      } else {
        UIHardCurrencyUpdater::Update(from, from, false);
        counter = Make<UIHardCurrencyUpdater>();
        UIHardCurrencyUpdater::Update(from, to, true);
        UIHardCurrencyUpdater::TriggerUpdate();
      }
    };
    update(c.from, c.to);
    // Multiplying by the sign lets one pair of checks serve both directions: counting down, 260
    // then 250 becomes -260 then -250, which still grows.
    const int step = c.to > c.from ? 1 : -1;
    int previous = c.from;
    for (int frame = 1; frame <= c.frames + 2; ++frame) {
      Frames(1);
      const int now = counter->currentDisplayed();
      EXPECT_GE(now * step, previous * step) << "frame " << frame;  // steadily towards the balance
      EXPECT_LE(now * step, c.to * step) << "frame " << frame;      // and never past it
      // For 100 to 300 this is frame 60, expecting 200 give or take 11.
      if (frame == c.frames / 2) {
        EXPECT_NEAR(now, (c.from + c.to) / 2, std::abs(c.to - c.from) / 20 + 1);
      }
      if (frame == c.frames - 3) {
        EXPECT_NE(now, c.to) << "too fast";
      }
      previous = now;
    }
    EXPECT_EQ(counter->currentDisplayed(), c.to);
    // Plain digits match because these balances stay below 1,000, where grouping adds no
    // separator.
    EXPECT_EQ(shown(), std::to_string(c.to));
  }
}

TEST_F(CurrencyUpdaterTest, ASecondChangeCountsOnFromTheNumberShown) {
  UISoftCurrencyUpdater::Update(0, 0, false);
  auto* counter = Make<UISoftCurrencyUpdater>();
  UISoftCurrencyUpdater::Update(0, 1200, true);
  UISoftCurrencyUpdater::TriggerUpdate();
  Frames(60);  // halfway
  const int halfway = counter->currentDisplayed();
  EXPECT_NEAR(halfway, 600, 30);
  UISoftCurrencyUpdater::Update(1200, 1500, true);
  UISoftCurrencyUpdater::TriggerUpdate();
  Frames(2);
  EXPECT_GE(counter->currentDisplayed(), halfway) << "not back to 1200, the older balance";
  // This bound rules out a count restarted from 1200. From about 600, the 900 left over 120 frames
  // moves roughly 15 in two frames.
  EXPECT_LT(counter->currentDisplayed(), 700);
  Frames(120);
  EXPECT_EQ(counter->currentDisplayed(), 1500);
}

TEST_F(CurrencyUpdaterTest, ACounterEnabledWithNothingPendingShowsTheBalanceGroupedAtOnce) {
  UIHardCurrencyUpdater::Update(0, 1234567, false);  // the player data's load
  Make<UIHardCurrencyUpdater>();
  EXPECT_EQ(shown(), "1,234,567");
  UIHardCurrencyUpdater::TriggerUpdate();  // nothing pending: no count
  // A count started by mistake would show a smaller number within these frames.
  Frames(3);
  EXPECT_EQ(shown(), "1,234,567");

  UISoftCurrencyUpdater::Update(50, 80, true);
  auto* coins = Make<UISoftCurrencyUpdater>();  // a change pending: it counts from the old balance
  EXPECT_EQ(coins->currentDisplayed(), 50);
  coins->m_animateOnEnable = false;
  // Switching the object off and on runs the enable path again with no frame between, so 80 can't
  // come from counting.
  coins->gameObject().SetActive(false);
  coins->gameObject().SetActive(true);
  EXPECT_EQ(coins->currentDisplayed(), 80) << "without animation on enable it shows the balance";
}

}  // namespace
}  // namespace UiFrameworkTest
