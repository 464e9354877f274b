// The layout types of the parts this feature's pages share; each page
// folder's registration calls it (once is enough; later calls do nothing).
#pragma once

namespace Velmo::Pages::Gacha {

// The draw buttons and popups and the result cards and popups.
void RegisterGachaSharedTypes();

}  // namespace Velmo::Pages::Gacha
