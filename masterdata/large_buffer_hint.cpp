#include "masterdata/large_buffer_hint.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Velmo::DTO {

void HintLargeBuffer(void* data, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  if (!data || bytes < 4 * kLargePage) return;
  uintptr_t begin = reinterpret_cast<uintptr_t>(data);
  uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
  uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
  // Only whole large pages inside the buffer; the hint never fails the parse.
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the page-aligned address is computed as an integer
  if (last > first) (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace Velmo::DTO
