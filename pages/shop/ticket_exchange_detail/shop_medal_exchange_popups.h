// The trade's popups: the confirmation (the reward, the item count before
// and after, the trades left; without enough items no OK button) and the
// result (the reward and the trades left after the merge). Bundle popups
// ("initial/popup/shop/shopmedalexchangeconfirmpopup" and
// ".../shopmedalexchangeresultpopup").
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "masterdata/records/shop.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Shop {

class ShopMedalExchangeConfirmPopup
    : public Engine::ComponentBase<ShopMedalExchangeConfirmPopup,
                                   UI::PairPopupBase<::DTO::DTOShopExchangeDetail, int>> {
 public:
  static void RegisterLayoutType();
  using UI::PairPopupBase<::DTO::DTOShopExchangeDetail, int>::Initialize;
  void Initialize(::DTO::DTOShopExchangeDetail detail, int medalId) override;
  // Too few items for the trade: no positive button (hidden again after
  // the buttons are set up).
  bool shortOfItems() const { return _shortOfItems; }
  void HidePositiveWhenShort();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    confirmText.Remap(map);
    _icon.Remap(map);
    itemName.Remap(map);
    ticketNumberBefore.Remap(map);
    ticketNumberAfter.Remap(map);
    ticketShortMessage.Remap(map);
    _exchangeLimit.Remap(map);
    _medal.Remap(map);
  }

  Engine::Handle<UI::TextBase> confirmText;
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<UI::TextBase> itemName;
  Engine::Handle<UI::TextBase> ticketNumberBefore;
  Engine::Handle<UI::TextBase> ticketNumberAfter;
  Engine::Handle<Engine::GameObject> ticketShortMessage;
  Engine::Handle<UI::TextBase> _exchangeLimit;
  Engine::Handle<Engine::Image> _medal;

 private:
  bool _shortOfItems = false;
};

class ShopMedalExchangeResultPopup
    : public Engine::ComponentBase<ShopMedalExchangeResultPopup, UI::PairPopupBase<::DTO::DTOShopExchangeDetail, int>> {
 public:
  static void RegisterLayoutType();
  using UI::PairPopupBase<::DTO::DTOShopExchangeDetail, int>::Initialize;
  void Initialize(::DTO::DTOShopExchangeDetail detail, int medalId) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    resultText.Remap(map);
    _icon.Remap(map);
    itemName.Remap(map);
    _exchangeLimit.Remap(map);
    _exchageLimitArea.Remap(map);
  }

  Engine::Handle<UI::TextBase> resultText;
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<UI::TextBase> itemName;
  Engine::Handle<UI::TextBase> _exchangeLimit;
  Engine::Handle<Engine::GameObject> _exchageLimitArea;
};

// The negative button pops the confirmation; the positive one runs
// `onClickedPositive`, then pops it.
void OpenShopMedalExchangeConfirmPopup(const ::DTO::DTOShopExchangeDetail& detail, int medalId,
                                       std::function<void()> onClickedPositive);
void OpenShopMedalExchangeResultPopup(const ::DTO::DTOShopExchangeDetail& detail, int medalId);

}  // namespace Velmo::Pages::Shop
