// The bundle factory's event-terms notice: the notice class over the
// "initial/popup/event/common/eventtermspopup" layout, initialised with the
// notice type and the event or campaign it is about.
#include "app/popups/notation_popup.h"
#include "ui/popup_factory.h"

namespace Velmo::App {

NotationPopup* CreateEventTermsPopup(const UI::PopupFactory& factory, NotationType notationType, int referenceId,
                                     Engine::GameObject* parent) {
  return factory.Create<NotationPopup>("EventTermsPopup", parent, static_cast<int>(notationType), referenceId);
}

}  // namespace Velmo::App
