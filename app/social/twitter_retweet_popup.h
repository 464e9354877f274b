// TwitterRetweetPopup: the retweet prompt, the tweet's text and picture
// (hidden when there is none) with a cancel and a retweet button. Neither
// button closes it: the retweet closes it when Twitter's answer arrives,
// the features close it on cancel. Its opener (a bundle popup) clears every
// popup first.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::App {

struct TwitterRetweetPopupParam {
  std::string twitterTxt;
  // The picture's sprite name; empty for none.
  std::string twitterSpr;
  std::function<void()> onRetweetBtnClick;
  std::function<void()> onCancelBtnClick;
};

class TwitterRetweetPopup : public Engine::ComponentBase<TwitterRetweetPopup, UI::PopupBase<TwitterRetweetPopupParam>> {
 public:
  using Param = TwitterRetweetPopupParam;

  static void RegisterLayoutType();

  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _tweetText.Remap(map);
    _tweetImage.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _tweetText;
  Engine::Handle<Engine::Image> _tweetImage;
};

void OpenTwitterRetweetPopup(TwitterRetweetPopupParam param);

}  // namespace Velmo::App
