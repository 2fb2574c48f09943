// The main of every test program: GoogleTest, with a fresh engine context for every test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineContext.h"
#include "tests/support/EngineReset.h"

namespace {

std::unique_ptr<Engine::EngineContext>& ProgramContext() {
  static std::unique_ptr<Engine::EngineContext> context;
  return context;
}

class FreshContextPerTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& /*test*/) override { TestSupport::ResetEngine(); }
};

}  // namespace

namespace TestSupport {

void ResetEngine() {
  auto& context = ProgramContext();
  QM_ASSERT(Engine::EngineContext::current() == context.get(),
            "ResetEngine while an Application (or another context) of the test is alive: destroy it first");
  context.reset();
  context = std::make_unique<Engine::EngineContext>();
}

}  // namespace TestSupport

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Before any test too: a death test's child process runs its test without the listeners' events.
  TestSupport::ResetEngine();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContextPerTest);
  const int result = RUN_ALL_TESTS();
  ProgramContext().reset();  // before static destruction: parts may reach statics of the test files
  return result;
}
