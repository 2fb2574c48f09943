#pragma once
// Engine::CaptureStandardError: keeps what libraries print on standard error during one call off the
// terminal. Opening a sound device on a machine that has none makes the system's sound libraries print
// their failures there before the engine falls back to the silent driver; the audio module logs the
// captured lines at debug level instead.
//
// The capture is of the whole process's standard error: use it only around short calls on the main thread
// while nothing else logs. In the browser there is no such noise and nothing is captured.
#include <functional>
#include <string>

namespace Engine {

// Runs call with standard error going to a temporary file and answers what was written there. When the
// capture cannot be set up, call runs as it is and the answer is empty.
[[nodiscard]] std::string CaptureStandardError(const std::function<void()>& call);

}  // namespace Engine
