// PresentBoxPopup: the presents waiting for the player, one row each with
// its origin, arrival and expiry. A row's button receives its present, the
// popup's positive button receives all of them; what arrived shows in the
// shared reward result popup above the box, with an alert line when the
// server kept some back (those stay listed). The order button flips the
// list, the history button opens the received presents. The box reads the
// list once, when it opens. A bundle popup ("initial/popup/presentbox").
#pragma once

#include <functional>
#include <vector>

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::App {

// A row of the box (and, with the history flag, one without a receive
// button); it shows the present it was last filled with.
class PresentBoxListItem : public Engine::ComponentBase<PresentBoxListItem, Engine::ListViewCell> {
 public:
  using ReceiveAction = std::function<void(int presentId)>;

  static void RegisterLayoutType();

  void Create(const Logic::Present& present, bool isHistory, ReceiveAction receiveAction);
  // Bound to the row's receive button.
  void ReceivePresent();
  int presentId() const { return _presentId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    iconItem.Remap(map);
    presentName.Remap(map);
    presentComment.Remap(map);
    presentRecieveDay.Remap(map);
    presentEndDay.Remap(map);
    _limitDateArea.Remap(map);
    _receiveButton.Remap(map);
  }

 protected:
  void Awake() override;

 private:
  void MakeItem(const Logic::Present& present, bool isHistory);

  Engine::Handle<Icon> iconItem;
  Engine::Handle<Engine::Text> presentName;
  Engine::Handle<Engine::Text> presentComment;
  Engine::Handle<Engine::Text> presentRecieveDay;
  Engine::Handle<Engine::Text> presentEndDay;
  Engine::Handle<Engine::GameObject> _limitDateArea;
  Engine::Handle<UI::ButtonBase> _receiveButton;
  int _presentId = 0;
  ReceiveAction receiveAction;
};

class PresentBoxPopup : public Engine::ComponentBase<PresentBoxPopup, UI::PopupBase<std::vector<Logic::Present>>>,
                        public Engine::IListViewDataSource {
 public:
  static constexpr float kRowSize = 120;

  static void RegisterLayoutType();

  void Initialize(std::vector<Logic::Present> list) override;
  void SetUI();
  // Bound to the order and history buttons.
  void ShowOrderBy();
  void ShowHistory();
  void ReceivePresentOne(int presentId);
  void ReceivePresentAll();
  void ShowReceivePopup(const std::vector<Logic::Reward>& rewards, bool isAllReceived);
  // Every requested present came back.
  static bool IsAllRecieved(const std::vector<int>& requestedIds, const std::vector<Logic::Present>& received);
  // Hands the number of presents still listed to `action`.
  void GetPresentBoxCount(const std::function<void(int count)>& action) const;

  const std::vector<Logic::Present>& presentList() const { return _presentList; }
  bool isAsc() const { return _isAsc; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _orderButton.Remap(map);
    _historyButton.Remap(map);
    _orderText.Remap(map);
    _nothingToPresentText.Remap(map);
    _scroller.Remap(map);
    _rowTemplate.Remap(map);
  }

 protected:
  void OnDelayOpen() override;

 private:
  void ConnectButtons();
  // Shows what arrived and drops the received presents from the list.
  void OnReceived(const std::vector<Logic::Present>& received, const std::vector<Logic::Reward>& rewards,
                  bool isAllReceived);

  Engine::Handle<UI::ButtonBase> _orderButton;
  Engine::Handle<UI::ButtonBase> _historyButton;
  Engine::Handle<Engine::Text> _orderText;
  Engine::Handle<Engine::GameObject> _nothingToPresentText;
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<PresentBoxListItem> _rowTemplate;
  std::vector<Logic::Present> _presentList;
  bool _isAsc = false;
};

}  // namespace Velmo::App
