// The deck page over the app itself, on a player filled from the user-info
// fixture: opening and leaving it, the server's decks, renaming one,
// editing a slot on the page's copy.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/navigation/appli_scene_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/scene_scan.h"
#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/deck/deck_controller.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards::DeckTests {

using HomeTests::HomeSession;
using Player::DeckType;
using Player::UserData;
constexpr const char* kPage = "AppliSceneManager/MainContent/";
// The lesson carousel and its first deck view, where the page starts.
constexpr const char* kLessonParts = "AppliSceneManager/MainContent/LessonRoot/Parts/";

inline DeckController* Page() { return Engine::Runtime::Current().FindObjectOfType<DeckController>(); }

inline std::string TextAt(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

inline bool LoadingShown() {
  UI::Indicator* indicator = UI::IndicatorManager::exists() ? UI::IndicatorManager::instance().indicator() : nullptr;
  UI::LoadingIndicator* loading = indicator ? indicator->_loading.get() : nullptr;
  return loading != nullptr && loading->gameObject()->activeInHierarchy();
}

class DeckPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_EQ(home.session->CurrentPage(), "mypage");
    ASSERT_TRUE(home.StepUntil([&] { return !home.session->IsBusy(); }));
    UI::PopupManager::instance().Clear();
  }
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Settled() {
    return home.StepUntil([&] { return !home.session->IsBusy() && !Game::SceneManager::instance().isProgressing(); });
  }
  bool OpenDeck() {
    Game::AppliSceneManager::instance().ChangePageSceneHistory(DeckController::kPageName,
                                                               std::make_shared<App::DeckParam>());
    if (!Settled()) return false;
    // The home page's entry popups (information, offers) go with it.
    UI::PopupManager::instance().Clear();
    return Settled() && home.session->CurrentPage() == DeckController::kPageName && Page() != nullptr &&
           UI::PopupManager::instance().currentPopup() == nullptr;
  }
  bool Leave() {
    Game::AppliSceneManager::instance().ChangePageScene("mypage");
    return Settled() && home.session->CurrentPage() == "mypage";
  }
  int Saves() const {
    const std::vector<std::string> paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), "deck/save"));
  }
  // The lesson deck of that number as the server holds it.
  boost::json::object ServerLessonDeck(int deckNo = 1) const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    for (const auto& deck : player->state.at("User").at("Deck").at("Lesson").as_array()) {
      if (deck.at("deckNo").to_number<int>() == deckNo) return deck.as_object();
    }
    return {};
  }
  // The lesson deck's first two cards change places on the page's copy.
  void SwapFirstTwoLessonCards() {
    const std::shared_ptr<Player::Deck> deck = Page()->session()->Current(DeckType::Lesson);
    const std::vector<std::int32_t> ids = deck->CardIdList();
    deck->SetCardId(0, ids.at(1));
    deck->SetCardId(1, ids.at(0));
  }
  bool Rename(const std::string& name) {
    const std::string popup = "PopupManager/LessonDeckEditPopup/PopupBody/";
    if (!Engine::UIDriver::Tap(std::string(kLessonParts) + "EditButton")) return false;
    if (!home.StepUntil([&] { return Engine::UIDriver::Find(popup + "NameInput") != nullptr; })) return false;
    // The field starts with the deck's name; the player deletes it first.
    Engine::GameObject* field = Engine::UIDriver::Find(popup + "NameInput");
    auto* input = field ? field->GetComponent<Engine::InputField>() : nullptr;
    while (input && input->Backspace()) {
    }
    // The popup takes taps once its opening has played.
    if (!Settled()) return false;
    for (int frame = 0; frame < 30; ++frame) home.session->Step();
    return Engine::UIDriver::Type(popup + "NameInput", name) && Engine::UIDriver::EndEdit(popup + "NameInput") &&
           Engine::UIDriver::Tap(popup + "ButtonRoot/Positive") && Settled() &&
           UI::PopupManager::instance().currentPopup() == nullptr;
  }

  Testing::TempFolder dir;
  HomeSession home;
};

}  // namespace Velmo::Pages::Cards::DeckTests
