#pragma once
// Engine assertions: a broken precondition stops the run where the misuse happens, with one log line
// naming the condition, the place and a hint at the fix, instead of a crash frames later.
//
//  QM_ASSERT(condition, hint):       always checked; for calls that are not on a per-object hot path.
//  QM_DEBUG_ASSERT(condition, hint): checked in Debug and sanitizer builds (QUILLMOOR_DEBUG_ASSERTS), left
//                                    out of Release where it sits on a hot path (Ref dereference, the
//                                    engine context lookup).

namespace Engine::Detail {
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line, const char* hint);
}

#define QM_ASSERT(condition, hint) \
  ((condition) ? static_cast<void>(0) : ::Engine::Detail::AssertFailed(#condition, __FILE__, __LINE__, hint))

#ifdef QUILLMOOR_DEBUG_ASSERTS
#define QM_DEBUG_ASSERT(condition, hint) QM_ASSERT(condition, hint)
#else
#define QM_DEBUG_ASSERT(condition, hint) static_cast<void>(0)
#endif
