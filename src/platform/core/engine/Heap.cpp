#include "platform/core/engine/Heap.h"

#include <cstddef>
#include <cstdint>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::size_t heapStep = std::size_t{64} << 20;
constexpr std::size_t hugePage = std::size_t{2} << 20;
// A scene's parse buffers come from the heap and are used again by the next load; larger
// blocks (a multisampled frame of the GL driver) keep mappings of their own.
constexpr std::size_t largestFromHeap = std::size_t{8} << 20;

}  // namespace

void prepareHeap() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    mallopt(M_TOP_PAD, static_cast<int>(heapStep));
    // Freed room stays for the next scene rather than going back to the system and faulting in again.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * heapStep));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largestFromHeap));
    // Grows the heap by a step now, so its spare room lies below the break and can be advised once.
    void* volatile probe = malloc(hugePage);
    free(probe);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = (end - heapStep + hugePage - 1) & ~(hugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

#else

void prepareHeap() {}

#endif

}  // namespace platform
