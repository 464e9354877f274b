/*
 * Runs the single header bar shared by the pages. Install loads its layout, and Awake claims the
 * instance, gathers the header items, hides them and connects the buttons. No item shows until
 * ChangeType picks those for a header type and subscribes them to user data changes; Update then
 * ticks the shown ones. SetTitle also decides whether the tips popup opens by itself, and
 * SetVisible shows, hides or fades the bar.
 */
#include "app/widgets/header.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header_point_items.h"
#include "engine/anim/tweens.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/util/general_util.h"
#include "player/store/user_data.h"
#include "ui/button_base.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using Engine::ComponentRegistry;

// Registers the field the item types share and returns the builder, so the caller can chain the
// item's own fields.
template <class T>
ComponentRegistry::Builder<T> RegisterItem(const char* name) {
  return ComponentRegistry::Register<T>(name).Field("_activeHeaderTypes", &HeaderItem::_activeHeaderTypes);
}

}  // namespace

void Header::RegisterLayoutType() {
  ComponentRegistry::Register<Header>("Header")
      .Field("_diaSaleIcon", &Header::_diaSaleIcon)
      .Field("_titleText", &Header::_titleText)
      .Field("_tipsButton", &Header::_tipsButton)
      .Field("_enableTips", &Header::_enableTips)
      .Field("_canvasGroup", &Header::_canvasGroup)
      .Field("_homeButton", &Header::_homeButton)
      .Field("_menuButton", &Header::_menuButton)
      .Field("_apButton", &Header::_apButton)
      .Field("_bpButton", &Header::_bpButton);
  RegisterItem<HeaderItem>("HeaderItem");
  RegisterItem<HeaderDiamond>("HeaderDiamond").Field("_text", &HeaderDiamond::_text);
  RegisterItem<HeaderLevel>("HeaderLevel")
      .Field("_levelText", &HeaderLevel::_levelText)
      .Field("_expText", &HeaderLevel::_expText)
      .Field("_expGuage", &HeaderLevel::_expGuage)
      .Field("_lvMaxImage", &HeaderLevel::_lvMaxImage);
  RegisterItem<HeaderLessonPoint>("HeaderLessonPoint")
      .Field("_lpText", &HeaderLessonPoint::_lpText)
      .Field("_lpExceededText", &HeaderLessonPoint::_lpExceededText)
      .Field("_lpMaxText", &HeaderLessonPoint::_lpMaxText)
      .Field("_lpGuage", &HeaderLessonPoint::_lpGuage)
      .Field("_nextRecoveryTimeText", &HeaderLessonPoint::_nextRecoveryTimeText);
  RegisterItem<HeaderWorkPoint>("HeaderWorkPoint")
      .Field("_apText", &HeaderWorkPoint::_apText)
      .Field("_apExceededText", &HeaderWorkPoint::_apExceededText)
      .Field("_apMaxText", &HeaderWorkPoint::_apMaxText)
      .Field("_fillList", &HeaderWorkPoint::_fillList)
      .Field("_nextRecoveryTimeText", &HeaderWorkPoint::_nextRecoveryTimeText);
  RegisterItem<HeaderTicket>("HeaderTicket").Field("_ticketText", &HeaderTicket::_ticketText);
}

Header* Header::Install(Engine::GameObject* parent) {
  // An existing header is returned as it is, and the parent argument is then ignored.
  if (exists()) return &instance();
  const Engine::Prototype layout = Engine::Resources::Load(kLayoutPath);
  if (!layout) return nullptr;
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* copy = runtime.Instantiate(*layout, parent);
  if (!copy) return nullptr;
  // Without a parent nothing else keeps the copy across scene changes; with one, it lives as long
  // as the parent does.
  if (!parent) runtime.DontDestroyOnLoad(copy);
  // Asked again because Awake, not this method, makes the copy the instance.
  return exists() ? &instance() : nullptr;
}

// _items is left out because Awake gathers it afresh from the header's own objects.
void Header::RemapReferences(const Engine::ReferenceMap& map) {
  _diaSaleIcon.Remap(map);
  _titleText.Remap(map);
  _tipsButton.Remap(map);
  _canvasGroup.Remap(map);
  _homeButton.Remap(map);
  _menuButton.Remap(map);
  _apButton.Remap(map);
  _bpButton.Remap(map);
}

void Header::Awake() {
  // A second header removes itself before it gathers items or connects buttons. Its _items is
  // still empty, so its OnDestroy leaves the first header's subscriptions alone.
  if (exists() && Held().get() != this) {
    Engine::Runtime::Current().Destroy(static_cast<Engine::Component*>(this));
    return;
  }
  Held() = Engine::Handle<Header>(this);
  // The parts shown in the layout, in layout order; all start hidden.
  _items.clear();
  // Depth-first walk with a stack. An object switched off in the layout is skipped with its whole
  // subtree, so an item below it never enters _items and ChangeType cannot show it.
  std::vector<Engine::GameObject*> pending{gameObject()};
  while (!pending.empty()) {
    Engine::GameObject* o = pending.back();
    pending.pop_back();
    // Shown below the header (the copy may still be landing in the scene).
    if (!o->activeSelf()) continue;
    // Pushed last to first, because the stack returns the newest entry first: children A and B are
    // pushed as B, A, so A and its subtree are visited before B.
    for (size_t i = o->childCount(); i-- > 0;) pending.push_back(o->GetChild(i));
    for (HeaderItem* item : o->GetComponents<HeaderItem>()) _items.emplace_back(item);
  }
  for (const auto& item : _items) item->gameObject()->SetActive(false);
  ConnectButtons();
}

void Header::ConnectButtons() {
  Engine::Handle<Header> self(this);
  const auto connect = [&self](Engine::GameObject* object, void (Header::*action)()) {
    UI::ButtonBase* button = object ? object->GetComponent<UI::ButtonBase>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (auto* header = self.get()) (header->*action)();
    });
  };
  connect(_tipsButton.get(), &Header::OnClickTips);
  connect(_homeButton.get(), &Header::GoHome);
  connect(_menuButton.get(), &Header::OnClickMenu);
  connect(_apButton.get(), &Header::OnClickAp);
  connect(_bpButton.get(), &Header::OnClickBp);
}

void Header::ChangeType(HeaderType type) {
  Player::ChangeNotification& notification = Player::UserData::UpdateDelegate();
  for (const auto& handle : _items) {
    HeaderItem* item = handle.get();
    if (!item) continue;
    // Removing first keeps an item that stays shown from being subscribed twice, and stops a
    // hidden item from redrawing on data changes.
    notification.Remove(item);
    if (item->IsActive(type)) {
      Engine::Handle<HeaderItem> held = handle;
      notification.Add(item, [held] {
        if (HeaderItem* i = held.get()) i->InitializeUI();
      });
      item->gameObject()->SetActive(true);
      // Fills the item now; the subscription alone would leave it stale until the next data
      // change.
      item->InitializeUI();
    } else {
      item->gameObject()->SetActive(false);
    }
  }
  SetVisible(true, false);
}

void Header::Update() {
  for (const auto& handle : _items)
    if (HeaderItem* item = handle.get(); item && item->gameObject()->activeSelf()) item->UpdateUI();
}

void Header::OnDestroy() {
  // User data may already be gone when the header is destroyed, and then there is no list to
  // leave.
  if (!Player::UserData::exists()) return;
  for (const auto& handle : _items) Player::UserData::UpdateDelegate().Remove(handle.get());
}

void Header::SetTitle(const std::string& title, std::optional<std::string> tipsPageKey, int eventId) {
  if (Engine::Text* t = _titleText.get()) t->text = title;
  // The key and the event id are stored before anything else uses them, since OnClickTips reads
  // both, now or on a later click.
  _tipsPageKey = std::move(tipsPageKey);
  _eventId = eventId;
  Engine::GameObject* tips = _tipsButton.get();
  if (tips) tips->SetActive(_enableTips);
  if (!_enableTips) return;
  if (tips) tips->SetActive(_tipsPageKey.has_value());
  if (!_tipsPageKey) return;
  // The key "shop" with event 12 gives "shop:12", so the tips open once for each event; with event
  // 0 it stays "shop" and they open once for the page.
  const std::string seenKey = eventId >= 1 ? *_tipsPageKey + ":" + std::to_string(eventId) : *_tipsPageKey;
  std::vector<std::string> seen = AppliSaveData::showTipsPageKeys();
  if (std::find(seen.begin(), seen.end(), seenKey) != seen.end()) return;
  // Returns before the key is recorded, so tips held back by a tutorial step can still open on a
  // later visit.
  if (Game::TutorialSeams::HasAnyStep()) return;
  seen.push_back(seenKey);
  AppliSaveData::set_showTipsPageKeys(seen);
  AppliSaveData::Save();
  OnClickTips();
}

void Header::SetVisible(bool isVisible, bool isFade) {
  Engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) return;
  const float target = isVisible ? 1.0f : 0.0f;
  // Fades are started with this header as their owner, so this stops an earlier one before it can
  // overwrite the new alpha or active state.
  Engine::Tweens::Kill(this);
  if (!isFade) {
    group->alpha = target;
    group->gameObject()->SetActive(isVisible);
    return;
  }
  // The fade runs on the header itself, which stays shown while the bar
  // it fades is hidden.
  Engine::Handle<Engine::CanvasGroup> held(group);
  // Starts from the present alpha, not from 0 or 1, so a fade that cuts into another at 0.4 goes
  // on from 0.4 without a jump.
  const float from = group->alpha;
  Engine::Tweens::Value(
      from, target, kFadeSeconds,
      [held](float a) {
        if (Engine::CanvasGroup* g = held.get()) g->alpha = a;
      },
      this)
      .OnComplete([held, isVisible] {
        if (Engine::CanvasGroup* g = held.get()) g->gameObject()->SetActive(isVisible);
      });
}

void Header::SetDiaSaleIcon(bool isShow) {
  if (Engine::GameObject* icon = _diaSaleIcon.get()) icon->SetActive(isShow);
}

void Header::OnClickTips() {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenTipsPopup(_eventId, _tipsPageKey.value_or(std::string()));
}

void Header::OnClickAp() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().OpenPointRecoveryPopup("Lesson");
}

void Header::OnClickBp() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().OpenPointRecoveryPopup("Activity");
}

void Header::OnClickMenu() { Game::AppliSceneManager::instance().ChangePageSceneHistory("menu"); }

void Header::GoHome() {
  // Runs before the page change is requested, so the callback acts while the old page is still the
  // current one.
  Util::GeneralUtil::InvokeAction(_onTapHomeButtonCallBack);
  Game::AppliSceneManager::instance().ChangePageScene("mypage", nullptr, false);
}

}  // namespace Velmo::App
