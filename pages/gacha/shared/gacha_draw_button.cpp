/*
 * Fills a draw button's parts from one gacha entry. The price, the balloon and the step balloon
 * are worked out by helper functions; the code here only passes their results to the parts the
 * layout has set. GachaDrawButton hands the same entry to its two GachaConsumeImage parts, which
 * pick their picture by payment kind. Clicks are not wired here: Initialize leaves _button
 * untouched.
 */
#include "pages/gacha/shared/gacha_draw_button.h"

#include "app/shell/sprite_utils.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Gacha {

namespace {

// A handle that resolves to nothing is skipped, so a layout may leave out a text.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* label = handle.get()) label->text = text;
}

}  // namespace

void GachaConsumeImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaConsumeImage>("GachaConsumeImage")
      .Field("_image", &GachaConsumeImage::_image)
      .Field("_paidDiamondSprite", &GachaConsumeImage::_paidDiamondSprite)
      .Field("_diamondSprite", &GachaConsumeImage::_diamondSprite)
      .Field("_friendPointSprite", &GachaConsumeImage::_friendPointSprite);
}

void GachaConsumeImage::Initialize(const Logic::Gacha& entry) {
  Engine::Image* image = _image.get();
  if (!image) return;
  // A payment kind without a case here keeps the sprite the image already had.
  switch (entry.ConsumeType()) {
    case EnumList::GachaConsumeType::PaidCurrency: image->sprite = _paidDiamondSprite; break;
    case EnumList::GachaConsumeType::Currency: image->sprite = _diamondSprite; break;
    case EnumList::GachaConsumeType::FriendPoint: image->sprite = _friendPointSprite; break;
    case EnumList::GachaConsumeType::Ticket:
      // The ticket's own item picture; a failed load leaves it empty.
      App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item,
                                  UI::IconMaker::GetImageName(::EnumList::RewardType::Ticket, entry.ticketId), image,
                                  nullptr);
      break;
  }
}

void GachaDrawButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaDrawButton>("GachaDrawButton")
      .Field("_button", &GachaDrawButton::_button)
      .Field("_priceText", &GachaDrawButton::_priceText)
      .Field("_consumeImage", &GachaDrawButton::_consumeImage)
      .Field("_balloon", &GachaDrawButton::_balloon)
      .Field("_balloonText", &GachaDrawButton::_balloonText)
      .Field("_balloonConsumeImage", &GachaDrawButton::_balloonConsumeImage)
      .Field("_stepBalloon", &GachaDrawButton::_stepBalloon)
      .Field("_stepBalloonText", &GachaDrawButton::_stepBalloonText);
}

void GachaDrawButton::Initialize(const Logic::Gacha& entry) {
  SetText(_priceText, PriceText(entry));
  if (GachaConsumeImage* image = _consumeImage.get()) image->Initialize(entry);
  // Resolved once and used twice: for the picture here, and for its visibility once the balloon is
  // known.
  GachaConsumeImage* balloonImage = _balloonConsumeImage.get();
  if (balloonImage) balloonImage->Initialize(entry);
  const Balloon balloon = DrawBalloon(entry);
  SetShown(_balloon, balloon.shown);
  SetText(_balloonText, balloon.text);
  // Switches only the picture inside the balloon, so a balloon can show its text alone.
  if (balloonImage) balloonImage->gameObject()->SetActive(balloon.showConsumeImage);
  const std::optional<std::string> step = StepBalloonText(entry);
  // Set both ways, so a button filled again with an entry without a step hides the earlier
  // balloon; its old text stays, unseen.
  SetShown(_stepBalloon, step.has_value());
  if (step) SetText(_stepBalloonText, *step);
}

}  // namespace Velmo::Pages::Gacha
