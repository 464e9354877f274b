/*
 * Runs the menu page from a single button table that ties a layout field name, a handle member and
 * an action together. Registration, reference remapping and listener connection all walk this
 * table, so a button is added in one place. Create sets up the header and footer, connects the
 * buttons, starts the music and sets the costume badge; OnDestroy takes the bar callbacks back.
 * The actions then lead to another page, a popup or the top page.
 */
#include "pages/menu/menu/page_menu_controller.h"

#include <array>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/navigation/profile_param.h"
#include "app/popups/credit_notation_popup.h"
#include "app/popups/notice_popup_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/title/transfer/transfer_openers.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Menu {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using C = PageMenuController;

Game::AppliSceneManager& Navigator() { return Game::AppliSceneManager::instance(); }

}  // namespace

std::span<const C::ButtonEntry> C::Buttons() {
  // Built once and static, so the returned span stays valid. The size must match the rows: a
  // larger number would leave entries with null member pointers, which the loops over the table
  // would then use.
  static const std::array<ButtonEntry, 11> buttons{{
      {"_showFriend", &C::_showFriend, &C::ShowFriend},
      {"_showItem", &C::_showItem, &C::ShowItem},
      {"_showProfile", &C::_showProfile, &C::ShowProfile},
      {"_showSetting", &C::_showSetting, &C::ShowSetting},
      {"_showSupport", &C::_showSupport, &C::ShowSupport},
      {"_showHowToPlay", &C::_showHowToPlay, &C::ShowHowToPlay},
      {"_showChangeCostume", &C::_showChangeCostume, &C::ShowChangeCostume},
      {"_showTransfer", &C::_showTransfer, &C::ShowTransfer},
      {"_showCredit", &C::_showCredit, &C::ShowCredit},
      {"_showOpeningMovie", &C::_showOpeningMovie, &C::ShowOpeningMovie},
      {"_showTitlePage", &C::_showTitlePage, &C::ShowTitlePage},
  }};
  return buttons;
}

void C::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<C>("PageMenuController");
  // The field names are the keys the layout is matched by, so renaming one here needs the same
  // change in the layout.
  for (const ButtonEntry& entry : Buttons()) builder.Field(entry.field, entry.handle);
  builder.Field("_haveNewCostomeBadge", &C::_haveNewCostomeBadge);
}

void C::RemapReferences(const Engine::ReferenceMap& map) {
  // The entry holds a pointer to member, so it has to be applied to this page to reach the actual
  // handle.
  for (const ButtonEntry& entry : Buttons()) (this->*entry.handle).Remap(map);
  _haveNewCostomeBadge.Remap(map);
}

void C::Create() {
  // The bars are shared with other pages and may not exist, so each is tested before its instance
  // is used.
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.ChangeType(App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::menu_title));
    header.set_onTapHomeButtonCallBack([] {});
  }
  // Both bars keep their own behaviour (home, history back); the page adds
  // nothing of its own to either.
  if (UI::Footer::exists()) {
    UI::Footer& footer = UI::Footer::instance();
    footer.SetVisible(true);
    footer.backButtonCallBack = [] {};
  }
  // Set even when neither bar exists; it records that this step was passed, and OnDestroy tests
  // each bar again.
  _callbacksSet = true;
  ConnectButtons();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  // Read once: the badge does not follow the seen-costume list while the
  // menu stays open.
  if (App::Badge* badge = _haveNewCostomeBadge.get()) {
    // The badge object is switched on or off first, and the exclamation mark is requested just for
    // the shown case.
    const bool haveNew = App::AppliSaveData::HaveNewCostume();
    badge->gameObject()->SetActive(haveNew);
    if (haveNew) badge->ShowExclamation();
  } else {
    Engine::Console::Error("menu page: the layout sets no _haveNewCostomeBadge");
  }
}

void C::ConnectButtons() {
  const Engine::Handle<C> self(this);
  for (const ButtonEntry& entry : Buttons()) {
    UI::ButtonBase* button = (this->*entry.handle).get();
    // A missing button is logged by its field name and the loop goes on, so the other buttons
    // still work.
    if (!button) {
      Engine::Console::Error(std::string("menu page: the layout sets no ") + entry.field);
      continue;
    }
    // The action is copied into the listener, and the page is looked up through the handle at tap
    // time, so a tap after the page is gone does nothing.
    button->onClick.AddListener([self, action = entry.action] {
      if (C* page = self.get()) (page->*action)();
    });
  }
}

void C::OnDestroy() {
  // A page destroyed before Create reached the bars must not clear callbacks that another page has
  // set there.
  if (!_callbacksSet) return;
  if (App::Header::exists()) App::Header::instance().set_onTapHomeButtonCallBack(nullptr);
  if (UI::Footer::exists()) UI::Footer::instance().backButtonCallBack = nullptr;
}

void C::ShowFriend() { Navigator().ChangePageSceneHistory(kFriendPage); }

void C::ShowItem() { Navigator().ChangePageSceneHistory(kItemListPage); }

// Opens the profile page for the player's own id, read from the save data at the time of the tap.
void C::ShowProfile() {
  auto param = std::make_shared<ProfileParam>();
  param->playerId = Game::VelmoSaveData::playerID();
  param->contentKind = ProfileParam::ContentKind::PROFILE;
  Navigator().ChangePageSceneHistory(kProfilePage, param);
}

void C::ShowSetting() { Navigator().ChangePageSceneHistory(kSettingPage); }

// The web popup needs the popup manager; without one the tap has no effect. Title and address are
// fetched on each tap.
void C::ShowSupport() {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenWebViewPopup(MessageMasterAccessor::GetMessage(MessageDefine::support_title),
                                                App::Config::APPLI_URL_SUPPORT());
}

void C::ShowHowToPlay() {
  if (!UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenWebViewPopup(
      MessageMasterAccessor::GetMessage(MessageDefine::menu_button_how_to_play), App::Config::APPLI_URL_HELP());
}

void C::ShowChangeCostume() { Navigator().ChangePageSceneHistory(kChangeCostumePage); }

void C::ShowTransfer() { Pages::Title::TransferPopups::OpenTransferRegisterPopup(); }

void C::ShowCredit() {
  if (!UI::PopupManager::exists()) return;
  // The opener takes a plain int, hence the cast; the popup starts at its category selection.
  App::OpenCreditPopup(static_cast<int>(App::CreditNotationPopup::CreditPopupDisplayContentType::CATEGORIES_SELECTION));
}

// The movie page gets its path and name through the parameter; the name shown is the menu button's
// own message.
void C::ShowOpeningMovie() {
  auto param = std::make_shared<AppDownload::MovieParam>();
  param->path = kOpeningMoviePath;
  param->movieName = MessageMasterAccessor::GetMessage(MessageDefine::menu_button_opening_movie);
  Navigator().ChangePageSceneHistory(kMoviePage, param);
}

// Unlike the other page actions, this asks the scene manager to go back to the top page and names
// no page itself.
void C::ShowTitlePage() { Navigator().BackTopPage(); }

}  // namespace Velmo::Pages::Menu
