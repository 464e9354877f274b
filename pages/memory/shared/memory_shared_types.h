// The layout types of the memory pages' shared parts.
#pragma once

namespace Velmo::Pages::Memory {

void RegisterMemorySharedTypes();

}  // namespace Velmo::Pages::Memory
