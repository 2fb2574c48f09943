#pragma once
// Engine::AddEngineOptions: the engine's command-line flags, added to the executable's CLI11 parser so
// the game can add its own beside them. ConfigureLogging applies --log-level (where the lines go:
// engine/core/Logging.h).
#include <CLI/CLI.hpp>

#include "engine/app/AppOptions.h"

namespace Engine {

void AddEngineOptions(CLI::App& cli, AppOptions& options);
void ConfigureLogging(const AppOptions& options);

}  // namespace Engine
