#pragma once
// Engine::ProcessMemory: how much memory this process holds, for long runs that watch it grow.
#include <cstdint>
#include <optional>

namespace Engine::ProcessMemory {

// Resident set size in bytes (the pages in RAM now), or nullopt where the system does not say
// (no /proc, as in the browser).
[[nodiscard]] std::optional<std::uint64_t> ResidentBytes();

}  // namespace Engine::ProcessMemory
