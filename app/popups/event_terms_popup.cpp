// The bundle factory's event-terms notice: the notice class over the
// "initial/popup/event/common/eventtermspopup" layout, initialised with the
// notice type and the event or campaign it is about.
#include "app/popups/notation_popup.h"
#include "ui/popup_factory.h"

namespace Velmo::UI {

App::NotationPopup* PopupFactory::CreateEventTermsPopup(App::NotationType notationType, int referenceId,
                                                        Engine::GameObject* parent) const {
  return Create<App::NotationPopup>("EventTermsPopup", parent, static_cast<int>(notationType), referenceId);
}

}  // namespace Velmo::UI
