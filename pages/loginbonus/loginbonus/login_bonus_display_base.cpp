/*
 * Carries a login bonus display from hidden copy to finished entry in the queue. Initialize stores
 * the bonus, wires the buttons and hides the object; Execute shows it, keeps the queue's
 * continuation and starts the kind's own SetUp and StartAnimation. Those draw on the helpers here
 * for themed pictures, slide-ins, typed messages, reward items and today's stamp. Whichever way
 * the display ends, Skip hands the continuation back once. Sprite loads, tweens and routines
 * finish later, so their callbacks hold handles and check them before touching an object.
 */
#include "pages/loginbonus/loginbonus/login_bonus_display_base.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::Pages::LoginBonus {

namespace {

using Engine::Handle;

// For master id 12 this gives the theme folder followed by 12/universal for shared pictures, or by
// just 12 for the bonus's own.
std::string ThemeBundle(Logic::LoginBonus& bonus, bool isUniversal) {
  return std::string(Logic::LoginBonus::kThemeFolder) + std::to_string(bonus.Master().id) +
         (isUniversal ? "/universal" : "");
}

}  // namespace

// Lists every handle member of the base, including today's item, which is not a layout field. A
// new handle member belongs here too, or it would keep its old target.
void LoginBonusDisplayBase::RemapReferences(const Engine::ReferenceMap& map) {
  TapImageObject.Remap(map);
  _tapArea.Remap(map);
  _messageTap.Remap(map);
  _itemOjb.Remap(map);
  _logoObj.Remap(map);
  _itemListObj.Remap(map);
  _backgroundImage.Remap(map);
  _logoImage.Remap(map);
  _todayLoginBonusItem.Remap(map);
}

void LoginBonusDisplayBase::ConnectButtons() {
  // A second Initialize would otherwise add the listeners again, and one tap would run its action
  // twice.
  if (_connected) return;
  _connected = true;
  Handle<LoginBonusDisplayBase> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (LoginBonusDisplayBase::*action)()) {
    if (!button) return;
    // The listener copies the handle and does not keep the button's owner by pointer, so a click
    // after the display is gone does nothing.
    button->onClick.AddListener([self, action] {
      if (auto* display = self.get()) (display->*action)();
    });
  };
  connect(_tapArea.get(), &LoginBonusDisplayBase::OnLastTap);
  connect(_messageTap.get(), &LoginBonusDisplayBase::OnTapMessage);
}

void LoginBonusDisplayBase::Initialize(std::shared_ptr<Logic::LoginBonus> bonus,
                                       const std::function<void()>& /*callback*/) {
  Bonus = std::move(bonus);
  ConnectButtons();
  if (TapImageObject) TapImageObject->SetActive(false);
  gameObject()->SetActive(false);
}

void LoginBonusDisplayBase::Execute(std::function<void()> callback) {
  Handle<LoginBonusDisplayBase> self(this);
  // Each display puts its own handler in place when it starts, so the back key acts on the display
  // now playing.
  Game::AppliSceneManager::instance().SetOnNativeBackButton([self] {
    if (auto* display = self.get()) display->OnNativeBackButton();
  });
  // The object has to be active before the routine starts, because leaving the active hierarchy is
  // what ends routines. SetUp comes before StartAnimation so that the entrance finds its parts
  // ready.
  gameObject()->SetActive(true);
  _callback = std::move(callback);
  SetUp();
  StartRoutine(StartAnimation());
}

void LoginBonusDisplayBase::Skip() {
  // The last tap and the back key can both arrive here; the flag lets only the first one continue
  // the queue.
  if (_ended) return;
  _ended = true;
  // Taken first: the continuation starts the next display, which may come
  // back here through its own back key.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  // The routine ends with the object leaving the active hierarchy.
  if (gameObject()) gameObject()->SetActive(false);
}

void LoginBonusDisplayBase::OnLastTap() {
  // Taps during the entrance are ignored until IsLastTap is set. The back key calls Skip directly
  // and does not wait for it.
  if (IsLastTap) Skip();
}

// The default has no reward to show and goes straight on, so a caller waiting for endCallback is
// not held up. Kinds with a reward scene override it.
void LoginBonusDisplayBase::ShowBonusReward(const std::function<void()>& endCallback) {
  if (endCallback) endCallback();
}

void LoginBonusDisplayBase::SetBonusTheme(const std::map<Engine::Image*, std::string>& images, bool isUniversal) {
  std::vector<BonusThemeSettingParam> list;
  list.reserve(images.size());
  // Images given this way keep their layout size, as the native size flag is false. The map is
  // keyed by pointer, so the loading order carries no meaning.
  for (const auto& [image, name] : images) list.push_back({image, name, false});
  SetBonusTheme(list, isUniversal);
}

void LoginBonusDisplayBase::SetBonusTheme(const std::vector<BonusThemeSettingParam>& images, bool isUniversal) {
  // Bonus is dereferenced for the bundle name below, so without one the layout pictures stay.
  if (images.empty() || !Bonus) return;
  const std::string bundle = ThemeBundle(*Bonus, isUniversal);
  for (const BonusThemeSettingParam& entry : images) {
    if (entry.TargetImage == nullptr) continue;
    Handle<Engine::Image> image(entry.TargetImage);
    const bool nativeSize = entry.IsUseNativeSize;
    App::SpriteUtils::LoadSprite(
        bundle, ::EnumList::SpriteType::None, entry.ImageName, entry.TargetImage, [image, nativeSize] {
          Engine::Image* target = image.get();
          // The sprite's size is known only once it has loaded, which is why resizing happens in
          // this callback. A width of 0 or less means no usable sprite, and the layout size stays.
          if (!nativeSize || target == nullptr || target->spriteWidth <= 0) return;
          if (auto* rect = target->GetComponent<Engine::RectTransform>())
            rect->SetSize(static_cast<float>(target->spriteWidth), static_cast<float>(target->spriteHeight));
        });
  }
}

void LoginBonusDisplayBase::SetBonusMemberImage(Engine::Image* image, int memberOrder, int messageNum) {
  if (image == nullptr || !Bonus) return;
  const std::vector<std::string> paths = Bonus->GetMemberImageList(messageNum);
  // With no member pictures for this message the image is left as it is; it is hidden only when
  // there are pictures but none at this position.
  if (paths.empty()) return;
  // With two paths, orders 0 and 1 show a picture while 2 and -1 hide the image.
  if (memberOrder < 0 || static_cast<std::size_t>(memberOrder) >= paths.size()) {
    image->gameObject()->SetActive(false);
    return;
  }
  Handle<Engine::Image> target(image);
  App::SpriteUtils::SetSprite(paths[static_cast<std::size_t>(memberOrder)], image, [target] {
    // An earlier message may have hidden this image, so it is made active again once its new
    // sprite is set.
    if (auto* shown = target.get()) shown->gameObject()->SetActive(true);
  });
}

// Slides an object from outside the screen to its present position while fading it in. The
// position at the call is taken as the goal, so call it when the object is at rest in its place,
// not during another slide. An unknown direction leaves start equal to home, giving only the fade
// and the delayed completion.
Engine::TweenHandle LoginBonusDisplayBase::PlayTweenBasicAnimByDirection(Engine::GameObject* object,
                                                                         const std::string& direction,
                                                                         Engine::Ease ease, double speed,
                                                                         std::function<void()> onComplete) {
  // Completion is still reported for a missing object, so a sequence waiting on it goes on.
  if (object == nullptr) {
    if (onComplete) onComplete();
    return {};
  }
  auto* rect = object->GetComponent<Engine::RectTransform>();
  auto* group = object->GetComponent<Engine::CanvasGroup>();
  if (group) group->alpha = 0;
  const Engine::Vector2 home = rect ? rect->anchoredPosition : Engine::Vector2{};
  const Engine::Vector2 size = rect ? rect->sizeDelta : Engine::Vector2{};
  const float screenWidth = static_cast<float>(Engine::Device::screenWidth());
  const float screenHeight = static_cast<float>(Engine::Device::screenHeight());
  Engine::Vector2 start = home;
  // Half the screen plus half the object puts a centred object just past the edge: a screen width
  // of 1000 and an object width of 200 give -600.
  if (direction == DIRECTION_LEFT) start = {-(screenWidth / 2 + size.x / 2), home.y};
  if (direction == DIRECTION_RIGHT) start = {screenWidth / 2 + size.x / 2, home.y};
  if (direction == DIRECTION_TOP) start = {home.x, screenHeight / 2 + size.y / 2};
  if (rect) rect->anchoredPosition = start;
  Engine::TweenHandle fade = group ? Engine::Tweens::Fade(group, 1.0f, 1.0) : Engine::TweenHandle();
  Handle<Engine::RectTransform> moved(rect);
  Engine::Tweens::Value(
      0.0f, 1.0f, speed > 0 ? speed : ANIMATION_SPEED,
      [moved, start, home](float t) {
        // Moves in a straight line from start to home: from -600 to 0, t = 0.5 gives -300.
        if (auto* r = moved.get())
          r->anchoredPosition = {start.x + (home.x - start.x) * t, start.y + (home.y - start.y) * t};
      },
      object)
      .SetEase(ease)
      .SetDelay(0.2)
      .OnComplete([done = std::move(onComplete)] {
        if (done) done();
      });
  // The handle belongs to the fade alone, and is empty without a canvas group. The slide runs
  // apart from it, and onComplete hangs on the slide.
  return fade;
}

void LoginBonusDisplayBase::ShowMessage(std::function<void()> callback, Engine::Text* text,
                                        const std::string& message) {
  StartRoutine(TypeMessage(std::move(callback), Handle<Engine::Text>(text), message));
}

// Types a message one frame at a time and then runs the callback. The message is taken by value
// because the routine outlives the caller's string. If the text object goes away, typing continues
// unseen and the callback still comes.
Engine::Routine LoginBonusDisplayBase::TypeMessage(std::function<void()> callback, Handle<Engine::Text> text,
                                                   std::string message) {
  if (auto* t = text.get()) t->text.clear();
  UI::SequencialDispString typing(message, true, static_cast<float>(MESSAGE_SPEED));
  typing.StartDisp();
  // Clears a tap left from before, which would otherwise complete this line on its first frame.
  IsTapMess = false;
  while (typing.isSerifAnimation()) {
    if (IsTapMess) {
      typing.ForceDispALL();
      IsTapMess = false;
    }
    const std::string& shown = typing.Update();
    if (auto* t = text.get()) t->text = shown;
    // Leaves at once when the line is complete, so the callback does not wait another frame.
    if (!typing.isSerifAnimation()) break;
    co_await Engine::NextFrame();
  }
  // Writes the full text also when the loop was not entered at all.
  if (auto* t = text.get()) t->text = typing.nowString();
  if (callback) callback();
}

void LoginBonusDisplayBase::ShowTapImage() {
  Engine::GameObject* prompt = TapImageObject.get();
  if (prompt == nullptr) return;
  prompt->SetActive(true);
  auto* group = prompt->GetComponent<Engine::CanvasGroup>();
  // Without a canvas group the prompt is simply shown and does not blink.
  if (group == nullptr) return;
  group->alpha = 0;
  StartRoutine([](Handle<Engine::CanvasGroup> blink) -> Engine::Routine {
    // The loop has no end of its own; it stops when Skip hides the display. One round takes 1.8
    // seconds: 1.2 from the start of the fade in, then 0.6 for the fade out.
    for (;;) {
      if (auto* g = blink.get()) Engine::Tweens::Fade(g, 1.0f, 0.6);
      co_await Engine::WaitForSeconds(1.2);
      if (auto* g = blink.get()) Engine::Tweens::Fade(g, 0.0f, 0.6);
      co_await Engine::WaitForSeconds(0.6);
    }
  }(Handle<Engine::CanvasGroup>(group)));
}

LoginBonusItem* LoginBonusDisplayBase::MakeItem(Engine::GameObject* parent, const ::DTO::DTOLoginBonusReward& reward) {
  if (!_itemOjb) return nullptr;
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*_itemOjb->gameObject(), parent);
  copy->transform().localPosition = {};
  // The copy is switched on explicitly, so the template itself may stay inactive in the layout.
  copy->SetActive(true);
  auto* item = copy->GetComponent<LoginBonusItem>();
  if (item) item->Initialize(Bonus, reward);
  return item;
}

std::vector<LoginBonusItem*> LoginBonusDisplayBase::RenderItems() {
  std::vector<LoginBonusItem*> items;
  const int today = Bonus->Day();
  for (const auto& row : Bonus->Reward()) {
    LoginBonusItem* item = MakeItem(_itemListObj.get(), row);
    if (item == nullptr) continue;
    // If several rows carry today's number, the last one is kept; if none does, the handle is left
    // unchanged.
    if (row.day == today) _todayLoginBonusItem = Handle<LoginBonusItem>(item);
    items.push_back(item);
  }
  return items;
}

// Plays today's stamp on a second copy of the item, laid over the mask, while the real item is
// invisible. RenderItems has to run first, since it sets today's item; without that or a mask
// nothing happens.
void LoginBonusDisplayBase::RewardMaskAnimation(Engine::GameObject* mask) {
  LoginBonusItem* today = _todayLoginBonusItem.get();
  if (mask == nullptr || today == nullptr) return;
  mask->SetActive(true);
  auto* todayGroup = today->GetComponent<Engine::CanvasGroup>();
  if (todayGroup) todayGroup->alpha = 0;
  // Puts the mask behind the last reward in sibling order, so it draws over the items: seven
  // rewards give index 8.
  mask->SetSiblingIndex(Bonus->Reward().size() + 1);
  LoginBonusItem* stamp = MakeItem(mask, Bonus->GetRewardByDay(Bonus->Day()));
  if (stamp == nullptr) return;
  // MakeItem puts the copy at the origin of the mask, so today's position is copied over. The two
  // line up only if mask and item list share the same origin and scale.
  stamp->gameObject()->transform().localPosition = today->gameObject()->transform().localPosition;
  Handle<Engine::GameObject> maskHandle(mask);
  Handle<LoginBonusItem> todayHandle(today);
  // The end undoes the set-up: the mask is hidden and returned to index 0, and the real item
  // becomes visible again, now marked as received.
  stamp->StartAnimation([maskHandle, todayHandle] {
    if (auto* m = maskHandle.get()) {
      m->SetActive(false);
      m->SetSiblingIndex(0);
    }
    if (auto* t = todayHandle.get()) {
      if (auto* g = t->GetComponent<Engine::CanvasGroup>()) g->alpha = 1;
      t->SetItemGot();
    }
  });
}

void LoginBonusDisplayBase::ApplyThemes() {
  // The background comes from the universal bundle at layout size, the logo from the bonus's own
  // bundle at its native size. A kind without one of these images needs no check, as SetBonusTheme
  // passes over null targets.
  SetBonusTheme(std::vector<BonusThemeSettingParam>{{_backgroundImage.get(), "login_bonus_bg", false}}, true);
  SetBonusTheme(std::vector<BonusThemeSettingParam>{{_logoImage.get(), "login_bonus_top_logo", true}}, false);
}

void DisplayQueueObject::Execute(std::function<void()> callback) {
  if (auto* display = _display.get()) {
    display->Execute(std::move(callback));
  } else if (callback) {
    // Without this call the queue would stop at a missing display and the page would not move on.
    callback();
  }
}

}  // namespace Velmo::Pages::LoginBonus
