// The result contents of the prize lottery result page, one per event
// kind's bundle: the Dvr content (the award grade, the special award's
// deadline or the normal award's rewards) and the Prd content (the winning
// or losing message on the kind's background), which the Ccp and the point
// event's bundles use as well. Each content's apply button opens the
// application form while the lottery's term runs.
#pragma once

#include <functional>
#include <vector>

#include "app/navigation/prize_page_params.h"
#include "app/shell/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/button_base.h"

namespace Velmo::Pages::EventLottery {

class UIContentContainerBase : public Engine::Component {
 public:
  UI::ButtonBase* ApplyFormButtonBase() const { return _applyFormButtonBase.get(); }
  const App::LotteryConfirmSceneParam& SceneParam() const { return _sceneParam; }

  void Initialize(const App::LotteryConfirmSceneParam& param, std::function<void()> callback);
  virtual void SetupUiContent(std::function<void()> callback) = 0;
  virtual void OnClickApplyButton();

  void RemapReferences(const Engine::ReferenceMap& map) override { _applyFormButtonBase.Remap(map); }

 protected:
  Engine::Handle<UI::ButtonBase> _applyFormButtonBase;
  App::LotteryConfirmSceneParam _sceneParam;
};

class DvrUIContentContainer : public Engine::ComponentBase<DvrUIContentContainer, UIContentContainerBase> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void SetupUiContent(std::function<void()> callback) override;

 private:
  Engine::Handle<Engine::Text> _winAwardTxt;
  Engine::Handle<Engine::GameObject> _specialAwardContainer, _normalAwardContainer, _winningUiContainer,
      _failedUiContainer;
  std::vector<Engine::Handle<App::Icon>> _normalReward;
  Engine::Handle<Engine::Text> _applyExpiredDateTxt;
};

class PrdUIContentContainer : public Engine::ComponentBase<PrdUIContentContainer, UIContentContainerBase> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void SetupUiContent(std::function<void()> callback) override;

 private:
  Engine::Handle<Engine::Text> _winningMessTxt, _failedMessTxt;
  Engine::Handle<Engine::GameObject> _failedGo, _winningGo;
  Engine::Handle<Engine::Text> _inputExpiredDateCautionTxt;
  Engine::Handle<Engine::Image> _bgImage;
  std::string _winningBgName, _failedBgName;
};

}  // namespace Velmo::Pages::EventLottery
