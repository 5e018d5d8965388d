// Sanitized builds run several times slower: the waits for long work and Qt Test's limit for one
// function grow by this factor there, as the suite's time limits do (tests/CMakeLists.txt).
#pragma once

namespace orvelle::test {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int SanitizerSlowdown = 4;
#else
inline constexpr int SanitizerSlowdown = 1;
#endif
} // namespace orvelle::test
