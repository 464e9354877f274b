/*
 * Prepares the draw animation, plays it and passes the draw on to the results page. Create starts
 * two loads side by side, the animation layout and the card pictures, plus a time limit. Each sets
 * its flag and StartWhenReady lets the animation begin once both flags are set. The callbacks hold
 * handles instead of raw pointers, since the page may be gone when they run. When the animation
 * ends, the rewards, the gacha and the new ids are copied into the parameter of the next page.
 */
#include "pages/gacha/gacha_animation/gacha_animation_scene.h"

#include <set>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/scene/scene_manager.h"
#include "ui/footer.h"

namespace Velmo::Pages::Gacha {

namespace {

namespace DA = Networking::DownloadAsset;

constexpr std::int32_t kRewardTypeCard = 2;

// Each bar is asked for only if it exists, so the page also opens where the header or footer has
// not been created.
void HideBars() {
  if (App::Header::exists()) App::Header::instance().SetVisible(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
}

}  // namespace

void GachaAnimationScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaAnimationScene>("GachaAnimationScene")
      .Field("_animation", &GachaAnimationScene::_animation);
}

// `_param` is filled before the loads start because both read it, and a null parameter becomes an
// empty one so later steps need no check.
void GachaAnimationScene::Create(std::shared_ptr<GachaAnimationParam> param) {
  set_isLoadingFinish(false);
  _param = param ? std::move(param) : std::make_shared<GachaAnimationParam>();
  HideBars();
  LoadAnimation();
  LoadCardPictures();
  // Whatever has not answered by then is given up: the page's own
  // animation plays, pictures that did not come stay empty.
  StartRoutine([](Engine::Handle<GachaAnimationScene> page) -> Engine::Routine {
    // The page comes in as a parameter, not as a capture: parameters are copied into the
    // coroutine's frame, while captures would die with the temporary lambda before the wait is
    // over.
    co_await Engine::WaitForSeconds(kLoadWaitSeconds);
    if (GachaAnimationScene* p = page.get()) {
      p->_isFinishInitAnimationAsset = true;
      p->_isFinishedDownloadAsset = true;
      p->StartWhenReady();
    }
  }(Engine::Handle<GachaAnimationScene>(this)));
}

// Type 0 or a bundle missing from the catalogue keeps the page's own animation. That branch sets
// its flag without calling StartWhenReady, which is enough because Create calls LoadCardPictures
// next, and that leads there.
void GachaAnimationScene::LoadAnimation() {
  auto& downloads = DA::DownloadAssetManager::instance();
  if (_param->AnimatorType == 0 || !downloads.FindDownloadAssetInfo(kAnimationBundle)) {
    _isFinishInitAnimationAsset = true;
    return;
  }
  const Engine::Handle<GachaAnimationScene> self(this);
  downloads.LoadFromCacheOrDownload(
      kAnimationBundle,
      [self](const DA::LoadBundleData& data) {
        GachaAnimationScene* page = self.get();
        // The flag is already set once the time limit has passed, so a bundle that arrives late
        // cannot replace an animation that is in play.
        if (!page || page->_isFinishInitAnimationAsset) return;
        // Type 3, for example, asks the bundle for "gachaAnimation_3".
        const std::string name = kAnimationLayoutPrefix + std::to_string(page->_param->AnimatorType);
        const auto loader = data.assetBundleLoader();
        const auto text = loader ? loader->LoadAsset<Engine::TextAsset>(name) : nullptr;
        // A bundle without the layout of this kind keeps the page's own.
        if (text) {
          if (Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text())) {
            page->UseDownloadedAnimation(*read.root);
          }
        }
        page->_isFinishInitAnimationAsset = true;
        page->StartWhenReady();
      },
      [self](const std::string&) {
        if (GachaAnimationScene* page = self.get()) {
          page->_isFinishInitAnimationAsset = true;
          page->StartWhenReady();
        }
      });
}

// The page's own animation is switched off only after the copy has proved to carry a
// GachaAnimation on its root. A copy without one is destroyed and `_animation` stays as it was.
void GachaAnimationScene::UseDownloadedAnimation(const Engine::GameObject& layout) {
  GachaAnimation* builtIn = _animation.get();
  // The copy takes its place beside the page's own animation, or under the page object if that has
  // no parent.
  Engine::GameObject* parent =
      builtIn && builtIn->gameObject()->parent() ? builtIn->gameObject()->parent() : gameObject();
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(layout, parent);
  GachaAnimation* downloaded = copy ? copy->GetComponent<GachaAnimation>() : nullptr;
  if (!downloaded) {
    if (copy) Engine::Runtime::Current().Destroy(copy);
    return;
  }
  if (builtIn) builtIn->gameObject()->SetActive(false);
  _animation = Engine::Handle<GachaAnimation>(downloaded);
  _downloaded = true;
}

// Collects the small and medium picture of every drawn card. A path is listed once however often
// the card was drawn, so ten copies of one card give at most two names.
void GachaAnimationScene::LoadCardPictures() {
  auto& downloads = DA::DownloadAssetManager::instance();
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const Logic::Reward& reward : _param->rewardList) {
    if (reward.type != kRewardTypeCard) continue;
    for (const auto type : {::EnumList::SpriteType::CardS, ::EnumList::SpriteType::CardM}) {
      std::string path = App::PathUtils::GetTexturePath(type, std::to_string(reward.masterId), false);
      // Only pictures the catalog holds: an unknown name would never finish.
      if (!path.empty() && downloads.FindDownloadAssetInfo(path) && seen.insert(path).second)
        names.push_back(std::move(path));
    }
  }
  // With nothing to download no callback would come, so the flag is set here and the start is
  // tried at once.
  if (names.empty()) {
    _isFinishedDownloadAsset = true;
    return StartWhenReady();
  }
  const Engine::Handle<GachaAnimationScene> self(this);
  const auto done = [self] {
    if (GachaAnimationScene* page = self.get()) {
      page->_isFinishedDownloadAsset = true;
      page->StartWhenReady();
    }
  };
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      names, [done](const auto&) { done(); },
      [done](const std::string&) {
        // After a failure the progress display is taken down here, and the page goes on without
        // the pictures.
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        done();
      },
      true);
}

// Reached from both loads and from the time limit, in any order. If the pictures finish first, the
// call returns because the animation flag is still false, and the animation's own answer then
// starts the play. `_started` turns away the later calls, such as the time limit running out
// during the animation.
void GachaAnimationScene::StartWhenReady() {
  if (_started || !_isFinishedDownloadAsset || !_isFinishInitAnimationAsset) return;
  _started = true;
  set_isLoadingFinish(true);
  GachaAnimation* animation = _animation.get();
  // Without an animation the page goes straight on to the results, so the player still sees the
  // draw.
  if (!animation) return OnAnimationEnded();
  animation->gameObject()->SetActive(true);
  // Has to come before AnimationStart, which ends at once if the card list is still empty.
  animation->Initialize(_param->rewardList);
  const Engine::Handle<GachaAnimationScene> self(this);
  animation->AnimationStart(
      [self] {
        if (GachaAnimationScene* page = self.get()) page->OnAnimationEnded();
      },
      true);
}

// The waiting routine gets the finished parameter, not the page, so it does not touch the page's
// members after its wait.
void GachaAnimationScene::OnAnimationEnded() {
  auto result = std::make_shared<GachaResultParam>();
  result->rewardList = _param->rewardList;
  result->gacha = _param->gacha;
  result->newIds = _param->newIds;
  // An animation that ends while this page still comes in (no cards, an
  // early skip) waits for it: the page change would be dropped otherwise.
  StartRoutine([](std::shared_ptr<GachaResultParam> next) -> Engine::Routine {
    while (Game::SceneManager::instance().isProgressing()) co_await Engine::NextFrame();
    Game::AppliSceneManager::instance().ChangePageScene(GachaResultParam::kPageName, next);
  }(std::move(result)));
}

}  // namespace Velmo::Pages::Gacha
