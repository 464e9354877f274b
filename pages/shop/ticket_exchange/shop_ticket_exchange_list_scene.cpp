/*
 * Builds the page that lists the exchanges and the rows shown in it. Create sets header and
 * footer, fills dtoShopExchangeList for the present time and reloads the recycling list, which
 * asks this scene, its data source, for the number, height and content of the cells. A row keeps
 * its own copy of the exchange, from which it refreshes its time text each frame and opens the
 * detail page on a press. The list refers back to the scene, so OnDestroy has to undo that link.
 */
#include "pages/shop/ticket_exchange/shop_ticket_exchange_list_scene.h"

#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shared/exchange_rules.h"
#include "ui/footer.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& value) {
  if (UI::TextBase* text = handle.get()) text->SetText(value);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A missing template, one without a RectTransform or a height of 0 gives the fallback, so a cell
// is never reported without height.
float TemplateHeight(const Engine::Component* prototype, float fallback) {
  const auto* rect = prototype ? prototype->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect && rect->sizeDelta.y > 0 ? rect->sizeDelta.y : fallback;
}

}  // namespace

// The strings are the names the layout uses, not the members': _BannerArea and _NameArea differ
// from theirs in case, so renaming a member must leave them alone.
void ShopTicketExchangeItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopTicketExchangeItem>("ShopTicketExchangeItem")
      .Field("_bannerImage", &ShopTicketExchangeItem::_bannerImage)
      .Field("_name", &ShopTicketExchangeItem::_name)
      .Field("_limitTo", &ShopTicketExchangeItem::_limitTo)
      .Field("_number", &ShopTicketExchangeItem::_number)
      .Field("_medal", &ShopTicketExchangeItem::_medal)
      .Field("_BannerArea", &ShopTicketExchangeItem::_bannerArea)
      .Field("_NameArea", &ShopTicketExchangeItem::_nameArea)
      .Field("_button", &ShopTicketExchangeItem::_button);
}

void ShopTicketExchangeItem::Create(const ::DTO::DTOShopExchange& dtoShopExchange) {
  gameObject()->SetActive(true);
  // Copied, because Update and the button listener need the exchange long after this call.
  _shopExchange = dtoShopExchange;
  const std::string name = MessageMasterAccessor::GetMessage(_shopExchange.name);
  // With a bannerId above 0 the banner area shows and the name goes to _name; otherwise the name
  // area takes its place. Both areas are switched each time, since a reused row may have shown the
  // other form.
  const bool banner = _shopExchange.bannerId > 0;
  SetActive(_bannerArea.get(), banner);
  if (UI::TextBase* area = _nameArea.get()) {
    area->gameObject()->SetActive(!banner);
    if (!banner) area->SetText(name);
  }
  if (banner) {
    SetText(_name, name);
    const ::DTO::DTOBannerDetail& row = MasterDataAccessor::bannerDetail().Find(_shopExchange.bannerId);
    // An id of 0 is taken as no banner row, and no sprite is requested then.
    if (row.id != 0 && _bannerImage.get())
      App::SpriteUtils::SetSprite(App::PathUtils::GetExchangeBannerFilePath(row), _bannerImage.get(), nullptr);
  }
  // The held amount is read here only; the frame update touches the time text alone.
  SetText(_number, std::to_string(OwnedItemCount(_shopExchange.itemId)));
  if (_medal.get())
    App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item, std::to_string(_shopExchange.itemId), _medal.get(),
                                nullptr);
  // Set here as well, so a reused row does not show the former exchange's time until its next
  // Update.
  UpdateLimitTime(_limitTo.get(), _shopExchange);
  // Rows are reused, so Create runs many times on one object and the flag keeps it to one
  // listener. That listener reads _shopExchange when pressed and so opens the exchange the row
  // shows at that time.
  if (!_connected) {
    if (UI::ButtonBase* button = _button.get()) {
      _connected = true;
      const Engine::Handle<ShopTicketExchangeItem> self(this);
      button->onClick.AddListener([self] {
        if (ShopTicketExchangeItem* item = self.get()) item->ExchangeTicketDetail();
      });
    }
  }
}

void ShopTicketExchangeItem::Update() { UpdateLimitTime(_limitTo.get(), _shopExchange); }

// The detail page opens with history; a page the navigator cannot load
// ends in its own failure handling, which returns here.
void ShopTicketExchangeItem::ExchangeTicketDetail() {
  if (!Game::AppliSceneManager::exists()) return;
  auto param = std::make_shared<MedalExchangeParam>();
  // medalId carries the id of the exchange, not the itemId of what is paid with.
  param->medalId = _shopExchange.id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kExchangeDetailPageName, param);
}

void ShopTicketExchangeListScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopTicketExchangeListScene>("ShopTicketExchangeListScene")
      .Field("_exchangeListScroller", &ShopTicketExchangeListScene::_exchangeListScroller)
      .Field("_ticketExchangeItemTemplate", &ShopTicketExchangeListScene::_ticketExchangeItemTemplate)
      .Field("_noTicketMessage", &ShopTicketExchangeListScene::_noTicketMessage);
}

void ShopTicketExchangeListScene::Create(std::shared_ptr<ShopParam> /*param*/) {
  set_isLoadingFinish(false);
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_title), std::string("MedalShop"));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // The list is taken for this moment; an exchange that ends while the page is open stays in it
  // until the next Create.
  dtoShopExchangeList = ListedExchanges(MasterDataAccessor::shopExchange().All(), Game::GameDateTime::Now());
  SetText(_noTicketMessage, dtoShopExchangeList.empty()
                                ? MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_empty)
                                : std::string());
  // The page's bundle is the one this page was built from: it is loaded.
  set_isLoadingFinish(true);
  if (Engine::RecyclingListView* list = _exchangeListScroller.get()) {
    // The source is set once; a later Create only reloads. Both steps come after the list is
    // filled, because the cell methods answer from it.
    if (!_bound) {
      list->SetDataSource(this);
      _bound = true;
    }
    list->ReloadData(0);
  }
}

void ShopTicketExchangeListScene::OnDestroy() {
  if (Engine::RecyclingListView* list = _exchangeListScroller.get()) {
    // Cleared only if it is still this scene, so another source set in the meantime is kept.
    if (list->dataSource() == this) list->SetDataSource(nullptr);
  }
}

int ShopTicketExchangeListScene::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(dtoShopExchangeList.size());
}

float ShopTicketExchangeListScene::GetCellViewSize(Engine::RecyclingListView&, int) {
  // One height for all rows, whatever the index, with 160 when the template gives none.
  return TemplateHeight(_ticketExchangeItemTemplate.get(), 160);
}

Engine::ListViewCell* ShopTicketExchangeListScene::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const ShopTicketExchangeItem* prototype = _ticketExchangeItemTemplate.get();
  // A null cell is the answer to a missing template or an index outside the list, which also keeps
  // the cast to an unsigned index below valid.
  if (!prototype || dataIndex < 0 || dataIndex >= GetNumberOfCells(list)) return nullptr;
  auto* row = dynamic_cast<ShopTicketExchangeItem*>(list.GetCellView(*prototype));
  // Filled on each request, since the cell may have shown another exchange before. A cell of
  // another type makes the cast null, and null is returned.
  if (row) row->Create(dtoShopExchangeList[static_cast<std::size_t>(dataIndex)]);
  return row;
}

}  // namespace Velmo::Pages::Shop
