// The prize lottery result page "event/lottery_result/index": the header
// titled "lottery result", the footer, and the result content of the
// lottery's event kind from "partial/page/lottery_result/event/<kind>". A
// kind whose bundle the catalog lacks, or one that does not load within
// kLoadWaitSeconds, leaves a loaded, empty page the header leads away
// from.
#pragma once

#include <memory>

#include "app/navigation/prize_page_params.h"
#include "engine/core/routine.h"
#include "framework/scene/scene_root.h"

namespace Velmo::Pages::EventLottery {

class UIContentContainerBase;

class EventLotteryResultConfirmScene
    : public Engine::ComponentBase<EventLotteryResultConfirmScene, Game::PageSceneRoot<App::LotteryConfirmSceneParam>> {
 public:
  static constexpr const char* kPageName = "event/lottery_result/index";
  static constexpr const char* BUNDLE_PATH = "partial/page/lottery_result/";
  static constexpr const char* UI_CONTENT_NAME = "UIContent";
  static constexpr double kLoadWaitSeconds = 30.0;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _uiContainer.Remap(map);
    _content.Remap(map);
  }

  using Game::PageSceneRoot<App::LotteryConfirmSceneParam>::Create;
  void Create(std::shared_ptr<App::LotteryConfirmSceneParam> param) override;

  UIContentContainerBase* content() const;

 private:
  void SetResultContent();
  void ShowContent(const std::string& layoutText);
  void SetHeaderAndFooter();
  Engine::Routine LoadedAfter(double seconds);

  Engine::Handle<Engine::GameObject> _uiContainer;
  Engine::Handle<Engine::GameObject> _content;
  std::shared_ptr<App::LotteryConfirmSceneParam> _sceneParam;
};

}  // namespace Velmo::Pages::EventLottery
