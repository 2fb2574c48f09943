#pragma once
// Engine logging: where log lines go.
//
// Every program built with the engine logs to standard error from its first line on, never to standard
// output, which belongs to what the program itself prints (a save dump, the demo's summary, a
// benchmark's JSON). The game adds a log file in its data folder with StartLogFile; the previous run's
// file is kept beside it as "<name>.1", so a bug report can carry the run that went wrong even after the
// game was started again. Both outputs follow spdlog's global level (--log-level).
#include <filesystem>
#include <string>

namespace Engine {

// Renames file to file + ".1", replacing an older one. A missing file is nothing to rotate and succeeds.
[[nodiscard]] bool RotateLogFile(const std::filesystem::path& file, std::string* error = nullptr);

// Rotates file, then logs to standard error and to a fresh file (its folder created if missing). When the
// file cannot be written, logging stays on standard error, one warning says why, and it answers false.
bool StartLogFile(const std::filesystem::path& file);

// Standard error only: what every program starts with.
void LogToStandardError();

}  // namespace Engine
