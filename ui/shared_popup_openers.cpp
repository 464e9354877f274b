// The openers of the shared reward result and deck popups.
#include <utility>

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Handle;

// The returned action looks the manager up again when it runs, since a click may come after the
// manager is gone. In that case Pop is skipped but `action` still runs. Pop comes first, so a
// popup that `action` opens is pushed after the old one has been removed. An empty `action` is
// allowed.
Action PopupManager::PopThen(Action action) {
  Handle<PopupManager> self(this);
  return [self, action = std::move(action)] {
    if (PopupManager* m = self.get()) m->Pop();
    if (action) action();
  };
}

// When the manager is not ready or the factory returns null, nothing opens and `onClickedNegative`
// is dropped without being called.
void PopupManager::OpenReceiveRewardsResultPopup(ReceiveRewardsResultPopup::Param param, Action onClickedNegative) {
  if (!IsReady()) return;
  auto* popup =
      _factory->Create<ReceiveRewardsResultPopup>("ReceiveRewardsResultPopup", gameObject(), std::move(param));
  if (!popup) return;
  popup->SetCallback(PopThen(std::move(onClickedNegative)));
  Push(popup);
}

// Shared by the lesson and work deck openers; `name` is what the factory gets to tell the two
// apart.
void PopupManager::OpenDeckEditPopup(const char* name, const std::string& deckName, Player::AttributeType attribute,
                                     DeckNameAttributeAction onClickedPositive) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<DeckEditPopup>(name, gameObject(), deckName, attribute);
  if (!popup) return;
  Handle<DeckEditPopup> handle(popup);
  Handle<PopupManager> self(this);
  // The callback holds handles, not raw pointers, and does nothing when either the manager or the
  // popup is gone by the time of the click.
  popup->SetCallback(PopAction(), [handle, self, onClickedPositive = std::move(onClickedPositive)] {
    PopupManager* m = self.get();
    DeckEditPopup* p = handle.get();
    if (!m || !p) return;
    const std::string typed = p->DeckName();
    // A zero-length name keeps the editor open and `onClickedPositive` is not called. The
    // message's own button gets a PopAction, so it closes the message and leaves the editor.
    if (typed.empty()) {
      // The edit popup stays underneath for another try.
      m->OpenMessagePopup(
          MessagePopup::Param{MessageMasterAccessor::GetMessage(MessageDefine::error_input),
                              MessageMasterAccessor::GetMessage(MessageDefine::dialog_common_textbox_empty), "",
                              MessageMasterAccessor::GetMessage(MessageDefine::message_ok), ""},
          m->PopAction());
      return;
    }
    // Read before Pop, like the copied name, so nothing touches the popup once it is closed.
    const int deckAttribute = p->DeckAttribute();
    m->Pop();
    if (onClickedPositive) onClickedPositive(typed, deckAttribute);
  });
  Push(popup);
}

// The lesson editor has no choice of attribute for its caller: Sub goes in, and the attribute that
// comes back is discarded.
void PopupManager::OpenLessonDeckEditPopup(const std::string& deckName, DeckNameAction onClickedPositive) {
  OpenDeckEditPopup("LessonDeckEditPopup", deckName, Player::AttributeType::Sub,
                    [onClickedPositive = std::move(onClickedPositive)](const std::string& name, int) {
                      if (onClickedPositive) onClickedPositive(name);
                    });
}

void PopupManager::OpenWorkDeckEditPopup(const std::string& deckName, Player::AttributeType attribute,
                                         DeckNameAttributeAction onClickedPositive) {
  OpenDeckEditPopup("WorkDeckEditPopup", deckName, attribute, std::move(onClickedPositive));
}

void PopupManager::OpenDeckRecommendPopup(Player::AttributeType attribute, Player::AttributeType kind,
                                          DeckRecommendAction onClickedPositive) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<DeckRecommendPopup>("DeckRecommendPopup", gameObject(), attribute, kind);
  if (!popup) return;
  Handle<DeckRecommendPopup> handle(popup);
  Handle<PopupManager> self(this);
  popup->SetCallback(PopAction(), [handle, self, onClickedPositive = std::move(onClickedPositive)] {
    PopupManager* m = self.get();
    DeckRecommendPopup* p = handle.get();
    if (!m || !p) return;
    // Both choices are copied out before Pop, and the callback runs after it, so it can open
    // another popup.
    const int chosenAttribute = p->Attribute();
    const int chosenStatus = p->Status();
    m->Pop();
    if (onClickedPositive) onClickedPositive(chosenAttribute, chosenStatus);
  });
  Push(popup);
}

}  // namespace Velmo::UI
