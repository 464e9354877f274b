// The openers of the present box and its history.
#include "app/popups/present_box_openers.h"

#include "app/api/appli_api_manager.h"
#include "app/popups/present_box_popup.h"
#include "app/popups/present_history_popup.h"
#include "net/endpoints/present/present_requests.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using UI::PopupManager;

namespace {

// Sends a list request; `onList` gets the presents it answered. A failed
// request goes to the app's error policy and opens nothing.
template <class Request>
void RequestPresents(std::function<void(std::vector<Logic::Present>)> onList) {
  // When no request can be created the method ends here, and onList is not called.
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  request->SetData(Networking::API::NullPost{});
  request->Send(
      [onList = std::move(onList)](const std::shared_ptr<API::Presents::ListResponse>& response) {
        // An answer with an empty list still counts: onList runs and the popup opens with nothing
        // to show.
        if (response) onList(response->User.Present);
      },
      nullptr);
}

}  // namespace

// Readiness is tested twice: here, to save a request that could show nothing, and again when the
// answer arrives, since the manager may have changed in between.
void OpenPresentBoxPopup(CountAction onClosed) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  // The answer arrives later, so the callback holds a handle and looks the manager up again
  // instead of keeping the reference.
  Engine::Handle<PopupManager> self(&popupManager);
  RequestPresents<API::PresentListRequest>([self, onClosed = std::move(onClosed)](std::vector<Logic::Present> list) {
    PopupManager* popups = self.get();
    if (!popups || !popups->IsReady()) return;
    auto* popup =
        popups->factory().Create<App::PresentBoxPopup>("PresentBoxPopup", popups->gameObject(), std::move(list));
    if (!popup) return;
    Engine::Handle<App::PresentBoxPopup> box(popup);
    popup->SetCallback(
        [self, box, onClosed] {
          // The count is read before Pop, while the box can still be asked. A box opened with 5
          // presents of which 2 were received reports 3; a box that is already gone reports 0.
          const int count = box ? static_cast<int>(box->presentList().size()) : 0;
          if (PopupManager* p = self.get()) p->Pop();
          if (onClosed) onClosed(count);
        },
        [box] {
          if (App::PresentBoxPopup* b = box.get()) b->ReceivePresentAll();
        });
    // Both callbacks are in place before the popup goes on the stack.
    popups->Push(popup);
  });
}

void OpenPresentHistoryPopup() {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  Engine::Handle<PopupManager> self(&popupManager);
  RequestPresents<API::PresentHistoryRequest>([self](std::vector<Logic::Present> list) {
    PopupManager* popups = self.get();
    if (!popups || !popups->IsReady()) return;
    auto* popup = popups->factory().Create<App::PresentHistoryPopup>("PresentHistoryPopup", popups->gameObject(),
                                                                     std::move(list));
    if (!popup) return;
    // The history reports nothing back, so the manager's plain pop action is enough.
    popup->SetCallback(popups->PopAction());
    popups->Push(popup);
  });
}

}  // namespace Velmo::App
