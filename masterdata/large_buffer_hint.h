// A hint for the record list of a large table: it is filled once, front to
// back, right after it is reserved, so asking the system for large pages
// spares the fault on every small page of it. Does nothing for small lists
// or where the system has no such hint.
#pragma once

#include <cstddef>

namespace Velmo::DTO {

void HintLargeBuffer(void* data, size_t bytes);

}  // namespace Velmo::DTO
