#pragma once

#include <cstddef>

namespace pellux::test
{
// Counts mutex locks taken on the calling thread while an instance is alive. Under ThreadSanitizer,
// which owns the pthread entry points itself, counting is unavailable.
class ScopedLockCounter
{
public:
    ScopedLockCounter();
    ~ScopedLockCounter();

    static bool isAvailable() noexcept;
    std::size_t locks() const noexcept;

    ScopedLockCounter (const ScopedLockCounter&) = delete;
    ScopedLockCounter& operator= (const ScopedLockCounter&) = delete;
};
} // namespace pellux::test
