// CreditNotationPopup: the legal-notice menu. It shows the list of notice
// categories, the list of regulation notices or the list of copyright and
// licence notices; a category opens a further menu on the stack, a notice
// entry opens the notice itself. The commercial-law entry is shown only
// where the phone store sells in Japanese yen.
#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

// One entry of a notice list: the button and the notice type it opens.
class NotationEntry : public Engine::ComponentBase<NotationEntry> {
 public:
  Engine::Handle<UI::ButtonBase> _button;
  int _notationType = 0;
  void RemapReferences(const Engine::ReferenceMap& map) override { _button.Remap(map); }
  static void RegisterLayoutType();
};

class CreditNotationPopup : public Engine::ComponentBase<CreditNotationPopup, UI::PlainPopupBase> {
 public:
  enum class CreditPopupDisplayContentType : int {
    CATEGORIES_SELECTION = 0,
    REGULAR_NOTATION = 1,
    COPYRIGHT_NOTATION = 2
  };
  static constexpr float kListDelaySeconds = 0.3f;

  // Set by the layout.
  Engine::Handle<Engine::GameObject> _notationCategoriesSelection;
  Engine::Handle<Engine::GameObject> _copyrightNotationContainer;
  Engine::Handle<Engine::GameObject> _regulationNotationContainer;
  Engine::Handle<Engine::Scrollbar> _verticalScrollbar;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::GameObject> _commercialLaw;
  Engine::Handle<UI::ButtonBase> _regulationCategory;
  Engine::Handle<UI::ButtonBase> _copyrightCategory;
  std::vector<Engine::Handle<NotationEntry>> _entries;

  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void SetUpPopup(CreditPopupDisplayContentType content);

  void OnClickRegulationNotation();
  void OnClickCopyrightNotation();
  void OnClickDisplayLicense(int notationType);

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  void ShowListLater(Engine::GameObject* list);
  void ConnectEntries();
};

}  // namespace Velmo::App
