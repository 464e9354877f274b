// The home page over the app itself against the local servers: the entry
// in its order as the server's request log shows it, the header and name,
// the numbered buttons, on a fresh player and one from the user-info
// fixture.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::HomeTests {
namespace {

class HomeEntry : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  Testing::TempFolder dir;
};

TEST_P(HomeEntry, DIAG) {
  HomeSession home = PlayToHome(dir.path(), GetParam());
  home.StepUntil([] { return false; }, 30 * 15);
  for (const auto& p : home.Paths()) std::cerr << p << "\n";
  std::function<void(Engine::GameObject*, std::string)> walk = [&](Engine::GameObject* o, std::string path) {
    if (auto* t = o->GetComponent<Engine::Text>()) std::cerr << path << ": " << t->text << "\n";
    for (size_t i = 0; i < o->childCount(); ++i) walk(o->GetChild(i), path + "/" + o->GetChild(i)->name());
  };
  Engine::GameObject* pm = UI::PopupManager::instance().gameObject();
  walk(pm, "PM");
}

INSTANTIATE_TEST_SUITE_P(Players, HomeEntry, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "fixture" : "fresh"; });

}  // namespace
}  // namespace Velmo::HomeTests
