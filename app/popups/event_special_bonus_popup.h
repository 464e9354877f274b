// The popup of an event's special cards and costumes, opened from the
// event top's special button: the card tab groups the cards that raise the
// event's points by card series and by the gacha that gives them (a gacha
// that has not begun shows one hidden placeholder per card), with a
// drop-down filter when the cards have a series; the costume tab, shown
// when the event has special costumes, groups them by title. Every icon
// tells its bonus. One recycling list serves both tabs. A bundle popup
// ("initial/popup/event/pvr/eventpvrspecialbonuspopup").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/popups/event_special_bonus_index.h"
#include "app/shell/icon.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"
#include "ui/popup_head_tab.h"

namespace Velmo::App {

class EventPvrSpecialBonusPopupCardItemIcon : public Engine::ComponentBase<EventPvrSpecialBonusPopupCardItemIcon> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::int32_t eventId, std::int32_t cardId);
  void RemapReferences(const Engine::ReferenceMap& map) override;

  Engine::Handle<Icon> _icon;
  Engine::Handle<Engine::Text> _seriesNameText;
  Engine::Handle<Engine::Text> _specialBonusText;
};

class EventPvrSpecialBonusPopupCostumeItemIcon
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupCostumeItemIcon> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::int32_t eventId, std::int32_t costumeId);
  void RemapReferences(const Engine::ReferenceMap& map) override;

  Engine::Handle<Icon> _icon;
  Engine::Handle<Engine::Text> _specialBonusText;
};

// What every group cell has: its title, the grid its icons go into and the
// icon template; a recycled cell first takes away the icons it made.
class EventPvrSpecialBonusPopupItem : public Engine::ListViewCell {
 public:
  static constexpr float BASE_HEIGHT = 62.0f;

  // The height of the cell with `icons` icons of `iconHeight`.
  float HeightFor(std::size_t icons, float iconHeight) const;
  // The icon template's own height.
  float IconTemplateHeight() const;
  std::size_t iconCount() const { return _icons.size(); }
  void RemapReferences(const Engine::ReferenceMap& map) override;

  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::GridLayoutGroup> _grid;
  Engine::Handle<Engine::GameObject> _iconTemplate;

 protected:
  void SetTitle(const std::string& title);
  void DestroyIcons();
  // A new icon from the template in the grid, shown.
  Engine::GameObject* AddIcon();
  // One card icon per row, in order.
  void AddCardIcons(std::int32_t eventId, const std::vector<::DTO::DTOEventPrdSpecialCard>& cards);

 private:
  std::vector<Engine::Handle<Engine::GameObject>> _icons;
};

class EventPvrSpecialBonusPopupSeriesCardItem
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupSeriesCardItem, EventPvrSpecialBonusPopupItem> {
 public:
  static void RegisterLayoutType();
  void Setup(std::int32_t eventId, std::int32_t seriesId, const std::vector<::DTO::DTOEventPrdSpecialCard>& cards);
};

class EventPvrSpecialBonusPopupCardItem
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupCardItem, EventPvrSpecialBonusPopupItem> {
 public:
  static void RegisterLayoutType();
  void Setup(std::int32_t eventId, std::int32_t gachaId, const std::vector<::DTO::DTOEventPrdSpecialCard>& cards);
};

class EventPvrSpecialBonusPopupUnknownItem
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupUnknownItem, EventPvrSpecialBonusPopupItem> {
 public:
  static void RegisterLayoutType();
  // The title stays the layout's.
  void Setup(std::size_t cards);
  // Placeholders are as high as the grid's cells.
  float PlaceholderHeight() const;
};

class EventPvrSpecialBonusPopupCostumeItem
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupCostumeItem, EventPvrSpecialBonusPopupItem> {
 public:
  static void RegisterLayoutType();
  void Setup(std::int32_t eventId, const std::string& title,
             const std::vector<::DTO::DTOEventPvrSpecialCostume>& costumes);
};

class EventPvrSpecialBonusPopupFilterButton
    : public Engine::ComponentBase<EventPvrSpecialBonusPopupFilterButton, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  Engine::Handle<Engine::Dropdown> _dropdown;
};

class EventPvrSpecialBonusPopup : public Engine::ComponentBase<EventPvrSpecialBonusPopup, UI::PopupBase<std::int32_t>>,
                                  public Engine::IListViewDataSource {
 public:
  static void RegisterLayoutType();
  void Initialize(std::int32_t eventId) override;

  // Bound to the tab header and the drop-down.
  void OnClickedTab();
  void OnChangedFilter(int index);

  bool IsCardTab() const;
  const EventPvrSpecialBonusIndex& index() const { return _index; }
  const std::vector<std::string>& filterOptions() const { return _filterOptions; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void Reload();
  std::string GachaTitle(std::int32_t gachaId) const;

  Engine::Handle<UI::PopupHeadTab> _headTab;
  Engine::Handle<Engine::RecyclingListView> _listView;
  Engine::Handle<Engine::ListViewCell> _cardHeaderTemplate;
  Engine::Handle<Engine::ListViewCell> _costumeHeaderTemplate;
  Engine::Handle<EventPvrSpecialBonusPopupFilterButton> _filterTemplate;
  Engine::Handle<EventPvrSpecialBonusPopupSeriesCardItem> _seriesItemTemplate;
  Engine::Handle<EventPvrSpecialBonusPopupCardItem> _cardItemTemplate;
  Engine::Handle<EventPvrSpecialBonusPopupUnknownItem> _unknownItemTemplate;
  Engine::Handle<EventPvrSpecialBonusPopupCostumeItem> _costumeItemTemplate;

  std::int32_t _eventId = 0;
  EventPvrSpecialBonusIndex _index;
  std::vector<std::string> _filterOptions;
  float _cardHeaderHeight = 0;
  float _costumeHeaderHeight = 0;
  float _filterHeight = 0;
};

// Opens the special-bonus popup of the event; does nothing while the
// bundle popups are not ready.
void OpenEventPvrSpecialBonusPopup(std::int32_t eventId);

void RegisterEventSpecialBonusPopupTypes();

}  // namespace Velmo::App
