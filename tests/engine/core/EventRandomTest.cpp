// Events (subscription tokens, changes while raising) and the random source (bounds and seeds).
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace {

// Raise(1) calls first, which removes second and adds late; neither is called in that round. With
// first gone, Raise(2) reaches late alone.
TEST(Event, TokensUnsubscribeAndChangesDuringRaiseApplyAsDocumented) {
  Engine::Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead of the handler that captures them by reference, since it assigns to both while
  // running.
  Engine::Subscription late;
  Engine::Subscription second;
  Engine::Subscription first = event.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Reset();  // unsubscribing another handler mid-raise: it is not called
    late = event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
  });
  second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  first.Reset();
  calls.clear();
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
  {
    // The token holds the subscription: leaving this block unsubscribes the handler, so Raise(3)
    // does not reach it.
    Engine::Subscription scoped = event.Subscribe([&](int) { calls.push_back("scoped"); });
  }
  calls.clear();
  event.Raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"late3"}));
}

TEST(Event, AHandlerMayUnsubscribeItselfAndTokensOutliveTheEvent) {
  Engine::Subscription token;
  int calls = 0;
  {
    Engine::Event<> event;
    // The handler resets its own token while it is being called, so the second Raise finds no
    // handler and the count stays at 1.
    token = event.Subscribe([&] {
      ++calls;
      token.Reset();
    });
    event.Raise();
    event.Raise();
    // Subscribed anew so that the token is still live when the event is destroyed at the end of
    // the block.
    token = event.Subscribe([] {});
  }
  EXPECT_EQ(calls, 1);
  token.Reset();  // the event is gone: nothing happens
}

TEST(Random, RangesHonourTheirBoundsAndEmptyRangesAnswerTheLowerBound) {
  Engine::Random::InitState(3);
  std::set<int> seen;
  // Enough draws that missing one of the five values is practically impossible. The integer range
  // leaves out its upper bound, while the float check allows it.
  for (int i = 0; i < 2000; ++i) {
    const int v = Engine::Random::Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
    const float f = Engine::Random::Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    const glm::vec2 p = Engine::Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u);
  // Equal and reversed bounds both count as empty and return the first argument.
  EXPECT_EQ(Engine::Random::Range(7, 7), 7);
  EXPECT_EQ(Engine::Random::Range(7, 3), 7);
  EXPECT_EQ(Engine::Random::Range(4.0f, 4.0f), 4.0f);
  // Extreme bounds do not overflow.
  const int wide = Engine::Random::Range(INT32_MIN, INT32_MAX);
  // The span here is 4294967295, too large for a 32-bit signed int, so a plain subtraction of the
  // bounds would overflow.
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  auto draw = [](std::uint64_t seed) {
    Engine::Random::InitState(seed);
    std::vector<float> values;
    // Mixes float and integer draws, so both kinds must repeat with the seed.
    for (int i = 0; i < 16; ++i)
      values.push_back(Engine::Random::Range(0.0f, 1.0f) + Engine::Random::Range(0, 100));
    return values;
  };
  EXPECT_EQ(draw(11), draw(11));
  EXPECT_NE(draw(11), draw(12));
}

// Presentation draws come from a source of their own. With 3 of them before each simulation draw,
// 24 in all, the eight simulation values must equal those of a run with none; drawing effects from
// the shared sequence would change the game's outcome for a seed.
TEST(Random, PresentationDrawsNeverShiftTheSimulationSequence) {
  auto simulation = [](int presentationDraws) {
    Engine::Random::InitState(11);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < presentationDraws; ++j) (void)Engine::Random::Presentation().Range(0, 4);
      values.push_back(Engine::Random::Range(0, 1000));
    }
    return values;
  };
  EXPECT_EQ(simulation(0), simulation(3));
  // The presentation source is seeded too: its draws repeat with the seed.
  Engine::Random::InitState(11);
  // The simulation draw that follows checks the other direction too: after reseeding, the
  // presentation source returns the same first value.
  const float first = Engine::Random::Presentation().value();
  (void)Engine::Random::value();
  Engine::Random::InitState(11);
  EXPECT_EQ(Engine::Random::Presentation().value(), first);
}

}  // namespace
