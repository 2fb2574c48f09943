#pragma once
// The test programs' engine context. Every test starts with a new one (the program's main sees to it), so
// no test sees what another left behind; ResetEngine() gives a test a clean engine again midway. Not while
// an Application of the test is alive: that one owns the current context.
namespace TestSupport {

void ResetEngine();

}  // namespace TestSupport
