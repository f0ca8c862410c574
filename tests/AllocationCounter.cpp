/*
 * Replaces the global operator new and delete with malloc and free versions, which count the
 * calling thread's allocations while a ScopedAllocationCounter lives.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local bool counting = false;
thread_local std::size_t counted = 0;

void* countedAllocation (std::size_t size)
{
    // Counted before malloc runs, so a failed attempt counts too.
    if (counting)
        ++counted;

    // malloc (0) may return null, which would read as failure here, so zero bytes become one.
    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return countedAllocation (size); }
void* operator new[] (std::size_t size) { return countedAllocation (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // An exception leaving a noexcept function would terminate the program, so failure becomes
    // null.
    try { return countedAllocation (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return countedAllocation (size); } catch (...) { return nullptr; }
}
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
#if __cpp_sized_deallocation
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
#endif

namespace pellux::test
{
ScopedAllocationCounter::ScopedAllocationCounter()
{
    // The count is per thread, not per object: a nested counter would zero the outer one's count.
    counted = 0;
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    counting = false;
}

std::size_t ScopedAllocationCounter::allocations() const noexcept
{
    return counted;
}
} // namespace pellux::test
