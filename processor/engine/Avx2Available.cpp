#include "processor/engine/Avx2Loops.h"

// Built for the SSE2 baseline like the rest: it decides whether the AVX2 code may run at all.
namespace pellux::avx2
{
bool isAvailable() noexcept
{
    // The check also asks whether the system saves the wide registers between threads.
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") != 0;
}
} // namespace pellux::avx2
