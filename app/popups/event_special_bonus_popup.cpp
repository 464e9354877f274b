/*
 * Shows an event's bonus cards and costumes with their percentages in a recycling list under two
 * tabs, one icon grid per group. Initialize builds the index and the filter options, then makes
 * the popup the list's data source and reloads. From then on the list pulls: it asks for the
 * number of cells, a size and a view, and the answers start from the index and the current tab.
 * Views are reused, so a group's Setup clears its old icons before it adds new ones. Changing the
 * tab or the filter changes that state and reloads.
 */
#include "app/popups/event_special_bonus_popup.h"

#include <cmath>
#include <utility>

#include "app/popups/event_popup_support.h"
#include "app/shell/date_time_util.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using CellKind = EventPvrSpecialBonusIndex::CellKind;

constexpr int kCardRewardType = 2;
constexpr int kCostumeRewardType = 6;
constexpr const char* kBdsRewardTitle = "event_bds_reward_title";

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

float HeightOf(const Engine::Component* component) {
  const auto* rect = component ? component->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0.0f;
}

std::string BonusText(int value) {
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::event_special_up_percentage, {value});
}

// Every group cell reads the same three fields.
template <class T>
void RegisterItem(const char* name) {
  // The field names must be the same in each group layout; the members are taken through T, so the
  // entry belongs to the concrete cell type.
  Engine::ComponentRegistry::Register<T>(name)
      .Field("_titleText", &T::_titleText)
      .Field("_grid", &T::_grid)
      .Field("_iconTemplate", &T::_iconTemplate);
}

}  // namespace

// Icons ------------------------------------------------------------------------------

void EventPvrSpecialBonusPopupCardItemIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrSpecialBonusPopupCardItemIcon>("EventPvrSpecialBonusPopupCardItemIcon")
      .Field("_icon", &EventPvrSpecialBonusPopupCardItemIcon::_icon)
      .Field("_seriesNameText", &EventPvrSpecialBonusPopupCardItemIcon::_seriesNameText)
      .Field("_specialBonusText", &EventPvrSpecialBonusPopupCardItemIcon::_specialBonusText);
}

void EventPvrSpecialBonusPopupCardItemIcon::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _seriesNameText.Remap(map);
  _specialBonusText.Remap(map);
}

// The card row leads to the series and the character, whose names are message keys. The label has
// two lines: the star form of the rarity followed by the series name, then the character name.
void EventPvrSpecialBonusPopupCardItemIcon::Initialize(std::int32_t eventId, std::int32_t cardId) {
  if (Icon* icon = _icon.get()) icon->Create(kCardRewardType, cardId, 0);
  const auto card = Game::MasterDataAccessor::card().Find(cardId);
  const auto series = Game::MasterDataAccessor::cardSeries().Find(card.seriesId);
  const auto chara = Game::MasterDataAccessor::chara().Find(card.charaId);
  SetText(_seriesNameText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_star, {card.rarity}) +
                               MessageMasterAccessor::GetMessage(std::string_view(series.name)) + "\n" +
                               MessageMasterAccessor::GetMessage(std::string_view(chara.name)));
  SetText(_specialBonusText,
          BonusText(Game::MasterDataAccessor::eventManager().GetSpecialCardValue(eventId, cardId, 0)));
}

void EventPvrSpecialBonusPopupCostumeItemIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrSpecialBonusPopupCostumeItemIcon>(
      "EventPvrSpecialBonusPopupCostumeItemIcon")
      .Field("_icon", &EventPvrSpecialBonusPopupCostumeItemIcon::_icon)
      .Field("_specialBonusText", &EventPvrSpecialBonusPopupCostumeItemIcon::_specialBonusText);
}

void EventPvrSpecialBonusPopupCostumeItemIcon::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _specialBonusText.Remap(map);
}

void EventPvrSpecialBonusPopupCostumeItemIcon::Initialize(std::int32_t eventId, std::int32_t costumeId) {
  if (Icon* icon = _icon.get()) icon->Create(kCostumeRewardType, costumeId, 0);
  SetText(_specialBonusText,
          BonusText(Game::MasterDataAccessor::eventManager().GetSpecialCostumeValue(eventId, costumeId)));
}

// Group cells ------------------------------------------------------------------------

void EventPvrSpecialBonusPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  ListViewCell::RemapReferences(map);
  _titleText.Remap(map);
  _grid.Remap(map);
  _iconTemplate.Remap(map);
  // The spawned icons are not layout fields, but the cell keeps handles to them that need the same
  // remapping.
  for (auto& icon : _icons) icon.Remap(map);
}

float EventPvrSpecialBonusPopupItem::IconTemplateHeight() const {
  const Engine::GameObject* icon = _iconTemplate.get();
  const auto* rect = icon ? icon->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0.0f;
}

// Rounds the icon count up to full rows: 7 icons in 3 columns give (7 + 3 - 1) / 3 = 3 rows, 6
// icons give 8 / 3 = 2, and none give 0, leaving the base height and the margins. The icon height
// is a parameter because placeholders are measured differently from real icons.
float EventPvrSpecialBonusPopupItem::HeightFor(std::size_t icons, float iconHeight) const {
  const Engine::GridLayoutGroup* grid = _grid.get();
  // A missing grid or a column count of 0 or less is taken as one column, which also keeps the
  // divisor above 0.
  const int columns = grid && grid->constraintCount > 0 ? grid->constraintCount : 1;
  const float margins = grid ? static_cast<float>(grid->padding.top + grid->padding.bottom) : 0.0f;
  const std::size_t rows = (icons + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
  return iconHeight * static_cast<float>(rows) + BASE_HEIGHT + margins;
}

void EventPvrSpecialBonusPopupItem::SetTitle(const std::string& title) { SetText(_titleText, title); }

void EventPvrSpecialBonusPopupItem::DestroyIcons() {
  // Icons already gone are skipped through their empty handles; the list is then cleared so that
  // the next Setup starts from nothing.
  for (auto& icon : _icons)
    if (Engine::GameObject* object = icon.get()) Engine::Runtime::Current().Destroy(object);
  _icons.clear();
}

Engine::GameObject* EventPvrSpecialBonusPopupItem::AddIcon() {
  Engine::GameObject* source = _iconTemplate.get();
  Engine::GridLayoutGroup* grid = _grid.get();
  if (!source || !grid) return nullptr;
  // Hidden so that the template itself does not show next to its copies; the copy starts out
  // hidden too and is switched on below.
  source->SetActive(false);
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source, grid->gameObject());
  if (!copy) return nullptr;
  copy->SetActive(true);
  _icons.emplace_back(copy);
  return copy;
}

void EventPvrSpecialBonusPopupItem::AddCardIcons(std::int32_t eventId,
                                                 const std::vector<::DTO::DTOEventPrdSpecialCard>& cards) {
  // A copy that lacks the icon component stays in the grid as it is, unfilled.
  for (const auto& card : cards)
    if (Engine::GameObject* icon = AddIcon())
      if (auto* view = icon->GetComponent<EventPvrSpecialBonusPopupCardItemIcon>())
        view->Initialize(eventId, card.cardId);
}

void EventPvrSpecialBonusPopupSeriesCardItem::RegisterLayoutType() {
  RegisterItem<EventPvrSpecialBonusPopupSeriesCardItem>("EventPvrSpecialBonusPopupSeriesCardItem");
}

void EventPvrSpecialBonusPopupSeriesCardItem::Setup(std::int32_t eventId, std::int32_t seriesId,
                                                    const std::vector<::DTO::DTOEventPrdSpecialCard>& cards) {
  // Views can come back from the list with the icons of an earlier group, so they are removed
  // before the new ones are added.
  DestroyIcons();
  SetTitle(
      MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::cardSeries().Find(seriesId).name)));
  AddCardIcons(eventId, cards);
}

void EventPvrSpecialBonusPopupCardItem::RegisterLayoutType() {
  RegisterItem<EventPvrSpecialBonusPopupCardItem>("EventPvrSpecialBonusPopupCardItem");
}

void EventPvrSpecialBonusPopupCardItem::Setup(std::int32_t eventId, std::int32_t gachaId,
                                              const std::vector<::DTO::DTOEventPrdSpecialCard>& cards) {
  DestroyIcons();
  auto& events = Game::MasterDataAccessor::eventManager();
  // A real gacha titles the group with its own name. Gacha 0 marks cards without one and takes a
  // general reward title, with a separate one for Bds events.
  if (gachaId != 0)
    SetTitle(MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::gacha().Find(gachaId).name)));
  else if (events.Equals(eventId, EnumList::EventType::Bds))
    SetTitle(MessageMasterAccessor::GetMessage(kBdsRewardTitle));
  else
    SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::event_reward_title));
  AddCardIcons(eventId, cards);
}

void EventPvrSpecialBonusPopupUnknownItem::RegisterLayoutType() {
  RegisterItem<EventPvrSpecialBonusPopupUnknownItem>("EventPvrSpecialBonusPopupUnknownItem");
}

// Gets only a number, no ids: the copies stay as the template draws them, and the title text is
// left alone.
void EventPvrSpecialBonusPopupUnknownItem::Setup(std::size_t cards) {
  DestroyIcons();
  for (std::size_t i = 0; i < cards; ++i) AddIcon();
}

float EventPvrSpecialBonusPopupUnknownItem::PlaceholderHeight() const {
  // The placeholder height comes from the grid's cell size, where the other groups measure the
  // icon template.
  const Engine::GridLayoutGroup* grid = _grid.get();
  return grid ? grid->cellSize.y : 0.0f;
}

void EventPvrSpecialBonusPopupCostumeItem::RegisterLayoutType() {
  RegisterItem<EventPvrSpecialBonusPopupCostumeItem>("EventPvrSpecialBonusPopupCostumeItem");
}

void EventPvrSpecialBonusPopupCostumeItem::Setup(std::int32_t eventId, const std::string& title,
                                                 const std::vector<::DTO::DTOEventPvrSpecialCostume>& costumes) {
  DestroyIcons();
  // The title stored in the costume row is a key, resolved by the event manager for this event.
  SetTitle(Game::MasterDataAccessor::eventManager().GetMessage(eventId, title));
  for (const auto& costume : costumes)
    if (Engine::GameObject* icon = AddIcon())
      if (auto* view = icon->GetComponent<EventPvrSpecialBonusPopupCostumeItemIcon>())
        view->Initialize(eventId, costume.masterId);
}

void EventPvrSpecialBonusPopupFilterButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrSpecialBonusPopupFilterButton>("EventPvrSpecialBonusPopupFilterButton")
      .Field("_dropdown", &EventPvrSpecialBonusPopupFilterButton::_dropdown);
}

void EventPvrSpecialBonusPopupFilterButton::RemapReferences(const Engine::ReferenceMap& map) {
  ListViewCell::RemapReferences(map);
  _dropdown.Remap(map);
}

// The popup ---------------------------------------------------------------------------

void EventPvrSpecialBonusPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrSpecialBonusPopup>("EventPvrSpecialBonusPopup")
      .Field("_headTab", &EventPvrSpecialBonusPopup::_headTab)
      .Field("_listView", &EventPvrSpecialBonusPopup::_listView)
      .Field("_cardHeaderTemplate", &EventPvrSpecialBonusPopup::_cardHeaderTemplate)
      .Field("_costumeHeaderTemplate", &EventPvrSpecialBonusPopup::_costumeHeaderTemplate)
      .Field("_filterTemplate", &EventPvrSpecialBonusPopup::_filterTemplate)
      .Field("_seriesItemTemplate", &EventPvrSpecialBonusPopup::_seriesItemTemplate)
      .Field("_cardItemTemplate", &EventPvrSpecialBonusPopup::_cardItemTemplate)
      .Field("_unknownItemTemplate", &EventPvrSpecialBonusPopup::_unknownItemTemplate)
      .Field("_costumeItemTemplate", &EventPvrSpecialBonusPopup::_costumeItemTemplate);
}

void EventPvrSpecialBonusPopup::RemapReferences(const Engine::ReferenceMap& map) {
  UI::PopupBase<std::int32_t>::RemapReferences(map);
  _headTab.Remap(map);
  _listView.Remap(map);
  _cardHeaderTemplate.Remap(map);
  _costumeHeaderTemplate.Remap(map);
  _filterTemplate.Remap(map);
  _seriesItemTemplate.Remap(map);
  _cardItemTemplate.Remap(map);
  _unknownItemTemplate.Remap(map);
  _costumeItemTemplate.Remap(map);
}

void EventPvrSpecialBonusPopup::Initialize(std::int32_t eventId) {
  _eventId = eventId;
  auto& events = Game::MasterDataAccessor::eventManager();
  // The new index replaces the old one, its filter included. The started test runs whenever a
  // gacha group is asked for, not once here, so it reads the gacha's start time each time.
  _index = EventPvrSpecialBonusIndex(
      events.SpecialCardAll(eventId), events.SpecialCostumeAll(eventId), [](std::int32_t gachaId) {
        // An empty or unreadable start counts as begun.
        return DateTimeUtil::IsInTerm(std::string_view(Game::MasterDataAccessor::gacha().Find(gachaId).startAt), "");
      });
  // The order must match the group order of the index, since SetFilter turns an option number
  // straight into a position: everything, then the series, then the gachas. With 2 series, option
  // 3 is the first gacha.
  _filterOptions = {MessageMasterAccessor::GetMessage(MessageDefine::event_producer_center_point_gift_all)};
  for (std::int32_t seriesId : _index.seriesIds())
    _filterOptions.push_back(MessageMasterAccessor::GetMessage(
        std::string_view(Game::MasterDataAccessor::cardSeries().Find(seriesId).name)));
  for (std::int32_t gachaId : _index.gachaIds()) _filterOptions.push_back(GachaTitle(gachaId));

  if (UI::PopupHeadTab* tab = _headTab.get()) {
    // The tab is set before the listener is added, so this cannot set off a reload on an
    // unfinished popup.
    tab->Initialize(0);
    const Engine::Handle<EventPvrSpecialBonusPopup> self(this);
    tab->_onClickedButton.AddListener([self] {
      if (auto* popup = self.get()) popup->OnClickedTab();
    });
    // Button 1 leads to the costume tab, which would hold nothing but its header for an event
    // without costumes.
    if (UI::PopupHeadTabButton* costumes = tab->GetButton(1)) costumes->gameObject()->SetActive(_index.HasCostumes());
  }
  // The casts bring the differing handle types to one base so a single loop can hide them. The
  // templates serve as sources for the list's views and must not show themselves.
  for (Engine::Component* header : {static_cast<Engine::Component*>(_cardHeaderTemplate.get()),
                                    static_cast<Engine::Component*>(_costumeHeaderTemplate.get()),
                                    static_cast<Engine::Component*>(_filterTemplate.get()),
                                    static_cast<Engine::Component*>(_seriesItemTemplate.get()),
                                    static_cast<Engine::Component*>(_cardItemTemplate.get()),
                                    static_cast<Engine::Component*>(_unknownItemTemplate.get()),
                                    static_cast<Engine::Component*>(_costumeItemTemplate.get())})
    if (header) header->gameObject()->SetActive(false);
  // These three heights are fixed, so they are read once; group heights depend on the icon count
  // and are worked out per cell.
  _cardHeaderHeight = HeightOf(_cardHeaderTemplate.get());
  _costumeHeaderHeight = HeightOf(_costumeHeaderTemplate.get());
  _filterHeight = HeightOf(_filterTemplate.get());
  // Reload makes the list call back into this popup, so the index, options and heights must be
  // ready by now.
  if (Engine::RecyclingListView* list = _listView.get()) list->SetDataSource(this);
  Reload();
}

// The option of gacha 0 is the event's own reward title in every kind.
std::string EventPvrSpecialBonusPopup::GachaTitle(std::int32_t gachaId) const {
  // A Bds event keeps this title in the drop-down although its group cell shows another one.
  if (gachaId == 0) return MessageMasterAccessor::GetMessage(MessageDefine::event_reward_title);
  return MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::gacha().Find(gachaId).name));
}

bool EventPvrSpecialBonusPopup::IsCardTab() const {
  const UI::PopupHeadTab* tab = _headTab.get();
  // Without a head tab the popup stays on the cards.
  return !tab || tab->Index() == 0;
}

void EventPvrSpecialBonusPopup::Reload() {
  if (Engine::RecyclingListView* list = _listView.get()) list->ReloadData(0);
}

void EventPvrSpecialBonusPopup::OnClickedTab() { Reload(); }

void EventPvrSpecialBonusPopup::OnChangedFilter(int index) {
  // The filter must be set first, because the reload reads it through the index.
  _index.SetFilter(index);
  Reload();
}

int EventPvrSpecialBonusPopup::GetNumberOfCells(Engine::RecyclingListView&) {
  return _index.NumberOfCells(IsCardTab());
}

float EventPvrSpecialBonusPopup::GetCellViewSize(Engine::RecyclingListView&, int dataIndex) {
  // GetCellView resolves the position through the same CellAt call, so size and view agree as long
  // as tab and filter stay unchanged between reloads.
  const EventPvrSpecialBonusIndex::Cell cell = _index.CellAt(IsCardTab(), dataIndex);
  const std::size_t icons = _index.IconCount(cell);
  switch (cell.kind) {
    case CellKind::CardHeader: return _cardHeaderHeight;
    case CellKind::CostumeHeader: return _costumeHeaderHeight;
    case CellKind::Filter: return _filterHeight;
    case CellKind::Series:
      if (auto* item = _seriesItemTemplate.get()) return item->HeightFor(icons, item->IconTemplateHeight());
      break;
    case CellKind::Card:
      if (auto* item = _cardItemTemplate.get()) return item->HeightFor(icons, item->IconTemplateHeight());
      break;
    case CellKind::Unknown:
      if (auto* item = _unknownItemTemplate.get()) return item->HeightFor(icons, item->PlaceholderHeight());
      break;
    case CellKind::Costume:
      if (auto* item = _costumeItemTemplate.get()) return item->HeightFor(icons, item->IconTemplateHeight());
      break;
    case CellKind::None: break;
  }
  // Reached for positions outside the list and for group kinds whose template is missing; such a
  // cell takes no height.
  return 0;
}

Engine::ListViewCell* EventPvrSpecialBonusPopup::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const EventPvrSpecialBonusIndex::Cell cell = _index.CellAt(IsCardTab(), dataIndex);
  // Asks the list for a view made from the given template and casts it to that template's type. A
  // missing template or a view of another type gives null, which the cases below pass on.
  const auto make = [&list](const auto& handle) -> decltype(handle.get()) {
    const auto* source = handle.get();
    return source ? dynamic_cast<decltype(handle.get())>(list.GetCellView(*source)) : nullptr;
  };
  switch (cell.kind) {
    case CellKind::CardHeader: return make(_cardHeaderTemplate);
    case CellKind::CostumeHeader: return make(_costumeHeaderTemplate);
    case CellKind::Filter: {
      auto* filter = make(_filterTemplate);
      if (Engine::Dropdown* dropdown = filter ? filter->_dropdown.get() : nullptr) {
        // A reused filter cell may still carry listeners of its earlier use. They go first, so
        // that rebuilding the options does not report a change and one choice does not call
        // OnChangedFilter twice.
        dropdown->onValueChanged.RemoveAllListeners();
        dropdown->ClearOptions();
        dropdown->AddOptions(_filterOptions);
        // The inverse of SetFilter: with both default cells, position 5 gives 5 - 2 + 1 = option
        // 4. The options are rebuilt on each request, so the current choice has to be restored
        // here.
        dropdown->SetValue(_index.isFiltered() ? _index.filteredIndex() - _index.DefaultNumberOfCells(true) + 1 : 0,
                           false);
        const Engine::Handle<EventPvrSpecialBonusPopup> self(this);
        // Added after the value is set, so restoring the choice does not reach OnChangedFilter and
        // start another reload.
        dropdown->onValueChanged.AddListener([self](int index) {
          if (auto* popup = self.get()) popup->OnChangedFilter(index);
        });
      }
      return filter;
    }
    case CellKind::Series: {
      auto* item = make(_seriesItemTemplate);
      if (item) item->Setup(_eventId, cell.id, _index.CardsOfSeries(cell.id));
      return item;
    }
    case CellKind::Card: {
      auto* item = make(_cardItemTemplate);
      if (item) item->Setup(_eventId, cell.id, _index.CommonCardsOfGacha(cell.id));
      return item;
    }
    case CellKind::Unknown: {
      auto* item = make(_unknownItemTemplate);
      // Passes on the size alone, so the view never learns which cards the group holds.
      if (item) item->Setup(_index.AllCardsOfGacha(cell.id).size());
      return item;
    }
    case CellKind::Costume: {
      auto* item = make(_costumeItemTemplate);
      if (item) item->Setup(_eventId, cell.title, _index.CostumesOf(cell.title));
      return item;
    }
    case CellKind::None: break;
  }
  return nullptr;
}

void OpenEventPvrSpecialBonusPopup(std::int32_t eventId) {
  if (!EventPopups::Ready()) return;
  auto* popup = EventPopups::TryCreate<EventPvrSpecialBonusPopup>("EventPvrSpecialBonusPopup", eventId);
  if (!popup) return;
  popup->SetCallback([] { EventPopups::PopThen(nullptr); });
  UI::PopupManager::instance().Push(popup);
}

// Has no guard of its own and relies on RegisterEventResultPopupTypes to call it once. The cell
// and icon types are registered separately, since each is a component with fields of its own.
void RegisterEventSpecialBonusPopupTypes() {
  EventPvrSpecialBonusPopupCardItemIcon::RegisterLayoutType();
  EventPvrSpecialBonusPopupCostumeItemIcon::RegisterLayoutType();
  EventPvrSpecialBonusPopupSeriesCardItem::RegisterLayoutType();
  EventPvrSpecialBonusPopupCardItem::RegisterLayoutType();
  EventPvrSpecialBonusPopupUnknownItem::RegisterLayoutType();
  EventPvrSpecialBonusPopupCostumeItem::RegisterLayoutType();
  EventPvrSpecialBonusPopupFilterButton::RegisterLayoutType();
  EventPvrSpecialBonusPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
