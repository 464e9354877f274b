/*
 * Runs the legal-notice menu by showing and hiding three containers of one layout. Initialize
 * wires the buttons and sets the starting visibility, while SetUpPopup picks the container and the
 * title. Category buttons open another popup through the opener functions; notice entries open a
 * detail popup and hand it a callback that brings the matching list back. Lists that appear late
 * go through ShowListLater, which waits on the popup manager.
 */
#include "app/popups/credit_notation_popup.h"

#include "app/popups/notice_popup_openers.h"
#include "app/shell/purchase_util.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::GameObject;
using Engine::Handle;

namespace {

// Both parameters are taken by value because the coroutine outlives the caller's arguments. The
// handle is read only after the wait, so a list destroyed meanwhile is skipped.
Engine::Routine ShowAfterRealSeconds(double seconds, Handle<GameObject> object) {
  co_await Engine::WaitForSecondsRealtime(seconds);
  if (GameObject* o = object.get()) o->SetActive(true);
}

}  // namespace

void NotationEntry::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<NotationEntry>("NotationEntry")
      .Field("_button", &NotationEntry::_button)
      .Field("_notationType", &NotationEntry::_notationType);
}

void CreditNotationPopup::RegisterLayoutType() {
  using T = CreditNotationPopup;
  Engine::ComponentRegistry::Register<T>("CreditNotationPopup")
      .Field("_notationCategoriesSelection", &T::_notationCategoriesSelection)
      .Field("_copyrightNotationContainer", &T::_copyrightNotationContainer)
      .Field("_regulationNotationContainer", &T::_regulationNotationContainer)
      .Field("_verticalScrollbar", &T::_verticalScrollbar)
      .Field("_titleText", &T::_titleText)
      .Field("_commercialLaw", &T::_commercialLaw)
      .Field("_regulationCategory", &T::_regulationCategory)
      .Field("_copyrightCategory", &T::_copyrightCategory)
      .Field("_entries", &T::_entries);
}

void CreditNotationPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _notationCategoriesSelection.Remap(map);
  _copyrightNotationContainer.Remap(map);
  _regulationNotationContainer.Remap(map);
  _verticalScrollbar.Remap(map);
  _titleText.Remap(map);
  _commercialLaw.Remap(map);
  _regulationCategory.Remap(map);
  _copyrightCategory.Remap(map);
  for (auto& entry : _entries) entry.Remap(map);
}

// Adds listeners and removes none, so it has to run once per popup; after a second run one tap
// would act twice.
void CreditNotationPopup::ConnectEntries() {
  Handle<CreditNotationPopup> self(this);
  // The handle is captured by reference here, but the inner listener copies it and so stays valid
  // after this method returns.
  const auto connect = [&self](UI::ButtonBase* button, void (CreditNotationPopup::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (CreditNotationPopup* p = self.get()) (p->*action)();
    });
  };
  connect(_regulationCategory.get(), &CreditNotationPopup::OnClickRegulationNotation);
  connect(_copyrightCategory.get(), &CreditNotationPopup::OnClickCopyrightNotation);
  for (const auto& handle : _entries) {
    NotationEntry* entry = handle.get();
    UI::ButtonBase* button = entry ? entry->_button.get() : nullptr;
    if (!button) continue;
    // Copied out now, so the listener doesn't need the entry to exist when the tap comes.
    const int type = entry->_notationType;
    button->onClick.AddListener([self, type] {
      if (CreditNotationPopup* p = self.get()) p->OnClickDisplayLicense(type);
    });
  }
}

void CreditNotationPopup::Initialize() {
  ConnectEntries();
  SetShown(_copyrightNotationContainer, false);
  SetShown(_commercialLaw, PurchaseUtil::IsISO4217JPY());
}

// A null list starts no routine. Nothing here cancels a running wait, so a list hidden during
// those 0.3 seconds still appears at their end.
void CreditNotationPopup::ShowListLater(GameObject* list) {
  // On the popup stack's object: this popup may still be hidden (set up
  // before its push) or covered, and its routines would not run.
  if (list)
    UI::PopupManager::instance().StartRoutine(ShowAfterRealSeconds(kListDelaySeconds, Handle<GameObject>(list)));
}

// Each case hides the containers it does not show, so a later call can change the content. A value
// outside the three leaves containers and title as they are.
void CreditNotationPopup::SetUpPopup(CreditPopupDisplayContentType content) {
  using C = CreditPopupDisplayContentType;
  const auto title = [this](int message) {
    if (Engine::Text* t = _titleText.get()) t->text = MessageMasterAccessor::GetMessage(message);
  };
  switch (content) {
    case C::CATEGORIES_SELECTION:
      SetShown(_notationCategoriesSelection, true);
      SetShown(_regulationNotationContainer, false);
      SetShown(_copyrightNotationContainer, false);
      title(MessageDefine::menu_regulations_title);
      break;
    case C::REGULAR_NOTATION:
      SetShown(_notationCategoriesSelection, false);
      SetShown(_regulationNotationContainer, true);
      SetShown(_copyrightNotationContainer, false);
      title(MessageDefine::menu_regulations_title);
      break;
    case C::COPYRIGHT_NOTATION:
      // Set while the list is still waiting to be shown, so it comes up with the bar already at 1.
      if (Engine::Scrollbar* bar = _verticalScrollbar.get()) bar->SetValue(1);
      SetShown(_notationCategoriesSelection, false);
      SetShown(_regulationNotationContainer, false);
      ShowListLater(_copyrightNotationContainer.get());
      title(MessageDefine::dialog_copyright);
      break;
  }
}

// Goes through the opener instead of calling SetUpPopup on this popup, so the category menu keeps
// its own content.
void CreditNotationPopup::OnClickRegulationNotation() {
  App::OpenCreditPopup(static_cast<int>(CreditPopupDisplayContentType::REGULAR_NOTATION));
}

void CreditNotationPopup::OnClickCopyrightNotation() {
  App::OpenCreditPopup(static_cast<int>(CreditPopupDisplayContentType::COPYRIGHT_NOTATION));
}

void CreditNotationPopup::OnClickDisplayLicense(int notationType) {
  if (Engine::Scrollbar* bar = _verticalScrollbar.get()) bar->SetValue(1);
  Handle<CreditNotationPopup> self(this);
  // The handle covers a callback that arrives after this popup is gone. Both lists go off first,
  // so only the one matching the notice type returns after the delay.
  App::OpenNotationDetailPopup(notationType, [self, notationType] {
    CreditNotationPopup* p = self.get();
    if (!p) return;
    SetShown(p->_copyrightNotationContainer, false);
    SetShown(p->_regulationNotationContainer, false);
    const bool regulation = notationType >= 30 && notationType <= 39;
    p->ShowListLater(regulation ? p->_regulationNotationContainer.get() : p->_copyrightNotationContainer.get());
  });
}

}  // namespace Velmo::App
