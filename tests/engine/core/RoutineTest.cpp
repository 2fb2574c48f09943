// Routines: every wait, time scale, sharing one wait, children, stopping, and background tasks.
#include "engine/core/Background.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace CoreTest {
namespace {

using Engine::Routine;
namespace Wait = Engine::Wait;

class Routines : public EngineFixture {
 protected:
  // Runs frames until the predicate holds; answers how many frames that took (or -1).
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    // The predicate is asked after each frame, so the smallest answer is 1 even if it held before
    // the call. The limit ends the loop for a routine that never finishes.
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (done()) return i;
    }
    return -1;
  }
};

TEST_F(Routines, SecondsFollowScaledTimeAndStallAtTimeScaleZero) {
  Recorder* owner = MakeRecorder("o");
  bool done = false;
  // The flag is a parameter and not a capture: a coroutine keeps its parameters in its own frame,
  // while captures live in the lambda object, which is gone after this statement although the
  // routine is still waiting.
  owner->StartRoutine([](bool& flag) -> Routine {
    co_await Wait::Seconds(0.5f);
    flag = true;
  }(done));
  Engine::Time::setTimeScale(0.0f);
  // At scale 1 these 120 frames would be four times what the wait needs, so an unset flag means
  // that scaled time really stood still.
  Frames(120);
  EXPECT_FALSE(done);
  Engine::Time::setTimeScale(1.0f);
  const int frames = FramesUntil([&] { return done; });
  // Half a second in steps of 1/60 s is 30 frames; one frame either way allows for rounding and
  // for the frame in which the wait begins.
  EXPECT_GE(frames, 29);
  EXPECT_LE(frames, 31);
}

TEST_F(Routines, RealSecondsRunWhilePaused) {
  Recorder* owner = MakeRecorder("o");
  bool done = false;
  Engine::Time::setTimeScale(0.0f);
  owner->StartRoutine([](bool& flag) -> Routine {
    co_await Wait::RealSeconds(0.25f);
    flag = true;
  }(done));
  const int frames = FramesUntil([&] { return done; });
  // The scale is still zero, so only unscaled time can end the wait: 0.25 s at 60 frames a second
  // is 15 frames, give or take one.
  EXPECT_GE(frames, 14);
  EXPECT_LE(frames, 16);
  Engine::Time::setTimeScale(1.0f);
}

TEST_F(Routines, NextFrameEndOfFrameFixedStepAndUntil) {
  Recorder* owner = MakeRecorder("o");
  std::vector<std::string> order;
  bool gate = false;
  owner->StartRoutine([](std::vector<std::string>& out, bool& open) -> Routine {
    // This runs inside StartRoutine, before the first of the five frames, so the difference below
    // is 1 when the routine resumes in the very next frame.
    const auto frame = Engine::Time::frameCount();
    co_await Wait::NextFrame();
    out.push_back("next:" + std::to_string(Engine::Time::frameCount() - frame));
    co_await Wait::EndOfFrame();
    out.push_back("end");
    co_await Wait::FixedStep();
    out.push_back(Engine::Time::inFixedTimeStep() ? "fixed:inside" : "fixed:after");
    co_await Wait::Until([&open] { return open; });
    out.push_back("until");
  }(order, gate));
  Frames(5);
  EXPECT_EQ(order, (std::vector<std::string>{"next:1", "end", "fixed:after"}));
  // The routine is parked in Until by now, so the open gate lets it go on within the next single
  // frame.
  gate = true;
  Frames(1);
  EXPECT_EQ(order.back(), "until");
}

TEST_F(Routines, OneWaitValueIsSharedByManyRoutines) {
  Recorder* owner = MakeRecorder("o");
  const Wait::Seconds tick(0.1f);
  int ticks = 0;
  // The wait comes in by reference, so both routines await the very same object. It can serve them
  // only if the progress of a wait is kept per routine and not in the value.
  auto ticker = [](const Wait::Seconds& wait, int& count) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await wait;
      ++count;
    }
  };
  owner->StartRoutine(ticker(tick, ticks));
  // The second routine starts three frames later, so the two waits overlap at different points and
  // would disturb each other if they shared progress.
  Frames(3);
  owner->StartRoutine(ticker(tick, ticks));
  // Three waits of 0.1 s are about 18 frames for each routine, well inside the limit of 120.
  FramesUntil([&] { return ticks == 6; }, 120);
  EXPECT_EQ(ticks, 6);
}

TEST_F(Routines, StopOnDisableAndDestroyAndStopRoutine) {
  Recorder* owner = MakeRecorder("o");
  int count = 0;
  auto counter = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait::NextFrame();
    }
  };
  Engine::RoutineHandle handle = owner->StartRoutine(counter(count));
  Frames(3);
  // The body runs to its first wait inside StartRoutine, which counts once, and then once per
  // frame: 1 + 3 = 4.
  EXPECT_EQ(count, 4);
  owner->setEnabled(false);
  Frames(3);
  EXPECT_EQ(count, 4) << "disabling the owner stops its routines";
  owner->setEnabled(true);
  Frames(3);
  EXPECT_EQ(count, 4) << "re-enabling does not restart them";

  handle = owner->StartRoutine(counter(count));
  owner->StopRoutine(handle);
  Frames(2);
  // The new routine counted once on starting, 4 + 1 = 5, and was stopped before a frame could
  // resume it.
  EXPECT_EQ(count, 5);

  owner->StartRoutine(counter(count));
  Engine::Destroy(&owner->gameObject());
  Frames(3);
  // Again only the count made on starting is added, 5 + 1 = 6, because the owner is destroyed
  // before the next frame.
  EXPECT_EQ(count, 6);
  // An empty scheduler shows that stopped routines are dropped and not merely passed over.
  EXPECT_EQ(Engine::RoutineScheduler::Get().count(), 0u);
}

// Disabling stops what is still running however the owner's other routines ended before: at once, a frame
// later, as a child handing back to its parent, by StopRoutine, or stopped by a disable and restarted.
TEST_F(Routines, DisablingStopsTheRestAfterOthersEndedOrWereStopped) {
  Recorder* owner = MakeRecorder("o");
  int ticks = 0;
  auto endless = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await Wait::NextFrame();
    }
  };
  auto oneFrame = []() -> Routine { co_await Wait::NextFrame(); };
  // Ends inside StartRoutine without ever waiting, so the owner must not be left tracking a
  // routine that is already over.
  owner->StartRoutine([]() -> Routine { co_return; }());
  owner->StartRoutine(oneFrame());
  owner->StartRoutine([](auto child) -> Routine { co_await child(); }(oneFrame));
  owner->StopRoutine(owner->StartRoutine(endless(ticks)));
  owner->StartRoutine(endless(ticks));
  // No frame has run yet, so the routines that wait one frame are stopped in mid-wait together
  // with the endless one.
  owner->setEnabled(false);
  owner->setEnabled(true);
  Frames(3);
  EXPECT_EQ(Engine::RoutineScheduler::Get().count(), 0u);

  owner->StartRoutine(oneFrame());
  owner->StartRoutine([](auto child) -> Routine { co_await child(); }(oneFrame));
  // Here the short routines get the frames they need to end by themselves, so the owner is
  // deactivated after they are gone, unlike in the first half.
  Frames(2);
  ticks = 0;
  owner->StartRoutine(endless(ticks));
  owner->gameObject().SetActive(false);
  Frames(3);
  // The single tick is the one made inside StartRoutine; a second would mean that a frame still
  // resumed the routine.
  EXPECT_EQ(ticks, 1) << "the running routine outlived its owner's deactivation";
  EXPECT_EQ(Engine::RoutineScheduler::Get().count(), 0u);
}

TEST_F(Routines, InactiveOwnerStartsNothing) {
  Recorder* owner = MakeRecorder("o");
  owner->gameObject().SetActive(false);
  bool ran = false;
  auto handle = owner->StartRoutine([](bool& flag) -> Routine {
    flag = true;
    co_return;
  }(ran));
  // The body sets the flag before any wait, so a false flag proves that it was never entered, not
  // just stopped early.
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.valid());
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerEndsCleanly) {
  Recorder* owner = MakeRecorder("o");
  int steps = 0;
  owner->StartRoutine([](Recorder& self, int& n) -> Routine {
    ++n;
    self.gameObject().SetActive(false);  // stops this very routine; it must finish its step safely
    ++n;
    // The stopped routine ends at this wait: the two increments before it have run, the one after
    // it is never reached, and steps stays at 2.
    co_await Wait::NextFrame();
    ++n;
  }(*owner, steps));
  Frames(3);
  EXPECT_EQ(steps, 2);
}

TEST_F(Routines, AwaitingARoutineRunsItAsAChild) {
  Recorder* owner = MakeRecorder("o");
  std::vector<std::string> order;
  auto child = [](std::vector<std::string>& out) -> Routine {
    out.push_back("child:start");
    co_await Wait::NextFrame();
    out.push_back("child:end");
  };
  owner->StartRoutine([](std::vector<std::string>& out, auto makeChild) -> Routine {
    out.push_back("parent:start");
    co_await makeChild(out);
    out.push_back("parent:end");
  }(order, child));
  // No frame has run yet: awaiting the child starts it at once, within the parent's own start.
  EXPECT_EQ(order, (std::vector<std::string>{"parent:start", "child:start"}));
  Frames(1);
  // The parent goes on in the same frame in which its child ends, so nesting costs no extra frame.
  EXPECT_EQ(order, (std::vector<std::string>{"parent:start", "child:start", "child:end", "parent:end"}));
}

TEST_F(Routines, BackgroundTaskResumesOnTheMainThreadWithItsResult) {
  Engine::Background::setRunInline(false);  // the threaded path (headless runs work inline)
  Recorder* owner = MakeRecorder("o");
  const auto mainThread = std::this_thread::get_id();
  int result = 0;
  bool onMain = false;
  owner->StartRoutine([](int& out, bool& main, std::thread::id id) -> Routine {
    Engine::Task<int> task = Engine::Background::Run<int>([] {
      // The sleep keeps the result from being ready when StartRoutine returns, which the check for
      // 0 below relies on.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return 42;
    });
    out = co_await task;
    main = std::this_thread::get_id() == id;
  }(result, onMain, mainThread));
  EXPECT_EQ(result, 0) << "the frame is not blocked";
  FramesUntil([&] {
    // Up to 600 frames of at least 1 ms each leave at least 0.6 s for a task of about 20 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // headless frames take no real time
    return result != 0;
  });
  EXPECT_EQ(result, 42);
  EXPECT_TRUE(onMain);
  // The switch is static and outlives this test; the next one asserts that work runs inline.
  Engine::Background::setRunInline(true);
}

TEST_F(Routines, HeadlessRunsDoBackgroundWorkInlineSoTheyRepeatExactly) {
  ASSERT_TRUE(Engine::Background::runInline());
  Recorder* owner = MakeRecorder("o");
  int result = 0;
  owner->StartRoutine(
      [](int& out) -> Routine { out = co_await Engine::Background::Run<int>([] { return 7; }); }(result));
  EXPECT_EQ(result, 7) << "the task was done before the routine first suspended";
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  Recorder* owner = MakeRecorder("o");
  bool after = false;
  owner->StartRoutine([]() -> Routine {
    co_await Wait::NextFrame();
    // Thrown after a wait, so the exception comes up while a frame resumes the routine and not
    // inside StartRoutine.
    throw std::runtime_error("boom");
  }());
  owner->StartRoutine([](bool& flag) -> Routine {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    flag = true;
  }(after));
  // The second routine needs two frames, so it must still be resumed after the other one threw in
  // the first.
  Frames(3);
  EXPECT_TRUE(after);
}

}  // namespace
}  // namespace CoreTest
