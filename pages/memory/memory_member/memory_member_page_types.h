// The layout types of the member memory page (its page root and widgets),
// registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Memory {

void RegisterMemoryMemberPageTypes();

}  // namespace Velmo::Pages::Memory
