/*
 * Rewrites a text with the time left until an exchange ends; an empty or unreadable end leaves the
 * text unchanged.
 */
#include "pages/shop/shared/exchange_limit_text.h"

#include "framework/game/game_date_time.h"
#include "pages/shop/shared/exchange_rules.h"

namespace Velmo::Pages::Shop {

void UpdateLimitTime(UI::TextBase* text, const ::DTO::DTOShopExchange& exchange) {
  if (!text) return;
  if (auto limit = ExchangeLimitText(exchange.endAt, Game::GameDateTime::Now())) text->SetText(*limit);
}

}  // namespace Velmo::Pages::Shop
