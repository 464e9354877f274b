// The app on the fixture player at the home page, then on the event top
// page of the content's point event through the home page's event button;
// the server's records of the player's event module and the paths it was
// asked for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/event/shared/event_pvr_top_container.h"
#include "pages/event/top/event_top_scene.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::EventTopTests {

using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;
using Pages::Event::EventPvrTopContainer;
using Pages::Event::EventTopScene;

constexpr int kEvent = 101;
constexpr const char* kEventButton = "AppliSceneManager/MainContent/EventButton/Body";
constexpr const char* kContent = "AppliSceneManager/MainContent/Container/pvr01/";

inline std::string TextAt(const std::string& path) {
  Engine::GameObject* found = Engine::UIDriver::Find(path);
  Engine::Text* text = found ? found->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

class EventTopSession : public LessonPagesTests::LessonSession {
 protected:
  int Count(const std::string& path) const {
    const std::vector<std::string> paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }
  // The paths asked for since `from` (an index into the log), of the event
  // endpoints only.
  std::vector<std::string> EventPathsSince(std::size_t from) const {
    const std::vector<std::string> paths = home.Paths();
    std::vector<std::string> picked;
    for (std::size_t i = from; i < paths.size(); ++i) {
      if (paths[i].starts_with("event/")) picked.push_back(paths[i]);
    }
    return picked;
  }

  // Changes the stored player's event module through `edit`.
  template <class Edit>
  void EditModule(Edit edit) {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    boost::json::value& events = player->state["Event"];
    if (!events.is_object()) events = boost::json::object{};
    boost::json::value& module = events.as_object()["Pvr"];
    if (!module.is_object()) module = boost::json::object{{"eventId", kEvent}};
    boost::json::value& user = module.as_object()["User"];
    if (!user.is_object()) user = boost::json::object{};
    edit(user.as_object());
    home.server().Players().Put(*player);
  }
  void SeedJoined(std::int64_t points) {
    EditModule([points](boost::json::object& user) {
      user["Status"] =
          boost::json::array{boost::json::object{{"id", 1}, {"status", 1}, {"joinedAt", ""}, {"endedAt", ""}}};
      user["Point"] = boost::json::array{boost::json::object{{"id", 1}, {"scheduleId", 0}, {"point", points}}};
    });
  }
  boost::json::object StoredUser() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    return player->state.at("Event").at("Pvr").at("User").as_object();
  }

  // Steps through a story page to its end: its title card, then its skip
  // and the skip's confirmation.
  bool PlayStoryThrough() {
    return home.StepUntil(
        [&] {
          if (home.session->CurrentPage() != "story") return home.session->CurrentPage() == EventTopScene::kPageName;
          if (home.session->IsBusy()) return false;
          if (TopIsReady()) {
            TapTop("Positive");
            return false;
          }
          for (const char* child : {"StoryBoard/TitleCard", "StoryBoard/Menu/Skip"}) {
            Engine::GameObject* target = Engine::UIDriver::Find(std::string("AppliSceneManager/MainContent/") + child);
            if (target && Engine::UIDriver::IsReachable(target)) {
              Engine::UIDriver::Tap(target);
              break;
            }
          }
          return false;
        },
        30 * 120);
  }

  // The event top page loaded, its content shown and its entry popups
  // done (`closePopups` closes them on the way).
  EventTopScene* WaitTop(bool closePopups = true) {
    EventTopScene* page = nullptr;
    const bool reached = home.StepUntil(
        [&] {
          if (closePopups && TopIsReady() && LivePage<EventTopScene>()) CloseAllPopups();
          page = LivePage<EventTopScene>();
          return page && page->isLoadingFinish() && page->popupsShown() && !home.session->IsBusy() &&
                 home.session->CurrentPage() == EventTopScene::kPageName;
        },
        30 * 120);
    return reached ? page : nullptr;
  }

  EventPvrTopContainer* Content(EventTopScene* page) const {
    return page ? dynamic_cast<EventPvrTopContainer*>(page->topContainer()) : nullptr;
  }
};

}  // namespace Velmo::EventTopTests
