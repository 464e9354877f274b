/*
 * Loads a member's cut-in layout, builds the member's character, joins the two and plays them.
 * Play creates one shared record of the showing, and the callbacks of each step hold it, so it
 * lives as long as something may still report to it. The steps run in order: bundle, layout,
 * character, then Start. A failure at any of them and the normal end of the motion both lead to
 * Finish, which cleans up and tells the caller.
 */
#include "app/widgets/skill_cut_in.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/widgets/skill_cut_in_widgets.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_reader.h"
#include "story/skeleton/skeleton_factories.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// One showing: what it waits for and whom it tells, once.
struct Showing {
  int memberId = 0;
  Engine::Handle<Engine::GameObject> parent;
  // Tells a caller who gave no parent, which is allowed, from one whose parent was destroyed
  // during the loading.
  bool hadParent = false;
  std::function<void()> onFinished;
  std::function<void(Engine::GameObject*)> onStarted;
  std::shared_ptr<ApplicationSkeleton::SkillSkeletonFactory> factory;
  Engine::Prototype layout;
  Engine::Handle<Engine::GameObject> root;
  Engine::Handle<Engine::GameObject> character;
  bool finished = false;

  // The one way out of a showing; later calls do nothing. An empty reason means a normal end and
  // logs no warning. The flag is set first, so that anything called back from the lines below
  // cannot finish it again.
  void Finish(const std::string& why) {
    if (finished) return;
    finished = true;
    if (!why.empty()) Engine::Console::Warning("Skill cut-in of member " + std::to_string(memberId) + ": " + why);
    if (Engine::GameObject* o = root.get()) Engine::Runtime::Current().Destroy(o);
    if (Engine::GameObject* o = character.get()) Engine::Runtime::Current().Destroy(o);
    onStarted = nullptr;
    // Moved out before the call, so the record no longer holds the caller's captures when the
    // callback runs.
    std::function<void()> done = std::move(onFinished);
    onFinished = nullptr;
    if (done) done();
  }
};

void Start(const std::shared_ptr<Showing>& showing, Engine::GameObject* character) {
  // Stored before any check, so that Finish also destroys the character when one of them fails.
  showing->character = Engine::Handle<Engine::GameObject>(character);
  auto* skeleton = character ? character->GetComponent<Engine::SkeletonAnimation>() : nullptr;
  if (!skeleton) {
    showing->Finish("the character is no scene skeleton");
    return;
  }
  Engine::GameObject* parent = showing->parent.get();
  if (showing->hadParent && !parent) {
    showing->Finish("its place is gone");
    return;
  }
  Engine::GameObject* root = Engine::Runtime::Current().Instantiate(*showing->layout, parent);
  // Stored before the action is looked up, for the same reason: Finish must be able to remove a
  // layout that lacks one.
  showing->root = Engine::Handle<Engine::GameObject>(root);
  SkillAction* action = root ? root->GetComponent<SkillAction>() : nullptr;
  if (!action) {
    showing->Finish("the layout has no skill action");
    return;
  }
  action->Initialize(skeleton, [showing] { showing->Finish({}); });
  // A motion that ended at once has destroyed the root already.
  if (showing->finished || !showing->onStarted) return;
  // Emptied before it is called, so it is heard once and its captures are let go.
  std::exchange(showing->onStarted, nullptr)(root);
}

}  // namespace

std::string SkillCutIn::TemplateName(int memberId) {
  // Large enough for any int: 10 letters, at most 11 characters of number and the closing null
  // make 22.
  char name[32];
  std::snprintf(name, sizeof name, "SkillCutIn%02d", memberId);
  return name;
}

// Returns before the cut-in is seen if the bundle has to be downloaded; the results reach the
// caller through the two callbacks.
void SkillCutIn::Play(int memberId, Engine::GameObject* parent, std::function<void()> onFinished,
                      std::function<void(Engine::GameObject* root)> onStarted) {
  auto showing = std::make_shared<Showing>();
  showing->memberId = memberId;
  showing->parent = Engine::Handle<Engine::GameObject>(parent);
  showing->hadParent = parent != nullptr;
  showing->onFinished = std::move(onFinished);
  showing->onStarted = std::move(onStarted);
  const std::string name = TemplateName(memberId);
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      kBundle,
      [showing, name](const DA::LoadBundleData& data) {
        auto loader = data.assetBundleLoader();
        auto text = loader ? loader->LoadAsset<Engine::TextAsset>(name) : nullptr;
        if (!text) {
          showing->Finish("no layout " + name);
          return;
        }
        Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text());
        if (!read) {
          showing->Finish("layout " + name + " does not read: " + read.error);
          return;
        }
        showing->layout = Engine::Prototype(std::move(read.root));
        // Kept in the record so that the factory outlives this callback while the character is
        // being built.
        showing->factory = std::make_shared<ApplicationSkeleton::SkillSkeletonFactory>(showing->memberId);
        showing->factory->CreateSkeleton(
            [showing](Engine::GameObject* character) {
              // Finish could not destroy a character it had not yet been given, so one that
              // arrives after the end is destroyed here.
              if (showing->finished) {
                Engine::Runtime::Current().Destroy(character);
                return;
              }
              Start(showing, character);
            },
            [showing](const ApplicationSkeleton::SplineBuildError& error) { showing->Finish(error.message()); });
      },
      DA::TextErrorCallback([showing](const std::string& error) { showing->Finish("no layout bundle: " + error); }));
}

}  // namespace Velmo::App
