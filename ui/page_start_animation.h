// The entry animation of the card list and card detail pages, on the page's
// root: once the page has loaded, Show slides the page's blocks (named by
// their place on screen) a short way into place and fades the top and
// content blocks in, then runs the page's callback. Moves change only the
// local x and start from where the block is at that moment; a move of
// 0.001 s is an immediate placement. Waits are in game seconds.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

class PageStartAnimation : public Engine::ComponentBase<PageStartAnimation> {
 public:
  enum class PAGE_TYPE { NOME = 0, CARD = 1, CARD_Detail = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(PAGE_TYPE, NOME, CARD, CARD_Detail)

  Engine::Handle<Engine::GameObject> Top;
  Engine::Handle<Engine::GameObject> Left;
  Engine::Handle<Engine::GameObject> Right;
  Engine::Handle<Engine::GameObject> Buttom;
  Engine::Handle<Engine::GameObject> Center;
  PAGE_TYPE page = PAGE_TYPE::NOME;
  float distance = 30;
  float contentDis = 800;

  // Plays the page's animation; NOME plays nothing and never calls back. A
  // second Show while one runs starts another from wherever the blocks are.
  void Show(std::function<void()> onAnimationEnded);

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  static constexpr double kPlace = 0.001;

  Engine::Routine CardDetail(std::function<void()> onAnimationEnded);
  Engine::Routine CardList(std::function<void()> onAnimationEnded);
  // Moves the block's local x by `by` over `seconds`; nothing without one.
  static void MoveX(const Engine::Handle<Engine::GameObject>& block, float by, double seconds);
  static void FadeAll(const std::vector<Engine::Handle<Engine::Graphic>>& graphics, float to, double seconds);
  // The images and texts of the block and its active descendants.
  static std::vector<Engine::Handle<Engine::Graphic>> Graphics(const Engine::Handle<Engine::GameObject>& block);
};

}  // namespace Velmo::UI
