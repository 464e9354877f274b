/*
 * Shows the gacha's background and opens the result popup over it. Create asks for the picture and
 * starts a time limit beside it; whichever comes first calls ShowResult, which marks the page as
 * loaded and waits for the transition before it opens the popup. `_shown` keeps the later of the
 * two from opening a second one.
 */
#include "pages/gacha/gacha_result/gacha_result_scene.h"

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "pages/gacha/shared/gacha_pictures.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "ui/footer.h"

namespace Velmo::Pages::Gacha {

namespace {

namespace DA = Networking::DownloadAsset;

void HideBars() {
  if (App::Header::exists()) App::Header::instance().SetVisible(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
}

}  // namespace

void GachaResultScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaResultScene>("GachaResultScene")
      .Field("_backgroundImage", &GachaResultScene::_backgroundImage);
}

void GachaResultScene::Create(std::shared_ptr<GachaResultParam> param) {
  _param = param ? std::move(param) : std::make_shared<GachaResultParam>();
  set_isLoadingFinish(false);
  HideBars();
  const Logic::Gacha& entry = _param->gacha;
  // A gacha that belongs to a group uses the group's picture: group 4 with gacha 17 takes the
  // background of group 4, while group 0 takes that of gacha 17.
  const std::string background = entry.groupId != 0
                                     ? App::PathUtils::GetGroupGachaBackgroundAssetBundlePath(entry.groupId)
                                     : App::PathUtils::GetGachaBackgroundAssetBundlePath(entry.gachaMasterId);
  Engine::Image* image = _backgroundImage.get();
  // Without an image or a catalogue entry there is nothing to wait for, so the result is shown
  // directly.
  if (!image || !DA::DownloadAssetManager::instance().FindDownloadAssetInfo(background)) return ShowResult();
  const Engine::Handle<GachaResultScene> self(this);
  // Loaded or not, the result opens.
  App::SpriteUtils::SetSprite(background, image, [self] {
    if (GachaResultScene* page = self.get()) page->ShowResult();
  });
  StartRoutine([](Engine::Handle<GachaResultScene> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kPictureWaitSeconds);
    if (GachaResultScene* p = page.get()) p->ShowResult();
  }(self));
}

void GachaResultScene::ShowResult() {
  // The time limit is not cancelled when the picture arrives, so its call still comes and ends
  // here.
  if (_shown) return;
  _shown = true;
  set_isLoadingFinish(true);
  // The result opens once the page has come in: a page change asked for
  // while the transition still runs would be dropped, and the closed
  // result would leave the player here with nothing to do.
  StartRoutine([](Engine::Handle<GachaResultScene> page) -> Engine::Routine {
    while (Game::SceneManager::instance().isProgressing()) co_await Engine::NextFrame();
    // The handle is looked up again after the wait because the page may have been destroyed in the
    // meantime.
    if (GachaResultScene* p = page.get())
      OpenGachaResultPopup({p->_param->rewardList, p->_param->gacha, p->_param->newIds});
  }(Engine::Handle<GachaResultScene>(this)));
}

}  // namespace Velmo::Pages::Gacha
