// The whole game started, run, shut down and started again in one process plays the same match: nothing
// the engine keeps survives its context, and every start begins from the same state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/game/match/HeadlessNormalScene.h"

namespace {

// Every live object by id and name, where it stands, and the state of the random source: two runs that
// differ anywhere in the simulation differ here.
std::string Fingerprint() {
  std::ostringstream out;
  out << "frame " << Engine::Time::frameCount() << " time " << Engine::Time::time() << '\n';
  for (const Engine::Behaviour* behaviour : Engine::World::Get().FindObjectsOfType<Engine::Behaviour>(true)) {
    const Engine::GameObject& object = behaviour->gameObject();
    const glm::vec2 position = object.transform().position();
    out << behaviour->instanceId() << ' ' << object.name() << ' ' << object.activeSelf() << ' ' << position.x
        << ',' << position.y << '\n';
  }
  out << "random " << Engine::Random::NextBits() << '\n';
  return out.str();
}

std::string PlayOnce(int frames) {
  MatchTest::HeadlessNormalScene scene("quillmoor-restart-", {});
  Engine::Application& application = scene.application();
  EXPECT_TRUE(application.Startup());
  for (int i = 0; i < frames; ++i) application.Step();
  return Fingerprint();
}

TEST(EngineRestart, ASecondStartInTheSameProcessPlaysTheSameMatch) {
  const std::string first = PlayOnce(240);
  const std::string second = PlayOnce(240);
  ASSERT_GT(first.size(), 1000u) << "the match should have built its arena:\n" << first;
  EXPECT_EQ(first, second);
}

}  // namespace
