/*
 * Defines pthread_mutex_lock and pthread_mutex_trylock in the executable, adds to a per-thread
 * count while a ScopedLockCounter is alive, then forwards to the next definition.
 */
#include "LockCounter.h"

#if defined(__SANITIZE_THREAD__)
 #define PELLUX_COUNT_LOCKS 0
#else
 #define PELLUX_COUNT_LOCKS 1
#endif

namespace
{
// Both are per thread, so locks taken by other threads never reach this count. Instances on one
// thread share them: constructing one resets the count and destroying one stops counting, so keep
// a single instance alive at a time.
thread_local bool counting = false;
thread_local std::size_t counted = 0;
} // namespace

#if PELLUX_COUNT_LOCKS
 #include <dlfcn.h>
 #include <pthread.h>

namespace
{
template <typename Function>
Function nextDefinition (const char* name)
{
    // RTLD_NEXT searches the objects after this one; an ordinary lookup by name could find the
    // wrapper itself and recurse forever.
    return reinterpret_cast<Function> (dlsym (RTLD_NEXT, name));
}

void countLock()
{
    if (counting)
        ++counted;
}
} // namespace

// The executable's definitions take precedence over libc's, so every std::mutex and framework
// lock in the process passes through here.
extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    static const auto next = nextDefinition<int (*) (pthread_mutex_t*)> ("pthread_mutex_lock");
    countLock();
    return next (mutex);
}

extern "C" int pthread_mutex_trylock (pthread_mutex_t* mutex)
{
    static const auto next = nextDefinition<int (*) (pthread_mutex_t*)> ("pthread_mutex_trylock");
    // Counted before the attempt, so a try that finds the mutex busy counts as well.
    countLock();
    return next (mutex);
}
#endif

namespace pellux::test
{
ScopedLockCounter::ScopedLockCounter()
{
    counted = 0;
    counting = true;
}

ScopedLockCounter::~ScopedLockCounter()
{
    counting = false;
}

bool ScopedLockCounter::isAvailable() noexcept
{
    return PELLUX_COUNT_LOCKS != 0;
}

std::size_t ScopedLockCounter::locks() const noexcept
{
    return counted;
}
} // namespace pellux::test
