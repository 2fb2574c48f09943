#pragma once
// Engine::ProcessMemory: how much memory this process holds, for long runs that watch it grow.
#include <cstdint>
#include <optional>

namespace Engine::ProcessMemory {

// Resident set size in bytes (the pages in RAM now), or nullopt where the system does not say
// (no /proc, as in the browser).
[[nodiscard]] std::optional<std::uint64_t> ResidentBytes();

// Bytes the C allocator has handed out and not had back (what our own objects hold, whatever the
// resident pages say), or nullopt where the allocator does not say.
[[nodiscard]] std::optional<std::uint64_t> HeapInUseBytes();

// Gives the system back the whole pages the C allocator holds free (in the middle of its heap too, where
// a long run's churn leaves them and they would stay resident). It walks the free lists: call it at a
// pause (a match's end), not every frame. Does nothing where the allocator cannot.
void ReleaseFreePages();

// A figure above in MiB, for a log line; 0 when unknown.
[[nodiscard]] double Mebibytes(std::optional<std::uint64_t> bytes);

}  // namespace Engine::ProcessMemory
