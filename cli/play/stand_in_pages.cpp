/*
 * Supplies two built-in pages, each a component type paired with a JSON layout. The component
 * types are registered first, with the field names that the layouts use as keys, and the layouts
 * that name them are read after that. The title page's button calls one replaceable function
 * shared by the whole program, while the home page fills its texts from the player's data.
 */
#include "cli/play/stand_in_pages.h"

#include "engine/core/resources.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "player/store/user_data.h"

namespace Velmo::Cli::Play {

namespace {

constexpr const char* kTitleLayout = R"({
  "name": "title",
  "components": [
    {"type": "Canvas"},
    {"type": "StandInTitlePage", "startButton": "Start", "status": "Status"}
  ],
  "children": [
    {"name": "Logo", "components": [{"type": "Text", "text": "Velmo"}]},
    {"name": "Status", "components": [{"type": "Text", "text": "Tap start"}]},
    {"name": "Start", "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [{"type": "Text", "text": "Start"}]}]}
  ]
})";

// "Player/Level" and "Player/Cards" follow the names of the nested children, so a renamed child
// needs its path changed as well. The two texts hold nothing here because Create fills them.
constexpr const char* kHomeLayout = R"({
  "name": "mypage",
  "components": [
    {"type": "Canvas"},
    {"type": "StandInHomePage", "level": "Player/Level", "cards": "Player/Cards"}
  ],
  "children": [
    {"name": "Header", "components": [{"type": "Text", "text": "Home"}]},
    {"name": "Player", "children": [
      {"name": "Level", "components": [{"type": "Text"}]},
      {"name": "Cards", "components": [{"type": "Text"}]}
    ]}
  ]
})";

bool RegisterLayout(const std::string& path, const char* text, std::string& error) {
  // Read once now so a broken layout stops the boot with its place; the
  // resource cache builds its prototype from the same text.
  Engine::LayoutReadResult check = Engine::LayoutReader::Read(text);
  if (!check) {
    error = path + ": " + check.error;
    return false;
  }
  // The lambda captures the pointer and not the characters, so `text` must stay valid as long as
  // the registration; both layouts passed in are constants.
  Engine::Resources::RegisterLayout(path, [text] { return Engine::LayoutReader::Read(text).root; });
  return true;
}

}  // namespace

std::function<void()>& StandInTitlePage::OnStart() {
  // Returned by reference so that the boot can assign to it; it is empty until then.
  static std::function<void()> onStart;
  return onStart;
}

void StandInTitlePage::Start() {
  if (Engine::Button* button = startButton.get())
    button->onClick.AddListener([] {
      // The function is looked up at each click, so one set after the page started still runs, and
      // a click with none set does nothing.
      if (OnStart()) OnStart()();
    });
}

void StandInTitlePage::SetStatus(const std::string& text) {
  if (Engine::Text* t = status.get()) t->text = text;
}

// Both values are read once, at creation; this page does not follow later changes to the player's
// data.
void StandInHomePage::Create() {
  if (Engine::Text* t = level.get()) t->text = "Level " + std::to_string(Player::UserData::level());
  if (Engine::Text* t = cards.get()) t->text = std::to_string(Player::UserData::Card().size()) + " cards";
}

bool RegisterStandInPages(std::string& error) {
  Engine::ComponentRegistry::Register<StandInTitlePage>("StandInTitlePage")
      .Field("startButton", &StandInTitlePage::startButton)
      .Field("status", &StandInTitlePage::status);
  Engine::ComponentRegistry::Register<StandInHomePage>("StandInHomePage")
      .Field("level", &StandInHomePage::level)
      .Field("cards", &StandInHomePage::cards);
  // The first layout that fails stops the chain, so `error` tells of that one. If "mypage" fails,
  // "title" is already registered.
  return RegisterLayout("title", kTitleLayout, error) && RegisterLayout("mypage", kHomeLayout, error);
}

}  // namespace Velmo::Cli::Play
